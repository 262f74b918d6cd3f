#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiNode.h"

#include <glm/vec4.hpp>

namespace dusk::ui {

struct UiPaint;

// Something a canvas draws in its element's rectangle. The colour (sRGB,
// with alpha) is the authored one; the tint is what a selectable's state
// multiplies it by. Graphics that are pointer targets take taps for their
// element (or the nearest element above it that handles pointers).
class Graphic : public Component {
    DUSK_COMPONENT(Graphic)
public:
    template <class T>
    static void describeGraphic(TypeBuilder<T>& t) {
        t.field("colour", &Graphic::colour).field("raycastTarget", &Graphic::raycastTarget);
    }
    static void describe(TypeBuilder<Graphic>& t) { describeGraphic(t); }

    glm::vec4 colour{1.0f};
    bool raycastTarget = true;
    glm::vec4 tint{1.0f};

    void start() override;

    // The colour to draw with under a group opacity of `alpha`.
    glm::vec4 paintColour(float alpha) const {
        glm::vec4 c = colour * tint;
        c.a *= alpha;
        return c;
    }
    virtual void paint(UiPaint&, const UiNode&) const {}
};

} // namespace dusk::ui
