/*
 * Moves the access options between the settings store and a plain struct. read passes stored
 * values through checks that turn integers into switches and bring numbers into range, while write
 * stores the fields as they stand. A field set out of range in memory is therefore corrected at
 * the next read, not when it is saved.
 */
#include "core/AccessOptions.h"

#include "core/StoredSettings.h"
#include "platform/base/SettingsStore.h"

#include <algorithm>
#include <cmath>

namespace {

// A stored value other than 0 counts as on, so 2 or -1 reads as true and is written back as 1.
bool readSwitch(const dusk::SettingsStore& s, const StoredSetting<int>& key) {
    return s.getInt(key.key, key.fallback) != 0;
}

float readRange(const dusk::SettingsStore& s, const StoredSetting<float>& key, float low, float high) {
    const float v = s.getFloat(key.key, key.fallback);
    // The finite test comes first because std::clamp lets NaN through: its comparisons with the
    // limits are false. Infinity also takes the default instead of a limit. For a range of 50 to
    // 90, a stored 120 gives 90 and NaN gives the fallback.
    return std::isfinite(v) ? std::clamp(v, low, high) : key.fallback;
}

void writeSwitch(dusk::SettingsStore& s, const StoredSetting<int>& key, bool on) { s.setInt(key.key, on ? 1 : 0); }

} // namespace

AccessOptions AccessOptions::read(const dusk::SettingsStore& s) {
    AccessOptions o;
    o.invertY = readSwitch(s, settings::invertY);
    o.stickSensitivity = readRange(s, settings::stickSensitivity, 0.25f, 3.0f);
    o.touchSensitivity = readRange(s, settings::touchSensitivity, 0.25f, 3.0f);
    o.crouchToggle = readSwitch(s, settings::crouchToggle);
    o.fieldOfView = readRange(s, settings::fieldOfView, 50.0f, 90.0f);
    o.headBob = readSwitch(s, settings::headBob);
    o.cameraShake = readSwitch(s, settings::cameraShake);
    o.subtitles = readSwitch(s, settings::subtitles);
    o.captions = readSwitch(s, settings::captions);
    o.textSize = std::clamp(s.getInt(settings::textSize.key, settings::textSize.fallback), 0, 2);
    o.gamma = readRange(s, settings::gamma, 0.5f, 2.0f);
    o.gammaCalibrated = readSwitch(s, settings::gammaCalibrated);
    o.musicVolume = readRange(s, settings::musicVolume, 0.0f, 1.0f);
    o.effectsVolume = readRange(s, settings::effectsVolume, 0.0f, 1.0f);
    o.interfaceVolume = readRange(s, settings::interfaceVolume, 0.0f, 1.0f);
    return o;
}

// The keys here mirror those in read; an option added to only one of the two would not survive a
// save and load.
void AccessOptions::write(dusk::SettingsStore& s) const {
    writeSwitch(s, settings::invertY, invertY);
    s.setFloat(settings::stickSensitivity.key, stickSensitivity);
    s.setFloat(settings::touchSensitivity.key, touchSensitivity);
    writeSwitch(s, settings::crouchToggle, crouchToggle);
    s.setFloat(settings::fieldOfView.key, fieldOfView);
    writeSwitch(s, settings::headBob, headBob);
    writeSwitch(s, settings::cameraShake, cameraShake);
    writeSwitch(s, settings::subtitles, subtitles);
    writeSwitch(s, settings::captions, captions);
    s.setInt(settings::textSize.key, textSize);
    s.setFloat(settings::gamma.key, gamma);
    writeSwitch(s, settings::gammaCalibrated, gammaCalibrated);
    s.setFloat(settings::musicVolume.key, musicVolume);
    s.setFloat(settings::effectsVolume.key, effectsVolume);
    s.setFloat(settings::interfaceVolume.key, interfaceVolume);
}

float AccessOptions::textScale() const {
    constexpr float kScales[] = {0.85f, 1.0f, 1.25f};
    // textSize is a public field that can be set without going through read, so it is limited
    // again before it indexes the array: 3 gives 1.25 instead of reading past the end.
    return kScales[std::clamp(textSize, 0, 2)];
}
