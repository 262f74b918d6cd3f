#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/PcmClip.h"
#include "platform/audio/RecipeParams.h"
#include "platform/audio/SynthRandom.h"
#include "platform/audio/SynthRecipe.h"

namespace dusk {

using RecipeFunction = PcmClip (*)(const RecipeParams& params, SynthRandom& rng, int sampleRate);

// One kind of synthesised sound: its parameters with their defaults, named
// presets that override some of them, and the code that renders it.
struct RecipeKind {
    std::string name;
    std::map<std::string, float> defaults;
    std::map<std::string, std::map<std::string, float>> presets;
    std::string defaultPreset;  // applied when a recipe names none
    RecipeFunction render = nullptr;
};

// Every synth kind the game's sounds are made from.
class RecipeCatalog {
public:
    // The longest clip a recipe may ask for ("duration" or "length").
    static constexpr float kMaxClipSeconds = 120.0f;

    static const RecipeCatalog& standard();

    void add(RecipeKind kind);
    const RecipeKind* find(std::string_view synth) const;
    std::vector<std::string> names() const;

    // Empty when the recipe can be rendered (known kind, preset and
    // parameters, all finite, a clip length within kMaxClipSeconds), else
    // what is wrong with it.
    std::string check(const SynthRecipe& recipe) const;
    // Renders a recipe that passed check(); the same recipe always gives
    // the same samples.
    PcmClip render(const SynthRecipe& recipe, int sampleRate) const;

private:
    std::map<std::string, RecipeKind, std::less<>> kinds_;
};

} // namespace dusk
