#include "core/AccessOptions.h"

#include "platform/base/SettingsStore.h"

#include <algorithm>
#include <cmath>

namespace {

bool readFlag(const dusk::SettingsStore& s, std::string_view key, bool fallback) {
    return s.hasKey(key) ? s.getInt(key) != 0 : fallback;
}

float readRange(const dusk::SettingsStore& s, std::string_view key, float fallback, float low, float high) {
    if (!s.hasKey(key)) return fallback;
    const float v = s.getFloat(key, fallback);
    return std::isfinite(v) ? std::clamp(v, low, high) : fallback;
}

} // namespace

AccessOptions AccessOptions::read(const dusk::SettingsStore& s) {
    AccessOptions o;
    o.invertY = readFlag(s, kInvertY, o.invertY);
    o.stickSensitivity = readRange(s, kStickSensitivity, o.stickSensitivity, 0.25f, 3.0f);
    o.touchSensitivity = readRange(s, kTouchSensitivity, o.touchSensitivity, 0.25f, 3.0f);
    o.crouchToggle = readFlag(s, kCrouchToggle, o.crouchToggle);
    o.fieldOfView = readRange(s, kFieldOfView, o.fieldOfView, 50.0f, 90.0f);
    o.headBob = readFlag(s, kHeadBob, o.headBob);
    o.cameraShake = readFlag(s, kCameraShake, o.cameraShake);
    o.subtitles = readFlag(s, kSubtitles, o.subtitles);
    o.captions = readFlag(s, kCaptions, o.captions);
    o.textSize = s.hasKey(kTextSize) ? std::clamp(s.getInt(kTextSize), 0, 2) : o.textSize;
    o.gamma = readRange(s, kGamma, o.gamma, 0.5f, 2.0f);
    o.gammaCalibrated = readFlag(s, kGammaCalibrated, o.gammaCalibrated);
    o.musicVolume = readRange(s, kMusicVolume, o.musicVolume, 0.0f, 1.0f);
    o.effectsVolume = readRange(s, kEffectsVolume, o.effectsVolume, 0.0f, 1.0f);
    o.interfaceVolume = readRange(s, kInterfaceVolume, o.interfaceVolume, 0.0f, 1.0f);
    return o;
}

void AccessOptions::write(dusk::SettingsStore& s) const {
    s.setInt(kInvertY, invertY ? 1 : 0);
    s.setFloat(kStickSensitivity, stickSensitivity);
    s.setFloat(kTouchSensitivity, touchSensitivity);
    s.setInt(kCrouchToggle, crouchToggle ? 1 : 0);
    s.setFloat(kFieldOfView, fieldOfView);
    s.setInt(kHeadBob, headBob ? 1 : 0);
    s.setInt(kCameraShake, cameraShake ? 1 : 0);
    s.setInt(kSubtitles, subtitles ? 1 : 0);
    s.setInt(kCaptions, captions ? 1 : 0);
    s.setInt(kTextSize, textSize);
    s.setFloat(kGamma, gamma);
    s.setInt(kGammaCalibrated, gammaCalibrated ? 1 : 0);
    s.setFloat(kMusicVolume, musicVolume);
    s.setFloat(kEffectsVolume, effectsVolume);
    s.setFloat(kInterfaceVolume, interfaceVolume);
}

float AccessOptions::textScale() const {
    constexpr float kScales[] = {0.85f, 1.0f, 1.25f};
    return kScales[std::clamp(textSize, 0, 2)];
}
