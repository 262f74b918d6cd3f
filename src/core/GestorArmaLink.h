#pragma once

// What the creature asks of the shotgun (GestorArma), which provides itself
// as this link (dusk::LinkTable). Without one, there is no shotgun to take.
class GestorArmaLink {
public:
    virtual ~GestorArmaLink() = default;

    // The creature's kill takes the shotgun from the player.
    virtual void DropArma() {}
};
