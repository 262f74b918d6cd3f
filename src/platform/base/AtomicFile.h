#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dusk {

// Replaces a file's content so that a crash at any moment leaves either the
// old content or the new one on disk, never a mix: the bytes go to a
// temporary file in the same folder, are flushed to the disk, and the
// temporary is renamed over the target (then the folder itself is flushed so
// the rename survives a power cut).
class AtomicFile {
public:
    // Creates the folder if needed. On failure returns false and sets error to
    // a sentence naming the file and the cause; the target is left untouched.
    static bool write(const std::filesystem::path& target, std::string_view bytes, std::string& error);

    // Deletes temporaries that an interrupted write left next to target.
    static void removeLeftovers(const std::filesystem::path& target);

    // The temporary names used for target share this prefix.
    static std::string temporaryPrefix(const std::filesystem::path& target);
};

} // namespace dusk
