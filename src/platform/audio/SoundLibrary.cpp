/*
 * Turns the JSON sound file into a SoundLibrary, checking each value as it is read. load() fetches
 * the text and parse() walks the top level, passing each sound to readGroup and the playlist to
 * readMusic; both send their clips through readRecipes, which asks the standard RecipeCatalog
 * whether the recipe can be rendered. The readers share one Problem and return false as soon as
 * something is wrong, so the failure travels straight up to parse(), which logs it and returns
 * nothing rather than a half-filled library.
 */
#include "platform/audio/SoundLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/audio/RecipeCatalog.h"
#include "platform/base/ContentJson.h"
#include "platform/base/LoadError.h"
#include "platform/base/Log.h"

namespace dusk {

namespace {

using nlohmann::json;

// Collects the first problem found, with where it was found.
struct Problem {
    // Empty until something fails.
    std::string text;
    // Returns false so that a reader can report and leave in one statement. A later call does not
    // replace the first message.
    bool fail(std::string where, std::string what) {
        if (text.empty()) text = std::move(where) + ": " + std::move(what);
        return false;
    }
};

// Bounds how many clips one entry can expand into.
constexpr int kMaxVariants = 16;

// Accepts 0.7 as the range 0.7 to 0.7, or [0.8, 1.0] as it stands. On failure out may already be
// overwritten, so the caller has to give up on the whole entry.
bool readRange(const json& value, const std::string& where, const char* key, float lowest, FloatRange& out,
               Problem& problem) {
    if (value.is_number()) {
        out.min = out.max = value.get<float>();
    } else if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
        out.min = value[0].get<float>();
        out.max = value[1].get<float>();
    } else {
        return problem.fail(where, std::string("'") + key + "' must be a number or [min, max]");
    }
    // Equal ends are allowed, which is what a single number produces; [1.0, 0.8] is refused.
    if (out.min < lowest || out.max < out.min) {
        return problem.fail(where, std::string("'") + key + "' must have " + std::to_string(lowest) +
                                       " <= min <= max");
    }
    return true;
}

// Appends one recipe per variant to out and leaves what is already there. extraKeys names keys
// that the caller reads itself.
bool readRecipes(const json& clip, const std::string& where, std::vector<SynthRecipe>& out, Problem& problem,
                 const std::vector<std::string>& extraKeys = {}) {
    if (!clip.is_object()) return problem.fail(where, "a clip must be an object");
    SynthRecipe recipe;
    int variants = 1;
    for (const auto& [key, value] : clip.items()) {
        if (key == "synth") {
            if (!value.is_string()) return problem.fail(where, "'synth' must be a string");
            recipe.synth = value.get<std::string>();
        } else if (key == "preset") {
            if (!value.is_string()) return problem.fail(where, "'preset' must be a string");
            recipe.preset = value.get<std::string>();
        } else if (key == "seed") {
            // The JSON library marks whole numbers without a minus sign as unsigned, so -1 and 3.0
            // are both refused.
            if (!value.is_number_unsigned()) return problem.fail(where, "'seed' must be a whole number >= 0");
            recipe.seed = value.get<std::uint32_t>();
        } else if (key == "variants") {
            // The type test comes first because get<int>() throws on a value that is not a number.
            if (!value.is_number_integer() || value.get<int>() < 1 || value.get<int>() > kMaxVariants) {
                return problem.fail(where, "'variants' must be a whole number from 1 to " +
                                               std::to_string(kMaxVariants));
            }
            variants = value.get<int>();
        } else if (std::find(extraKeys.begin(), extraKeys.end(), key) != extraKeys.end()) {
            // Without this skip, a music clip's "volume" would be taken for a synth parameter.
            continue;
        } else if (value.is_number()) {
            // Any other number is taken as a parameter for now. Whether the synth has it can only
            // be judged after the loop, since "synth" may come later than its parameters.
            recipe.params[key] = value.get<float>();
        } else {
            return problem.fail(where, "'" + key + "' must be a number");
        }
    }
    if (recipe.synth.empty()) return problem.fail(where, "missing 'synth'");
    // One check covers all variants, as they differ only in their seed and check() does not look
    // at it.
    if (std::string issue = RecipeCatalog::standard().check(recipe); !issue.empty()) {
        return problem.fail(where, issue);
    }
    // Seed 3 with 2 variants gives two recipes with seeds 3 and 4.
    for (int v = 0; v < variants; ++v) {
        out.push_back(recipe);
        out.back().seed = recipe.seed + static_cast<std::uint32_t>(v);
    }
    return true;
}

// Expects a freshly made group: keys absent from the entry keep the group's defaults, and clips
// are appended.
bool readGroup(const std::string& name, const json& entry, const std::string& file, SoundGroup& group,
               Problem& problem) {
    const std::string where = file + ": sound '" + name + "'";
    if (!entry.is_object()) return problem.fail(where, "must be an object");
    group.name = name;
    // Both distances are read as one range, starting from the defaults, and copied back once all
    // keys are done.
    FloatRange distance{group.minDistance, group.maxDistance};
    for (const auto& [key, value] : entry.items()) {
        if (key == "clips") {
            if (!value.is_array() || value.empty()) return problem.fail(where, "'clips' must be a non-empty list");
            for (std::size_t i = 0; i < value.size(); ++i) {
                // The message counts clips from 1. Variants land in the same flat list, so entries
                // with 2 and 3 variants give the group 5 clips.
                if (!readRecipes(value[i], where + ": clip " + std::to_string(i + 1), group.clips, problem)) {
                    return false;
                }
            }
        } else if (key == "volume") {
            if (!readRange(value, where, "volume", 0.0f, group.volume, problem)) return false;
        } else if (key == "pitch") {
            // The lowest pitch is above zero because a clip's playing time is its length divided
            // by the pitch.
            if (!readRange(value, where, "pitch", 0.01f, group.pitch, problem)) return false;
        } else if (key == "distance") {
            if (!readRange(value, where, "distance", 0.01f, distance, problem)) return false;
        } else if (key == "spatial" || key == "loop") {
            if (!value.is_boolean()) return problem.fail(where, "'" + key + "' must be true or false");
            (key == "spatial" ? group.spatial : group.loop) = value.get<bool>();
        } else if (key == "bus") {
            // A value that is not a string becomes nullopt as well, so a wrong type and an unknown
            // name share one message.
            const auto bus = value.is_string() ? soundBusNamed(value.get<std::string>()) : std::nullopt;
            if (!bus) return problem.fail(where, "'bus' must be \"effects\", \"interface\" or \"music\"");
            group.bus = *bus;
        } else if (key == "caption") {
            // An empty caption already means that there is none, so a sound without one must leave
            // the key out.
            if (!value.is_string() || value.get<std::string>().empty()) {
                return problem.fail(where, "'caption' must be a text term");
            }
            group.caption = value.get<std::string>();
        } else {
            return problem.fail(where, "unknown key '" + key +
                                           "' (known: clips, volume, pitch, spatial, distance, loop, bus, caption)");
        }
    }
    // Catches a missing key only; an empty list was refused in the loop.
    if (group.clips.empty()) return problem.fail(where, "missing 'clips'");
    group.minDistance = distance.min;
    group.maxDistance = distance.max;
    return true;
}

bool readMusic(const json& music, const std::string& file, SoundLibrary& library, Problem& problem) {
    const std::string where = file + ": music";
    if (!music.is_object()) return problem.fail(where, "must be an object");
    for (const auto& [key, value] : music.items()) {
        if (key == "crossfade") {
            if (!value.is_number() || value.get<float>() < 0.0f) {
                return problem.fail(where, "'crossfade' must be a number of seconds >= 0");
            }
            library.crossfade = value.get<float>();
        } else if (key == "clips") {
            if (!value.is_object()) return problem.fail(where, "'clips' must be an object of named clips");
            for (const auto& [name, clip] : value.items()) {
                const std::string clipWhere = where + ": clip '" + name + "'";
                std::vector<SynthRecipe> recipes;
                // "volume" belongs to the track and not to the synth, so it is passed as an extra
                // key and read below.
                if (!readRecipes(clip, clipWhere, recipes, problem, {"volume"})) return false;
                // A track holds a single recipe. readRecipes gives at least one on success, so
                // front() is valid, and with several variants the one with the unchanged seed is
                // used.
                MusicTrack track{name, recipes.front(), 1.0f};
                if (clip.contains("volume")) {
                    FloatRange volume;
                    if (!readRange(clip["volume"], clipWhere, "volume", 0.0f, volume, problem)) return false;
                    // A track has one fixed volume, so a range of [0.4, 0.6] gives 0.6.
                    track.volume = volume.max;
                }
                library.music.insert_or_assign(name, std::move(track));
            }
        } else {
            return problem.fail(where, "unknown key '" + key + "' (known: crossfade, clips)");
        }
    }
    return true;
}

} // namespace

std::optional<SoundLibrary> SoundLibrary::load(const std::filesystem::path& file) {
    // Binary mode passes the bytes to the parser unchanged, without line-end translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::error("SoundLibrary:: cannot read '" + file.string() + "'");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The path serves as the file name in the messages.
    return parse(text.str(), file.string());
}

std::optional<SoundLibrary> SoundLibrary::parse(std::string_view text, std::string_view fileName) {
    const std::string file(fileName);
    json root;
    try {
        // Malformed text arrives as a LoadError and is logged here, so callers see only the empty
        // result.
        root = parseContentJson(text, file);
    } catch (const LoadError& e) {
        Log::error(std::string("SoundLibrary:: ") + e.what());
        return std::nullopt;
    }

    SoundLibrary library;
    Problem problem;
    // Captures by reference, so it logs the text that problem holds when report() is called, not
    // when the lambda is made.
    const auto report = [&]() -> std::optional<SoundLibrary> {
        Log::error("SoundLibrary:: " + problem.text);
        return std::nullopt;
    };
    if (!root.is_object()) {
        problem.fail(file, "the top level must be an object");
        return report();
    }
    for (const auto& [key, value] : root.items()) {
        if (key == "sampleRate") {
            // Type before range again, so that a string or a fraction such as 44100.5 is refused
            // before it is converted.
            if (!value.is_number_integer() || value.get<int>() < 8000 || value.get<int>() > 96000) {
                problem.fail(file, "'sampleRate' must be a whole number from 8000 to 96000");
                return report();
            }
            library.sampleRate = value.get<int>();
        } else if (key == "sounds") {
            if (!value.is_object()) {
                problem.fail(file, "'sounds' must be an object of named sounds");
                return report();
            }
            for (const auto& [name, entry] : value.items()) {
                SoundGroup group;
                // The group joins the library only after it has been read in full.
                if (!readGroup(name, entry, file, group, problem)) return report();
                library.groups.insert_or_assign(name, std::move(group));
            }
        } else if (key == "music") {
            if (!readMusic(value, file, library, problem)) return report();
        } else {
            problem.fail(file, "unknown key '" + key + "' (known: sampleRate, sounds, music)");
            return report();
        }
    }
    // No top-level key is required: an empty object gives a library with no sounds or music, at
    // 44100 Hz with a crossfade of 1 second.
    return library;
}

} // namespace dusk
