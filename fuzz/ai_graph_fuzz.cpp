// A creature graph file read with the game's own kinds.
#include "FuzzInput.h"
#include "ai/AiGraph.h"
#include "ai/AiGraphLoader.h"
#include "ai/AiKindRegistry.h"
#include "ai/CreatureKinds.h"
#include "platform/base/ContentJson.h"
#include "platform/base/LoadError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first input and reused, so later runs spend their time on parsing.
    static const AiKindRegistry kinds = [] {
        AiKindRegistry k;
        registerCreatureKinds(k);
        return k;
    }();
    // LoadError is the normal refusal of a bad graph; any other exception escapes and counts as a
    // crash.
    try {
        AiGraphLoader(kinds).parse(dusk::parseContentJson(fuzz::text(data, size), "fuzz.json"), "fuzz.json");
    } catch (const dusk::LoadError&) {
    }
    return 0;
}
