#pragma once

// What the shotgun asks of the window manager (GestorVentana), which
// provides itself as this link (dusk::LinkTable): a shot on a collider
// tagged "vtnCocina" or "vtnSotano" breaks that window. Without one a shot
// window stays whole.
class GestorVentanaLink {
public:
    virtual ~GestorVentanaLink() = default;

    // The kitchen window was shot.
    virtual void DisparoCocina() {}
    // The basement window was shot.
    virtual void DispSotano() {}
};
