/*
 * Replaces a file in one step by way of a temporary beside it. write() fills and flushes the
 * temporary, renames it over the target and then flushes the folder; the order matters, because a
 * rename that reached the disk before the data could expose an incomplete file after a power cut.
 * Failures up to the rename delete the temporary. A process killed midway cannot do that, so
 * removeLeftovers() finds such files by the prefix both share.
 */
#include "platform/base/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace dusk {

namespace {

std::string describe(const std::string& what, const std::filesystem::path& file, int err) {
    return what + " '" + file.string() + "': " + std::strerror(err);
}

// False leaves the cause in errno for the caller.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            // A signal arrived before anything was written; the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write() may accept fewer bytes than asked, so go on with the rest.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// A rename changes the folder, not the file, so the file's own fsync does not cover it.
bool syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

std::string AtomicFile::temporaryPrefix(const std::filesystem::path& target) {
    return target.filename().string() + ".tmp-";
}

bool AtomicFile::write(const std::filesystem::path& target, std::string_view bytes, std::string& error) {
    std::filesystem::path folder = target.parent_path();
    // A bare name such as "settings.json" has no parent path; it means the current folder.
    if (folder.empty()) folder = ".";

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = describe("cannot create folder", folder, ec.value());
        return false;
    }

    // mkstemp wants a writable template ending in XXXXXX.
    const std::string pattern = (folder / (temporaryPrefix(target) + "XXXXXX")).string();
    // mkstemp replaces the six X in place, so it needs a mutable, null-terminated buffer and not
    // the const string.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = describe("cannot create a temporary file in", folder, errno);
        return false;
    }
    const std::filesystem::path temporary(name.data());

    // For failures after mkstemp, with the descriptor already closed. errno is read first because
    // unlink may overwrite it.
    auto fail = [&](const std::string& what, const std::filesystem::path& file) {
        const int err = errno;
        ::unlink(temporary.c_str());
        error = describe(what, file, err);
        return false;
    };

    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        // close may change errno, so the cause of the failed write is kept and put back for
        // fail().
        const int err = errno;
        ::close(fd);
        errno = err;
        return fail("cannot write", temporary);
    }
    // Some file systems report a write error only at close, so this is checked before the target
    // is replaced.
    if (::close(fd) != 0) return fail("cannot write", temporary);
    // mkstemp creates 0600; settings are the user's own, so that suits.
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail("cannot replace", target);
    if (!syncFolder(folder)) {
        // The new content is in place; only its durability across a power cut
        // is in doubt, so report it but keep the file.
        error = describe("cannot flush folder", folder, errno);
        return false;
    }
    return true;
}

// Must not run during a write to the same target, whose live temporary matches too.
void AtomicFile::removeLeftovers(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const std::string prefix = temporaryPrefix(target);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The 6 is the length of mkstemp's suffix: for "settings.json" the prefix has 18
        // characters and a match has 24.
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix)) {
            std::error_code ignored;  // a leftover that will not go is harmless
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

} // namespace dusk
