/*
 * Polls the completion flag in update(), so finishConsumption() itself never destroys the object.
 */
#include "interaction/InventoryConsumer.h"

#include "platform/scene/Runtime.h"

namespace veldrift {

void InventoryConsumer::update() {
    if (consumptionCompleted) runtime().destroy(&object());
}

} // namespace veldrift
