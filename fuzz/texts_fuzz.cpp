// A language file of the player's texts.
#include "FuzzInput.h"
#include "platform/base/TermTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dusk::TermTable table;
    std::string error;
    dusk::TermTable::load(fuzz::writeInput(fuzz::text(data, size), "English.json"), table, error);
    return 0;
}
