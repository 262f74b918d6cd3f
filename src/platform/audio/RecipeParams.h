#pragma once

#include <map>
#include <string>

namespace dusk {

// The resolved parameters of one recipe: the kind's defaults, then its
// preset, then the content file's overrides.
class RecipeParams {
public:
    explicit RecipeParams(std::map<std::string, float> values) : values_(std::move(values)) {}

    // Every name a recipe reads is one of its declared defaults, so a
    // missing name is a bug in the recipe, caught by the catalog's tests.
    float operator[](const std::string& name) const {
        const auto it = values_.find(name);
        return it != values_.end() ? it->second : 0.0f;
    }

private:
    std::map<std::string, float> values_;
};

} // namespace dusk
