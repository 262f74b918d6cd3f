#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace dusk {

// Things our own code makes from a recipe (texture pictures, sound clips),
// kept on disk so that the next start reads them instead of making them
// again. One file per recipe, named by a hash of the recipe text; the file
// repeats the recipe and the maker's version and carries a checksum of its
// body, so a file made by an older maker (stale) or damaged on disk
// (corrupt) is refused, and the caller makes the thing again and writes it
// back over the refused file.
class GeneratedCache {
public:
    // `kind` keeps the files of different makers apart ("texture", "sound");
    // bump `version` whenever the maker's output for a recipe changes.
    GeneratedCache(std::filesystem::path folder, std::string kind, std::uint32_t version);

    // $XDG_CACHE_HOME/duskhouse/<name>, or ~/.cache/duskhouse/<name>.
    static std::filesystem::path userFolder(std::string_view name);

    std::filesystem::path fileFor(std::string_view recipe) const;

    // The body stored for the recipe. False with no error when there is no
    // file; false with an error sentence naming the file when there is one
    // but it is stale or damaged.
    bool read(std::string_view recipe, std::string& body, std::string& error) const;
    bool write(std::string_view recipe, std::string_view body, std::string& error) const;

private:
    std::filesystem::path folder_;
    std::string kind_;
    std::uint32_t version_;
};

} // namespace dusk
