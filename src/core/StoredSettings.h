#pragma once

#include <string_view>

#include "platform/base/Localization.h"

// Every key the game keeps in the settings store, with its kind and the
// value it reads as when absent. Code names these, never the key strings.
template <class T>
struct StoredSetting {
    std::string_view key;
    T fallback;
};

namespace settings {

// Difficulty 0..3, chosen in the main menu.
inline constexpr StoredSetting<int> Dificil{"Dificil", 0};
// Master volume 0..1; the game scene's sound manager plays at 0.5 while none is stored.
inline constexpr StoredSetting<float> volume{"volume", 0.5f};
// Look speed (the drag and the pad's look stick).
inline constexpr StoredSetting<float> looksensitivity{"looksensitivity", 0.0f};
// 1: look smoothing on / gamepad input on.
inline constexpr StoredSetting<int> SuaveVer{"SuaveVer", 0};
inline constexpr StoredSetting<int> GamePad{"GamePad", 0};
// 1: high graphics quality (renderer level 2), 0: low (level 0).
inline constexpr StoredSetting<int> Calidad{"Calidad", 0};
// 1: anti-aliasing with 4 samples.
inline constexpr StoredSetting<int> aliasing{"aliasing", 0};
// 1: the floating hint icons show.
inline constexpr StoredSetting<int> OcultaHint{"OcultaHint", 0};
// 0 when the tutorial toggle is on, 1 when it is off.
inline constexpr StoredSetting<int> needTuto{"needTuto", 0};
// kAllDemons once every demon figure has been found.
inline constexpr StoredSetting<int> DemonCollected{"DemonCollected", 0};
inline constexpr int kAllDemons = 7;
// kGoodEndingReached after the good ending.
inline constexpr StoredSetting<int> FinalGo{"FinalGo", 0};
inline constexpr int kGoodEndingReached = 1;
// The creature's skin 0..3.
inline constexpr StoredSetting<int> skinoneUsando{"skinoneUsando", 0};
// The flashlight's batteries.
inline constexpr StoredSetting<int> qtBatery{"qtBatery", 0};
// The language of every text, a name of content/text/<name>.json.
inline constexpr StoredSetting<std::string_view> language{dusk::Localization::kLanguageKey,
                                                          dusk::Localization::kDefaultLanguage};

// The comfort and access options (see AccessOptions, which reads them with
// their ranges); 1 is on for the switches.
inline constexpr StoredSetting<int> invertY{"invertY", 0};
inline constexpr StoredSetting<float> stickSensitivity{"stickSensitivity", 1.0f};
inline constexpr StoredSetting<float> touchSensitivity{"touchSensitivity", 1.0f};
inline constexpr StoredSetting<int> crouchToggle{"crouchToggle", 1};
inline constexpr StoredSetting<float> fieldOfView{"fieldOfView", 60.0f};
inline constexpr StoredSetting<int> headBob{"headBob", 1};
inline constexpr StoredSetting<int> cameraShake{"cameraShake", 1};
inline constexpr StoredSetting<int> subtitles{"subtitles", 1};
inline constexpr StoredSetting<int> captions{"captions", 0};
inline constexpr StoredSetting<int> textSize{"textSize", 1};
inline constexpr StoredSetting<float> gamma{"gamma", 1.0f};
inline constexpr StoredSetting<int> gammaCalibrated{"gammaCalibrated", 0};
inline constexpr StoredSetting<float> musicVolume{"musicVolume", 1.0f};
inline constexpr StoredSetting<float> effectsVolume{"effectsVolume", 1.0f};
inline constexpr StoredSetting<float> interfaceVolume{"interfaceVolume", 1.0f};

// What the main menu repairs each time it starts: the volume back to full,
// the hint icons on unless switched off, and a look speed below 2 up to 10.
inline constexpr float kMenuVolume = 1.0f;
inline constexpr int kHintsOnWhenAbsent = 1;
inline constexpr float kMenuLowestLook = 2.0f;
inline constexpr float kMenuRepairedLook = 10.0f;
// What the game menu repairs when the game scene starts: a look speed below 0.5 up to 5.
inline constexpr float kGameLowestLook = 0.5f;
inline constexpr float kGameRepairedLook = 5.0f;

} // namespace settings
