#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/nav/NavBakeData.h"
#include "platform/nav/NavGeometry.h"

namespace dusk {

// Bakes kept on disk, one file per bake named by the hash of what it was
// baked from (geometry and settings), so a changed house or setting never
// reads a stale mesh. Files carry a checksum; a damaged one is refused.
class NavBakeCache {
public:
    explicit NavBakeCache(std::filesystem::path folder);

    static std::uint64_t key(const NavGeometry& geometry, const NavBuildSettings& settings);
    std::filesystem::path fileFor(std::uint64_t key) const;

    // False with no error when there is no file for the key; false with an
    // error sentence (naming the file) when the file is there but unusable,
    // including one baked with settings other than `expected`.
    bool read(std::uint64_t key, const NavBuildSettings& expected, NavBakeData& data, std::string& error) const;
    bool write(std::uint64_t key, const NavBakeData& data, std::string& error) const;

    static std::string encode(std::uint64_t key, const NavBakeData& data);
    static bool decode(const std::string& bytes, std::uint64_t key, const NavBuildSettings& expected,
                       NavBakeData& data, std::string& error);

private:
    std::filesystem::path folder_;
};

} // namespace dusk
