#pragma once

#include "platform/render/TextDraw.h"
#include "platform/scene/ComponentRegistry.h"

#include <array>
#include <string>

namespace dusk {

class RenderWorld;

template <>
struct EnumTraits<TextAlign> {
    static constexpr std::array<std::string_view, 3> names{"Left", "Centre", "Right"};
};

// Writing in the world at its object (a plate, a sign): the text lies in the
// object's xy plane, reading along +x, facing the object's -z (a viewer
// looking along +z reads it). `size` is the height of a line in metres
// before the object's scale.
class WorldText : public Component {
    DUSK_COMPONENT(WorldText)
public:
    static void describe(TypeBuilder<WorldText>& t);

    void onEnable() override;
    void onDisable() override;

    void SetText(const std::string& value) { text = value; }

    std::string text;
    glm::vec4 colour{1.0f}; // sRGB
    float size = 0.1f;
    TextAlign align = TextAlign::Centre;
    bool lit = true;

private:
    RenderWorld* world_ = nullptr;
};

} // namespace dusk
