#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <string_view>

namespace dusk {

enum class TextAlign { Left, Centre, Right };

// Writing in the world (a plate, a sign). The text lies in the local xy
// plane, reading along +x with +y up, facing local -z (toward a viewer who
// looks along +z); the local origin is the middle of the first line's
// baseline edge given by `align`. The string must stay alive until the frame
// is drawn. Lit by the scene's lights unless `lit` is false.
struct TextDraw {
    std::string_view text;
    glm::mat4 world{1.0f};
    glm::vec4 colour{1.0f}; // sRGB
    float size = 0.1f;      // height of a line in metres
    TextAlign align = TextAlign::Centre;
    int layer = 0;
    bool lit = true;
};

} // namespace dusk
