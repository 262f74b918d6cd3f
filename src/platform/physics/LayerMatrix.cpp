/*
 * Keeps one 32-bit row per layer, bit b of row a telling whether a and b collide. Writes update
 * both rows of a pair, so a read needs just one. A layer outside 0..31 collides with nothing and
 * cannot be changed.
 */
#include "platform/physics/LayerMatrix.h"

namespace dusk {

LayerMatrix::LayerMatrix() {
    rows_.fill(0xffffffffu);
    names_[0] = "Default";
}

bool LayerMatrix::collides(int a, int b) const {
    if (!isLayer(a) || !isLayer(b)) return false;
    return (rows_[a] >> b) & 1u;
}

void LayerMatrix::setCollides(int a, int b, bool collide) {
    if (!isLayer(a) || !isLayer(b)) return;
    if (collide) {
        rows_[a] |= 1u << b;
        rows_[b] |= 1u << a;
    } else {
        rows_[a] &= ~(1u << b);
        rows_[b] &= ~(1u << a);
    }
}

std::uint32_t LayerMatrix::collisionMask(int layer) const {
    return isLayer(layer) ? rows_[layer] : 0u;
}

const std::string& LayerMatrix::name(int layer) const {
    static const std::string none;
    return isLayer(layer) ? names_[layer] : none;
}

void LayerMatrix::setName(int layer, std::string name) {
    if (isLayer(layer)) names_[layer] = std::move(name);
}

int LayerMatrix::indexOf(std::string_view name) const {
    // Unnamed layers hold an empty string, so an empty query would otherwise match the first of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i) {
        if (names_[i] == name) return i;
    }
    return -1;
}

} // namespace dusk
