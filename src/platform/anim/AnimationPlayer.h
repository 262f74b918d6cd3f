#pragma once

#include <string>
#include <string_view>

#include "platform/anim/AnimAsset.h"
#include "platform/anim/ClipPlayback.h"
#include "platform/anim/PosedComponent.h"
#include "platform/scene/ComponentRegistry.h"

namespace dusk {

// Plays one named clip of its clip file at a time on this object and its
// children, without a state machine. A once clip stops on its last pose;
// its events call named operations on this object's components.
class AnimationPlayer final : public PosedComponent {
    DUSK_COMPONENT(AnimationPlayer)
public:
    static void describe(TypeBuilder<AnimationPlayer>& t);

    AnimationPlayer() : PosedComponent(kClipPlayers) {}

    void start() override;

    // Starts the clip from its beginning (again, if it was playing).
    void Play(const std::string& name);
    // Stops where it is; the pose stays.
    void Stop();
    bool isPlaying() const { return playing_ != nullptr; }
    bool isPlaying(std::string_view name) const { return playing_ != nullptr && playing_->name == name; }
    // Seconds since the playing clip began.
    double time() const { return time_; }

    void advancePose(float dt) override;

    // Authored.
    AnimAsset<ClipSet> clips;
    std::string clip;                // played when the scene starts, with playAutomatically
    bool playAutomatically = false;

private:
    const AnimationClip* playing_ = nullptr;
    double time_ = 0.0;
    bool startPending_ = false;
    int plays_ = 0;  // counts Play and Stop, to notice them from inside a clip event
    bool bound_ = false;
    ClipPlayback playback_;
};

} // namespace dusk
