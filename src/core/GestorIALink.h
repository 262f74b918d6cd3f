#pragma once

namespace dusk {
class Transform;
}

// What the rest of the game asks of the enemy manager (GestorIA), which
// provides itself as this link (dusk::LinkTable). Without one, noises go
// unheard and the player may always hide.
class GestorIALink {
public:
    virtual ~GestorIALink() = default;

    // Play begins for the day: the creature is reset and wakes at home.
    virtual void StartParty() {}
    // A noise at `quienPos`: the creature comes to look.
    virtual void Investigando(dusk::Transform& quienPos) { (void)quienPos; }
    // Whether the player may hide now (the creature is not on to them), and
    // the creature's sight setting it.
    virtual bool PuedeEsconderse() const { return true; }
    virtual void PermiteEsconderse(bool puede) { (void)puede; }
    // The player hid (the creature loses them and goes blind) or came out
    // (its sight comes back).
    virtual void PierdePlayer() {}
    virtual void ReanudaPlayer() {}
    // The player escaped into the kitchen through a window.
    virtual void Vetecocina(dusk::Transform& destino) { (void)destino; }
    // The flashlight was switched on or off.
    virtual void FlashOff(bool encendida) { (void)encendida; }
    // The game has ended: the creature stops for good.
    virtual void FinJuego() {}
};
