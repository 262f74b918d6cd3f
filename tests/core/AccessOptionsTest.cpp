/*
 * Checks how AccessOptions is read from and written to a SettingsStore. One test puts raw values
 * into the store by key, so that read meets data that write might not produce; the other sends a
 * filled AccessOptions through write, a saved file and a second store. Each test works in a temp
 * directory of its own name, so neither sees the other's settings.json.
 */
#include <gtest/gtest.h>

#include "core/AccessOptions.h"
#include "core/StoredSettings.h"
#include "platform/base/SettingsStore.h"
#include "support/TempDir.h"

namespace {

// What a stored value reads as: absent keys give the defaults, values out of
// range are brought back into it, a value of the wrong kind is a default.
TEST(AccessOptions, ReadGivesDefaultsAndRepairsOutOfRangeValues) {
    const auto dir = dusk::test::tempDir("access-options-read");
    dusk::SettingsStore store(dir / "settings.json");
    const AccessOptions defaults = AccessOptions::read(store);
    EXPECT_FALSE(defaults.invertY);
    EXPECT_FLOAT_EQ(defaults.fieldOfView, 60.0f);
    EXPECT_TRUE(defaults.headBob);
    EXPECT_TRUE(defaults.cameraShake);
    EXPECT_TRUE(defaults.subtitles);
    EXPECT_EQ(defaults.textSize, 1);
    EXPECT_FALSE(defaults.gammaCalibrated);

    // These go in through the store's own setters, past AccessOptions::write. Each number lies
    // outside its range and should stop at the nearer end: 170 becomes 90, 0 becomes 0.25, text
    // size 7 becomes 2.
    store.setFloat(settings::fieldOfView.key, 170.0f);
    store.setFloat(settings::stickSensitivity.key, 0.0f);
    store.setInt(settings::textSize.key, 7);
    store.setFloat(settings::gamma.key, 0.1f);
    store.setFloat(settings::musicVolume.key, -2.0f);
    store.setString(settings::effectsVolume.key, "loud");
    const AccessOptions repaired = AccessOptions::read(store);
    EXPECT_FLOAT_EQ(repaired.fieldOfView, 90.0f);
    EXPECT_FLOAT_EQ(repaired.stickSensitivity, 0.25f);
    EXPECT_EQ(repaired.textSize, 2);
    EXPECT_FLOAT_EQ(repaired.gamma, 0.5f);
    EXPECT_FLOAT_EQ(repaired.musicVolume, 0.0f);
    EXPECT_FLOAT_EQ(repaired.effectsVolume, 1.0f) << "a string where a number belongs reads as the default";
}

TEST(AccessOptions, EveryOptionIsStoredAndReadBackAfterARestart) {
    const auto dir = dusk::test::tempDir("access-options-save");
    // Where the test above shows a default, the value here differs from it, so a field forgotten
    // by write or read comes back as its default and fails. The values also lie within the limits
    // seen there, such as 72 below 90, so no repair alters them.
    AccessOptions chosen;
    chosen.invertY = true;
    chosen.stickSensitivity = 1.5f;
    chosen.touchSensitivity = 0.75f;
    chosen.crouchToggle = false;
    chosen.fieldOfView = 72.0f;
    chosen.headBob = false;
    chosen.cameraShake = false;
    chosen.subtitles = false;
    chosen.captions = true;
    chosen.textSize = 2;
    chosen.gamma = 1.3f;
    chosen.gammaCalibrated = true;
    chosen.musicVolume = 0.2f;
    chosen.effectsVolume = 0.6f;
    chosen.interfaceVolume = 0.4f;
    {
        // The inner scope ends this store before the file is opened again, so what is read below
        // can only come from disk.
        dusk::SettingsStore store(dir / "settings.json");
        chosen.write(store);
        ASSERT_TRUE(store.save());
    }
    const dusk::SettingsStore reopened(dir / "settings.json");
    const AccessOptions read = AccessOptions::read(reopened);
    EXPECT_EQ(read.invertY, chosen.invertY);
    EXPECT_FLOAT_EQ(read.stickSensitivity, chosen.stickSensitivity);
    EXPECT_FLOAT_EQ(read.touchSensitivity, chosen.touchSensitivity);
    EXPECT_EQ(read.crouchToggle, chosen.crouchToggle);
    EXPECT_FLOAT_EQ(read.fieldOfView, chosen.fieldOfView);
    EXPECT_EQ(read.headBob, chosen.headBob);
    EXPECT_EQ(read.cameraShake, chosen.cameraShake);
    EXPECT_EQ(read.subtitles, chosen.subtitles);
    EXPECT_EQ(read.captions, chosen.captions);
    EXPECT_EQ(read.textSize, chosen.textSize);
    EXPECT_FLOAT_EQ(read.gamma, chosen.gamma);
    EXPECT_EQ(read.gammaCalibrated, chosen.gammaCalibrated);
    EXPECT_FLOAT_EQ(read.musicVolume, chosen.musicVolume);
    EXPECT_FLOAT_EQ(read.effectsVolume, chosen.effectsVolume);
    EXPECT_FLOAT_EQ(read.interfaceVolume, chosen.interfaceVolume);
}

} // namespace
