#pragma once

#include <filesystem>
#include <vector>

#include "platform/anim/AnimAssets.h"
#include "platform/anim/PoseDriver.h"
#include "platform/scene/RuntimeSystem.h"

namespace dusk {

class Runtime;

// Poses the scene once per frame, after the updates and frame routines and
// before the late updates: code that sets parameters in an update sees them
// take effect that frame, and late updates (cameras that follow a bone, the
// creature's facing) see this frame's poses. Animation runs on game time,
// so it stands still at time scale 0 and slows with it.
//
// Also the runtime's AnimAssets service: the content cache scene fields load through.
class AnimationSystem final : public RuntimeSystem {
public:
    AnimationSystem(Runtime& runtime, const std::filesystem::path& contentRoot);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    AnimAssets& assets() { return assets_; }

    void add(PoseDriver& driver, PoseDriver::Stage stage);
    void remove(PoseDriver& driver);

    void animate() override;

private:
    struct Entry {
        PoseDriver* driver;
        PoseDriver::Stage stage;
    };
    void insert(const Entry& entry);

    Runtime& runtime_;
    AnimAssets assets_;
    std::vector<Entry> entries_;
    std::vector<Entry> joining_;  // added while the frame's drivers run
    bool running_ = false;
    bool holes_ = false;
};

} // namespace dusk
