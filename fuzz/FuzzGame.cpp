#include "FuzzGame.h"

#include "FuzzInput.h"

namespace fuzz {

Game& game() {
    static Game* const instance = [] {
        // Kept until the process ends: libFuzzer exits without unwinding.
        return new Game({.settingsFile = scratchFolder() / "settings.json",
                         .soundDevice = false,
                         .navCacheFolder = scratchFolder() / "nav"});
    }();
    return *instance;
}

} // namespace fuzz
