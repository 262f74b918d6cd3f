/*
 * Keeps a material's named floats and keywords in vectors searched from the front by exact,
 * case-sensitive match. Setting a float overwrites an existing entry before it would append, and
 * enabling a keyword skips one already present, so no name is stored twice.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace dusk {

void Material::setFloat(std::string_view name, float value) {
    for (auto& [key, v] : floats_) {
        if (key == name) {
            v = value;
            return;
        }
    }
    floats_.emplace_back(std::string(name), value);
}

// A missing property yields the caller's fallback without being stored, so hasFloat stays false
// for it.
float Material::getFloat(std::string_view name, float fallback) const {
    for (const auto& [key, v] : floats_) {
        if (key == name) return v;
    }
    return fallback;
}

bool Material::hasFloat(std::string_view name) const {
    return std::any_of(floats_.begin(), floats_.end(), [&](const auto& f) { return f.first == name; });
}

void Material::enableKeyword(std::string_view keyword) {
    if (!isKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::disableKeyword(std::string_view keyword) {
    keywords_.erase(std::remove(keywords_.begin(), keywords_.end(), keyword), keywords_.end());
}

bool Material::isKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

} // namespace dusk
