/*
 * Keeps one scratch folder per process, named after its process id, and writes inputs into it,
 * each replacing the last of the same name.
 */
#include "FuzzInput.h"

#include <fstream>
#include <system_error>
#include <unistd.h>

#include "platform/base/Log.h"

namespace fuzz {

const std::filesystem::path& scratchFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        auto dir = std::filesystem::temp_directory_path(ec) / ("dusk-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir, ec);
        return dir;
    }();
    return folder;
}

std::filesystem::path writeInput(std::string_view input, const std::string& name) {
    const auto file = scratchFolder() / name;
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a loader opens the path.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(input.data(), static_cast<std::streamsize>(input.size()));
    return file;
}

} // namespace fuzz

// Refused inputs log an error each; a fuzzing run keeps quiet about them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dusk::Log::setEcho(false);
    return 0;
}
