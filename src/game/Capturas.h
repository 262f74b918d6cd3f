#pragma once

#include "platform/scene/ComponentRegistry.h"

// A frame-capture aid: fixes the rate frames are captured at and makes the
// folder "Capturas" they go into.
class Capturas : public dusk::Component {
    DUSK_COMPONENT(Capturas)
public:
    static constexpr const char* kFolder = "Capturas";

    static void describe(dusk::TypeBuilder<Capturas>& t) { t.field("frameRate", &Capturas::frameRate); }

    void start() override;

    int frameRate = 25;
};
