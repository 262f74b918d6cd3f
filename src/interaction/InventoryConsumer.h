#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace veldrift {

// The behaviour that uses up an inventory item; concrete consumers derive
// from it and call finishConsumption() when done, which removes the object.
class InventoryConsumer : public dusk::Component {
public:
    void update() override;
    virtual void consumeItem() { consumptionStarted = true; }
    void finishConsumption() { consumptionCompleted = true; }
    bool ConsumptionStarted() const { return consumptionStarted; }

    bool consumptionStarted = false;
    bool consumptionCompleted = false;

protected:
    InventoryConsumer() = default;
};

} // namespace veldrift
