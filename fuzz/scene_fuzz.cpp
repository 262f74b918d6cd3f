// A scene file loaded by the game's own loader, with every component type
// the content may name; a scene that loads also runs one frame.
#include "FuzzGame.h"
#include "FuzzInput.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dusk::Runtime& runtime = fuzz::game().runtime();
    const auto op = runtime.sceneLoader().loadFile(fuzz::writeInput(fuzz::text(data, size), "fuzz.json"));
    if (op->succeeded()) runtime.frame(1.0f / 60.0f);
    return 0;
}
