#pragma once

// What a shot asks of the house's window manager (GestorVentana), which
// provides itself as this link (dusk::LinkTable). Without one, a shot at a
// window breaks nothing.
class GestorVentanaLink {
public:
    virtual ~GestorVentanaLink() = default;

    // The kitchen window was shot.
    virtual void DisparoCocina() {}
    // The basement window was shot.
    virtual void DispSotano() {}
};
