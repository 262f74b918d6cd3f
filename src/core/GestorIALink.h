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

    // A noise at `quienPos`: the creature comes to look.
    virtual void Investigando(dusk::Transform& quienPos) { (void)quienPos; }
    // Whether the player may hide now (the creature is not on to them), and
    // the creature's sight setting it.
    virtual bool PuedeEsconderse() const { return true; }
    virtual void PermiteEsconderse(bool puede) { (void)puede; }
};
