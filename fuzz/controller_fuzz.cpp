// An animation controller file; the clip files it names come from the content folder.
#include "AnimContent.h"
#include "FuzzInput.h"
#include "platform/anim/ControllerFile.h"
#include "platform/base/ContentJson.h"
#include "platform/base/LoadError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto clips = [](const std::string& file) { return fuzz::animContent().clips(file); };
    try {
        dusk::ControllerFile::read(dusk::parseContentJson(fuzz::text(data, size), "fuzz.json"), "fuzz.json", clips);
    } catch (const dusk::LoadError&) {
    }
    return 0;
}
