/*
 * Joins a recipe's fields into one string, parameters in name order, so equal recipes give equal
 * keys.
 */
#include "platform/audio/SynthRecipe.h"

#include <cstdio>

namespace dusk {

std::string SynthRecipe::key() const {
    std::string out = synth + "/" + preset + "/" + std::to_string(seed);
    for (const auto& [name, value] : params) {
        char buffer[64];
        // Nine significant digits tell any two floats apart.
        std::snprintf(buffer, sizeof buffer, "/%s=%.9g", name.c_str(), value);
        out += buffer;
    }
    return out;
}

} // namespace dusk
