#pragma once

// The reward dispatcher (InstanceADS) as the HUD's buttons ask it for a
// reward by kind; it provides itself as this link (dusk::LinkTable). Rewards
// are granted at once: the default answers that nothing took the request,
// and the asker grants its own reward.
class InstanceADSLink {
public:
    virtual ~InstanceADSLink() = default;

    static constexpr int kShotgunReload = 5;

    // True when the request was taken (and the reward granted).
    virtual bool PideVideoRew(int kind) {
        (void)kind;
        return false;
    }
};
