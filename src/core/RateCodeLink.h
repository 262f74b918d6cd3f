#pragma once

// What the game manager asks of the rating prompt (RateCode), which provides
// itself as this link (dusk::LinkTable). Without one, asking to rate does nothing.
class RateCodeLink {
public:
    virtual ~RateCodeLink() = default;

    // Opens the rating prompt.
    virtual void Rateanos() {}
};
