#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dusk {

// 32 named layers and the symmetric matrix that says which pairs of layers
// collide (and overlap triggers). Everything collides until told otherwise.
class LayerMatrix {
public:
    static constexpr int kLayerCount = 32;

    LayerMatrix();

    static bool isLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

    bool collides(int a, int b) const;
    void setCollides(int a, int b, bool collide);
    // Bit i set when `layer` collides with layer i.
    std::uint32_t collisionMask(int layer) const;

    const std::string& name(int layer) const;
    void setName(int layer, std::string name);
    // -1 when no layer has that name.
    int indexOf(std::string_view name) const;

private:
    std::array<std::uint32_t, kLayerCount> rows_{};
    std::array<std::string, kLayerCount> names_;
};

} // namespace dusk
