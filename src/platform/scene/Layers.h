#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace dusk {

// The 32 object layers and their names.
class Layers {
public:
    static constexpr int kCount = 32;

    void setName(int layer, std::string name);
    // Reads the names from the layer table in content ("layers": [{index, name}]);
    // throws LoadError naming the file and entry.
    void loadNames(const std::filesystem::path& file);
    const std::string& name(int layer) const;
    // -1 when no layer has that name.
    int byName(std::string_view name) const;
    // Bit mask of the named layers; unknown names add nothing.
    unsigned mask(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, kCount> names_{};
};

} // namespace dusk
