#pragma once

// What the rewards ask of the shotgun (GestorArma: a part handed over by a
// hint) and of the HUD's reload button (TouchActions: the reload granted),
// which provide themselves as this link (dusk::LinkTable). Without them a
// shotgun part or a reload is granted as nothing.
class ShotgunRewardLink {
public:
    virtual ~ShotgunRewardLink() = default;

    // One shotgun part taken: the shotgun is assembled from the third.
    virtual void GetTrozo() {}
    // The reload the player asked for.
    virtual void ReloadVideo() {}
};
