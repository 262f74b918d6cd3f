// An animation clip file read with the game's component types.
#include "AnimContent.h"
#include "FuzzInput.h"
#include "platform/anim/ClipFile.h"
#include "platform/base/ContentJson.h"
#include "platform/base/LoadError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        dusk::ClipFile::read(dusk::parseContentJson(fuzz::text(data, size), "fuzz.json"), "fuzz.json",
                             fuzz::componentTypes());
    } catch (const dusk::LoadError&) {
    }
    return 0;
}
