#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipSet.h"
#include "platform/anim/PoseBinding.h"

namespace dusk {

class Runtime;
class SceneObject;

// Samples one clip of a bound clip set at a time since it began, writes the
// channels it animates and fires its events passed since the last sample on
// the object's components. Shared by the clip player and timeline tracks.
class ClipPlayback {
public:
    void bind(Transform& root, const ClipSet& clips, Runtime& runtime, std::string_view owner);

    // Poses `clip` at `elapsed` seconds since it began and fires the events
    // in (previous, elapsed].
    void play(const AnimationClip& clip, double previous, double elapsed, Runtime& runtime, SceneObject& object,
              std::string_view owner);

private:
    PoseBinding binding_;
    std::vector<glm::vec4> pose_;
};

} // namespace dusk
