#pragma once

namespace dusk {

struct TextureOptions {
    bool srgb = true;     // colour pictures; false for data such as a distance field
    bool repeat = true;   // tile; false clamps at the edges
    bool mipmaps = true;
    bool smooth = true;   // false: nearest-pixel sampling
};

} // namespace dusk
