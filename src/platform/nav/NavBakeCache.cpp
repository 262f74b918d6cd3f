/*
 * Turns a navigation bake into one checksummed block of bytes and back, and stores it in a folder
 * under a name derived from a hash of its inputs. A caller gets the hash from key() and passes the
 * same value to read() and write(), which find the file through fileFor() and convert its contents
 * with decode() and encode(). Both directions copy raw memory through Writer and Reader, so the
 * order of fields in encode() and decode() must stay identical. The byte order is that of the
 * machine that wrote the file.
 */
#include "platform/nav/NavBakeCache.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <type_traits>

#include "platform/base/AtomicFile.h"

namespace dusk {

namespace {

constexpr char kMagic[8] = {'D', 'U', 'S', 'K', 'N', 'A', 'V', 'M'};
// Bump when the file layout or anything baked changes meaning.
constexpr std::uint32_t kVersion = 1;
// 8 + 4 + 2 * 8 = 28 bytes. Summed from the fields rather than taken from a struct, because Writer
// puts them back to back without padding.
constexpr std::size_t kHeaderSize = sizeof(kMagic) + sizeof(std::uint32_t) + 2 * sizeof(std::uint64_t);

// The settings that shape a bake, in a fixed order.
std::array<float, 9> bakedFields(const NavBuildSettings& s) {
    // The two integers become floats so one array can be hashed, stored and compared. queryExtents
    // is not among them, so changing it alone still finds the same file. A setting added here also
    // changes the array length in decode() and the layout that kVersion stands for.
    return {s.agentRadius, s.agentHeight, s.agentClimb, s.agentMaxSlope, s.cellSize, s.cellHeight,
            static_cast<float>(s.tileSize), s.edgeMaxError, static_cast<float>(s.maxObstacles)};
}

// Running 64-bit hash: each byte is XORed in, then the state is multiplied, wrapping on overflow.
// The result depends on byte order, and several add() calls give the same value as one call over
// the joined bytes.
struct Fnv {
    std::uint64_t h = 1469598103934665603ull;
    void add(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
};

std::uint64_t checksum(const char* data, std::size_t size) {
    Fnv f;
    f.add(data, size);
    return f.h;
}

class Writer {
public:
    template <class T> void put(const T& v) {
        // Copying raw bytes is only valid for such types; anything owning memory would store a
        // pointer instead of its contents.
        static_assert(std::is_trivially_copyable_v<T>);
        out.append(reinterpret_cast<const char*>(&v), sizeof(T));
    }
    void putBlobs(const std::vector<NavLayerBlob>& blobs) {
        put(static_cast<std::uint32_t>(blobs.size()));
        for (const NavLayerBlob& b : blobs) {
            put(static_cast<std::uint32_t>(b.size()));
            out.append(reinterpret_cast<const char*>(b.data()), b.size());
        }
    }
    std::string out;
};

class Reader {
public:
    // Borrows the bytes, so the buffer must outlive the reader.
    Reader(const char* data, std::size_t size) : p_(data), end_(data + size) {}
    template <class T> bool get(T& v) {
        // A short read leaves both the value and the position as they were.
        if (static_cast<std::size_t>(end_ - p_) < sizeof(T)) return false;
        std::memcpy(&v, p_, sizeof(T));
        p_ += sizeof(T);
        return true;
    }
    bool getBlobs(std::vector<NavLayerBlob>& blobs) {
        std::uint32_t count = 0;
        // Each blob takes at least its four-byte size, so 10 bytes left allow a count of 2 at
        // most. Checking this before the resize keeps a bad count from requesting a huge
        // allocation.
        if (!get(count) || count > remaining() / sizeof(std::uint32_t)) return false;
        blobs.resize(count);
        for (NavLayerBlob& b : blobs) {
            std::uint32_t size = 0;
            // An empty blob is refused, so those handed to encode() must hold at least one byte.
            if (!get(size) || size == 0 || size > remaining()) return false;
            b.assign(p_, p_ + size);
            p_ += size;
        }
        return true;
    }
    std::size_t remaining() const { return static_cast<std::size_t>(end_ - p_); }

private:
    const char* p_;
    const char* end_;
};

} // namespace

NavBakeCache::NavBakeCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::uint64_t NavBakeCache::key(const NavGeometry& geometry, const NavBuildSettings& settings) {
    Fnv f;
    // Hashing the version gives each layout its own file names, so a bump leads to a new bake
    // instead of a refused old file.
    f.add(&kVersion, sizeof(kVersion));
    const auto fields = bakedFields(settings);
    f.add(fields.data(), sizeof(fields));
    f.add(geometry.vertices().data(), geometry.vertices().size() * sizeof(float));
    f.add(geometry.indices().data(), geometry.indices().size() * sizeof(int));
    f.add(geometry.surfaces().data(), geometry.surfaces().size() * sizeof(NavSurface));
    return f.h;
}

std::filesystem::path NavBakeCache::fileFor(std::uint64_t key) const {
    std::ostringstream name;
    // Padded to 16 digits so names have one length: key 0x2a gives 000000000000002a.navmesh. The
    // width applies only to the key, as setw lasts for a single output.
    name << std::hex << std::setw(16) << std::setfill('0') << key << ".navmesh";
    return folder_ / name.str();
}

std::string NavBakeCache::encode(std::uint64_t key, const NavBakeData& data) {
    // The body is built first because its checksum comes before it in the file.
    Writer body;
    const auto fields = bakedFields(data.settings);
    body.put(fields);
    body.put(data.mirror);
    body.put(data.grid.origin);
    body.put(data.grid.tileWidth);
    body.put(data.grid.tilesX);
    body.put(data.grid.tilesZ);
    body.putBlobs(data.layers);
    body.putBlobs(data.meshTiles);

    Writer file;
    file.out.append(kMagic, sizeof(kMagic));
    file.put(kVersion);
    file.put(key);
    file.put(checksum(body.out.data(), body.out.size()));
    file.out += body.out;
    return file.out;
}

bool NavBakeCache::decode(const std::string& bytes, std::uint64_t key, const NavBuildSettings& expected,
                          NavBakeData& data, std::string& error) {
    // The size test comes first, since it makes both the memcmp and the three unchecked header
    // reads below stay within the bytes.
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0) {
        error = "not a navigation cache file";
        return false;
    }
    Reader header(bytes.data() + sizeof(kMagic), kHeaderSize - sizeof(kMagic));
    std::uint32_t version = 0;
    std::uint64_t storedKey = 0;
    std::uint64_t storedSum = 0;
    header.get(version);
    header.get(storedKey);
    header.get(storedSum);
    // Tested before the key, which also depends on the version and would otherwise hide the real
    // reason behind a message about geometry.
    if (version != kVersion) {
        error = "written by another version (" + std::to_string(version) + ")";
        return false;
    }
    if (storedKey != key) {
        error = "baked from other geometry or settings";
        return false;
    }
    const char* body = bytes.data() + kHeaderSize;
    const std::size_t bodySize = bytes.size() - kHeaderSize;
    if (checksum(body, bodySize) != storedSum) {
        error = "checksum mismatch (the file is damaged or truncated)";
        return false;
    }
    Reader in(body, bodySize);
    NavBakeData result;
    std::array<float, 9> fields{};
    // The chain stops at the first failed read, and the final test refuses bytes left over after
    // the last blob.
    bool ok = in.get(fields) && in.get(result.mirror) && in.get(result.grid.origin) &&
              in.get(result.grid.tileWidth) && in.get(result.grid.tilesX) && in.get(result.grid.tilesZ) &&
              in.getBlobs(result.layers) && in.getBlobs(result.meshTiles) && in.remaining() == 0;
    // The settings are compared value by value as well, so a match does not rest on the hash
    // alone.
    if (!ok || fields != bakedFields(expected) || result.grid.tilesX <= 0 || result.grid.tilesZ <= 0) {
        error = "its contents do not match its header";
        return false;
    }
    // Taken whole from the caller because the file holds no queryExtents. The output is assigned
    // only here, so a refused file leaves it untouched.
    result.settings = expected;
    data = std::move(result);
    return true;
}

bool NavBakeCache::read(std::uint64_t key, const NavBuildSettings& expected, NavBakeData& data,
                        std::string& error) const {
    const std::filesystem::path file = fileFor(key);
    std::ifstream in(file, std::ios::binary);
    // The error is left as it was, so a caller telling an absent file from an unusable one must
    // pass in an empty string.
    if (!in) return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!decode(bytes.str(), key, expected, data, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

bool NavBakeCache::write(std::uint64_t key, const NavBakeData& data, std::string& error) const {
    return AtomicFile::write(fileFor(key), encode(key, data), error);
}

} // namespace dusk
