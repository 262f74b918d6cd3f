#pragma once

#include <string_view>

namespace dusk {
class SettingsStore;
}

// The player's comfort and access options, stored with the settings. Read
// gives each option its default when the key is absent and brings a stored
// value back into its range (a hand-edited file cannot break the camera).
struct AccessOptions {
    bool invertY = false;
    float stickSensitivity = 1.0f;  // times the stick's full turn rate
    float touchSensitivity = 1.0f;  // times the drag look of the mouse setting
    bool crouchToggle = true;       // false: crouch while the button is held
    float fieldOfView = 60.0f;      // vertical, degrees
    bool headBob = true;
    bool cameraShake = true;
    bool subtitles = true;
    bool captions = false;
    int textSize = 1;               // 0 small, 1 medium, 2 large
    float gamma = 1.0f;
    bool gammaCalibrated = false;   // the brightness screen was shown once
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    float interfaceVolume = 1.0f;

    static AccessOptions read(const dusk::SettingsStore& settings);
    void write(dusk::SettingsStore& settings) const;

    // The stored keys, for the options screen and its events.
    static constexpr std::string_view kInvertY = "invertY";
    static constexpr std::string_view kStickSensitivity = "stickSensitivity";
    static constexpr std::string_view kTouchSensitivity = "touchSensitivity";
    static constexpr std::string_view kCrouchToggle = "crouchToggle";
    static constexpr std::string_view kFieldOfView = "fieldOfView";
    static constexpr std::string_view kHeadBob = "headBob";
    static constexpr std::string_view kCameraShake = "cameraShake";
    static constexpr std::string_view kSubtitles = "subtitles";
    static constexpr std::string_view kCaptions = "captions";
    static constexpr std::string_view kTextSize = "textSize";
    static constexpr std::string_view kGamma = "gamma";
    static constexpr std::string_view kGammaCalibrated = "gammaCalibrated";
    static constexpr std::string_view kMusicVolume = "musicVolume";
    static constexpr std::string_view kEffectsVolume = "effectsVolume";
    static constexpr std::string_view kInterfaceVolume = "interfaceVolume";

    // Text size steps as a scale of the authored font sizes.
    float textScale() const;
};
