#pragma once

#include "platform/scene/Component.h"

// The base of each map's set-up (the house's is GestorCasa): the core calls
// InicioCasa once the scene's run-time objects exist; the map plays its
// intro, ends it, and starts the first day. The base does nothing.
class GestorMapa : public dusk::Component {
    DUSK_COMPONENT(GestorMapa)
public:
    virtual void InicioCasa() {}
    virtual void OnFinishIntro() {}
    virtual void ComienzaCasa() {}
};
