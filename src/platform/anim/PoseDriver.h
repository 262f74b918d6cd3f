#pragma once

namespace dusk {

// Something the animation system advances once per frame: animators first,
// then clip players, then timelines, so a cinematic has the last word on
// the objects it moves.
class PoseDriver {
public:
    enum Stage { kAnimators = 0, kClipPlayers = 1, kTimelines = 2 };

    virtual ~PoseDriver() = default;
    // Advances by dt seconds of game time and writes the pose.
    virtual void advancePose(float dt) = 0;
};

} // namespace dusk
