#pragma once

#include <string>

#include "Game.h"
#include "support/TempDir.h"

// The game as scenario tests start it: sounds recorded, and the settings and
// the navigation cache in a fresh folder of the test's own.
inline Game::Options scenarioOptions(const std::string& name) {
    const auto dir = dusk::test::tempDir(name);
    return {.settingsFile = dir / "settings.json", .soundDevice = false, .navCacheFolder = dir / "navmesh"};
}
