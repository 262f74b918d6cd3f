/*
 * Registers WorldText's fields and its SetText operation by name, and joins the component to a
 * RenderWorld on enable, keeping the pointer so that onDisable() leaves that same world.
 */
#include "platform/render/WorldText.h"

#include "platform/render/RenderWorld.h"

namespace dusk {

void WorldText::describe(TypeBuilder<WorldText>& t) {
    t.field("text", &WorldText::text)
        .field("colour", &WorldText::colour)
        .field("size", &WorldText::size)
        .field("align", &WorldText::align)
        .field("lit", &WorldText::lit)
        .operation("SetText", &WorldText::SetText);
}

void WorldText::onEnable() { world_ = RenderWorld::join(*this, runtime()); }
void WorldText::onDisable() { RenderWorld::leave(world_, *this); }

} // namespace dusk
