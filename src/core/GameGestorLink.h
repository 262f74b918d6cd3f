#pragma once

#include <string>

// What the rest of the game asks of the game manager (GameGestor), which
// provides itself as this link (dusk::LinkTable). Without one, messages are
// not shown and noises are not reported.
class GameGestorLink {
public:
    virtual ~GameGestorLink() = default;

    // The core's start-up: the manager takes its references.
    virtual void CogeReferences() {}
    // Shows the translation of `term` in the message line.
    virtual void SacaTexto(const std::string& term) { (void)term; }
    // The player made a noise the creature may hear.
    virtual void HaceRuido() {}
};
