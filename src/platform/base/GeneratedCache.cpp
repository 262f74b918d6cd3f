/*
 * Stores generated data on disk, one file per recipe, and checks it thoroughly before handing it
 * back. write() lays down a header, the recipe and the body through AtomicFile; read() takes them
 * apart in the same order and refuses the file at the first mismatch. Both find the file through
 * fileFor(), so a change to the hash orphans existing files, and a change to the layout must be
 * made in both.
 */
#include "platform/base/GeneratedCache.h"

#include <cstring>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "platform/base/AtomicFile.h"
#include "platform/base/UserFolders.h"

namespace dusk {

namespace {

constexpr char kMagic[8] = {'D', 'U', 'S', 'K', 'G', 'E', 'N', 'D'};

// Passing an earlier result as h continues that hash, which is how fileFor() mixes kind and
// recipe. The cast keeps bytes above 127 from being sign-extended where char is signed.
std::uint64_t fnv(std::string_view bytes, std::uint64_t h = 1469598103934665603ull) {
    for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

// magic, version, recipe length, body checksum, then the recipe and the body.
struct Header {
    // Copied to and from disk as raw memory, in the machine's own byte order. The fields pack to
    // 24 bytes without padding; keep it so, and keep the struct trivially copyable.
    char magic[8];
    std::uint32_t version;
    std::uint32_t recipeSize;
    std::uint64_t checksum;
};

} // namespace

GeneratedCache::GeneratedCache(std::filesystem::path folder, std::string kind, std::uint32_t version)
    : folder_(std::move(folder)), kind_(std::move(kind)), version_(version) {}

std::filesystem::path GeneratedCache::userFolder(std::string_view name) { return UserFolders::cache() / name; }

std::filesystem::path GeneratedCache::fileFor(std::string_view recipe) const {
    std::ostringstream name;
    name << std::hex << std::setw(16) << std::setfill('0') << fnv(recipe, fnv(kind_)) << '.' << kind_;
    return folder_ / name.str();
}

bool GeneratedCache::read(std::string_view recipe, std::string& body, std::string& error) const {
    const std::filesystem::path file = fileFor(recipe);
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream whole;
    whole << in.rdbuf();
    const std::string bytes = std::move(whole).str();
    // Sets the error and returns false, which tells a refused file from an absent one.
    const auto refuse = [&](const char* why) {
        error = file.string() + ": " + why;
        return false;
    };
    Header h{};
    if (bytes.size() < sizeof h) return refuse("too short to be a cache file");
    std::memcpy(&h, bytes.data(), sizeof h);
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) return refuse("not a cache file");
    if (h.version != version_) return refuse("made by another version of the game");
    // The size check above keeps this subtraction from wrapping. A 30-byte file claiming a 10-byte
    // recipe has only 6 bytes left and is refused. Comparing the recipe itself also catches two
    // recipes whose hashes collide.
    if (bytes.size() - sizeof h < h.recipeSize || std::string_view(bytes).substr(sizeof h, h.recipeSize) != recipe)
        return refuse("made from another recipe");
    const std::string_view stored = std::string_view(bytes).substr(sizeof h + h.recipeSize);
    if (fnv(stored) != h.checksum) return refuse("checksum mismatch (the file is damaged or truncated)");
    // body is touched only here, so a refused read leaves the caller's string as it was.
    body.assign(stored);
    return true;
}

bool GeneratedCache::write(std::string_view recipe, std::string_view body, std::string& error) const {
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.version = version_;
    // The length field has 32 bits, so a recipe must be shorter than 4 GiB.
    h.recipeSize = static_cast<std::uint32_t>(recipe.size());
    h.checksum = fnv(body);
    std::string bytes(reinterpret_cast<const char*>(&h), sizeof h);
    bytes.append(recipe);
    bytes.append(body);
    return AtomicFile::write(fileFor(recipe), bytes, error);
}

} // namespace dusk
