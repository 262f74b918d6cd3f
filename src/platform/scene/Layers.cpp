/*
 * Keeps a fixed table of layer names and turns names into indices and bit masks, with loadNames
 * filling the table through setName.
 */
#include "platform/scene/Layers.h"

#include "platform/base/ContentJson.h"
#include "platform/base/LoadError.h"

namespace dusk {

void Layers::setName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) names_[static_cast<size_t>(layer)] = std::move(name);
}

void Layers::loadNames(const std::filesystem::path& file) {
    const nlohmann::json root = readContentJson(file, file.string());
    if (!root.is_object() || !root.contains("layers") || !root["layers"].is_array()) {
        throw LoadError(file.string() + ": expected a \"layers\" array");
    }
    // Entries are applied one at a time, so a bad entry throws with the earlier names already set.
    for (size_t i = 0; i < root["layers"].size(); ++i) {
        const nlohmann::json& e = root["layers"][i];
        const std::string where = file.string() + ": layers[" + std::to_string(i) + "]";
        if (!e.is_object() || !e.contains("index") || !e["index"].is_number_integer() || !e.contains("name") ||
            !e["name"].is_string()) {
            throw LoadError(where + ": expected {\"index\": 0..31, \"name\": text}");
        }
        const int index = e["index"].get<int>();
        if (index < 0 || index >= kCount) throw LoadError(where + ": index " + std::to_string(index) + " is outside 0..31");
        setName(index, e["name"].get<std::string>());
    }
}

// An index out of range gives a reference to one shared empty string, so the result can be bound
// either way.
const std::string& Layers::name(int layer) const {
    static const std::string kNone;
    return layer >= 0 && layer < kCount ? names_[static_cast<size_t>(layer)] : kNone;
}

int Layers::byName(std::string_view name) const {
    // Layers without a name hold an empty string, so without this check an empty name would match
    // the first of them.
    if (name.empty()) return -1;
    // When two layers share a name, the lowest index wins.
    for (int i = 0; i < kCount; ++i) {
        if (names_[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

unsigned Layers::mask(std::initializer_list<std::string_view> names) const {
    unsigned m = 0;
    for (std::string_view n : names) {
        const int layer = byName(n);
        // Layers 0 and 3 give 1 | 8 = 9; the unsigned 1 keeps the shift defined for layer 31.
        if (layer >= 0) m |= 1u << layer;
    }
    return m;
}

} // namespace dusk
