/*
 * Holds the synth kinds by name and turns a recipe into samples. The standard catalog is built on
 * first use by letting each family of sounds add its kinds, and is read-only to callers after
 * that. A caller runs check() first, which answers with text instead of throwing, and then
 * render(), which looks the kind up again, layers the parameter values and hands them to the
 * kind's own function with a generator seeded from the recipe.
 */
#include "platform/audio/RecipeCatalog.h"

#include <cmath>

#include "platform/audio/Recipes.h"

namespace dusk {

namespace {
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}
} // namespace

const RecipeCatalog& RecipeCatalog::standard() {
    static const RecipeCatalog catalog = [] {
        RecipeCatalog c;
        addFoleyRecipes(c);
        addInterfaceRecipes(c);
        addWeaponRecipes(c);
        addCreatureRecipes(c);
        addMusicRecipes(c);
        return c;
    }();
    return catalog;
}

void RecipeCatalog::add(RecipeKind kind) {
    // The key is copied out before kind is moved, so it does not depend on the moved-from struct.
    // A second kind of the same name replaces the first.
    std::string name = kind.name;
    kinds_.insert_or_assign(std::move(name), std::move(kind));
}

const RecipeKind* RecipeCatalog::find(std::string_view synth) const {
    // The map's std::less<> lets a string_view be looked up without building a string.
    const auto it = kinds_.find(synth);
    return it != kinds_.end() ? &it->second : nullptr;
}

std::vector<std::string> RecipeCatalog::names() const {
    std::vector<std::string> out;
    for (const auto& entry : kinds_) out.push_back(entry.first);
    return out;
}

std::string RecipeCatalog::check(const SynthRecipe& recipe) const {
    const RecipeKind* kind = find(recipe.synth);
    if (kind == nullptr) {
        return "unknown synth '" + recipe.synth + "' (known: " + joined(names()) + ")";
    }
    if (!recipe.preset.empty() && !kind->presets.contains(recipe.preset)) {
        std::vector<std::string> presets;
        for (const auto& p : kind->presets) presets.push_back(p.first);
        return "synth '" + recipe.synth + "' has no preset '" + recipe.preset + "' (known: " +
               (presets.empty() ? std::string("none") : joined(presets)) + ")";
    }
    // Parameters come in name order, so with several bad ones the alphabetically first is
    // reported.
    for (const auto& entry : recipe.params) {
        if (!kind->defaults.contains(entry.first)) {
            std::vector<std::string> params;
            for (const auto& d : kind->defaults) params.push_back(d.first);
            return "synth '" + recipe.synth + "' has no parameter '" + entry.first + "' (known: " +
                   joined(params) + ")";
        }
        // A clip's length sizes the buffer the synthesiser fills.
        const bool sizesClip = entry.first == "duration" || entry.first == "length";
        // Written as a negated range test so that NaN, which fails every comparison, is refused
        // too; 0 is refused and 120 still passes.
        if (sizesClip && !(entry.second > 0.0f && entry.second <= kMaxClipSeconds)) {
            return "'" + entry.first + "' must be more than 0 and at most " +
                   std::to_string(static_cast<int>(kMaxClipSeconds)) + " seconds";
        }
        if (!std::isfinite(entry.second)) return "'" + entry.first + "' must be a finite number";
    }
    return {};
}

PcmClip RecipeCatalog::render(const SynthRecipe& recipe, int sampleRate) const {
    const RecipeKind* kind = find(recipe.synth);
    if (kind == nullptr) return PcmClip{sampleRate, {}};
    // Later layers overwrite earlier ones: a default of 0.2 with a preset value of 0.5 and a
    // recipe value of 0.9 ends as 0.9. A preset that is not found simply adds no layer.
    std::map<std::string, float> values = kind->defaults;
    const std::string& preset = recipe.preset.empty() ? kind->defaultPreset : recipe.preset;
    if (const auto it = kind->presets.find(preset); it != kind->presets.end()) {
        for (const auto& [name, value] : it->second) values[name] = value;
    }
    for (const auto& [name, value] : recipe.params) values[name] = value;
    // A fresh generator for each call carries no state from one clip to the next, so the order of
    // rendering does not change the samples.
    SynthRandom rng(recipe.seed);
    return kind->render(RecipeParams(std::move(values)), rng, sampleRate);
}

} // namespace dusk
