#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/ComponentRegistry.h"

// Swaps its object's scale between a carried size and its size as placed in
// the scene (the one it has at start), for content to call.
class ChgSize : public dusk::Component {
    DUSK_COMPONENT(ChgSize)
public:
    static void describe(dusk::TypeBuilder<ChgSize>& t) {
        t.field("pickScale", &ChgSize::pickScale)
            .operation("PickSize", &ChgSize::PickSize)
            .operation("DropSize", &ChgSize::DropSize);
    }

    void start() override;
    void PickSize();
    void DropSize();

    glm::vec3 pickScale{1.0f};
    glm::vec3 dropScale{1.0f};
};
