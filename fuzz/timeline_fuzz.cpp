// A timeline file; the clip files it names come from the content folder.
#include "AnimContent.h"
#include "FuzzInput.h"
#include "platform/anim/TimelineFile.h"
#include "platform/base/ContentJson.h"
#include "platform/base/LoadError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto clips = [](const std::string& file) { return fuzz::animContent().clips(file); };
    try {
        dusk::TimelineFile::read(dusk::parseContentJson(fuzz::text(data, size), "fuzz.json"), "fuzz.json", clips,
                                 fuzz::componentTypes());
    } catch (const dusk::LoadError&) {
    }
    return 0;
}
