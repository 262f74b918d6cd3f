#pragma once

namespace dusk {
class SettingsStore;
}

// The player's comfort and access options, stored with the settings under
// their keys in StoredSettings.h. Read gives each option its default when
// the key is absent and brings a stored value back into its range (a
// hand-edited file cannot break the camera).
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

    // Text size steps as a scale of the authored font sizes.
    float textScale() const;
};
