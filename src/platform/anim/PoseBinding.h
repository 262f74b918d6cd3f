#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/PoseChannel.h"
#include "platform/scene/Ref.h"

namespace dusk {

class Component;
class Runtime;
class Transform;
struct OperationInfo;

// A clip set's channels resolved on one object tree, with the tree's rest
// pose (its values when bound). Poses are arrays of one vec4 per channel:
// positions and scales in xyz, rotations as quaternions x, y, z, w, floats in
// x. A float channel holds NaN when nothing animates it, and is then left alone.
class PoseBinding {
public:
    // Channels whose object, component or operation is missing are skipped,
    // each with one warning naming `owner`.
    void bind(Transform& root, const std::vector<PoseChannel>& channels, Runtime& runtime, std::string_view owner);

    size_t size() const { return bound_.size(); }
    const std::vector<glm::vec4>& restPose() const { return rest_; }
    // The bound transform of a transform channel, or null.
    Transform* transform(int channel) const;

    void write(const glm::vec4* pose) const;
    // Only the channels `clip` animates.
    void writeTracks(const AnimationClip& clip, const glm::vec4* pose) const;
    // out = a blended toward b by w (rotations along the short arc).
    void blend(const glm::vec4* a, const glm::vec4* b, float w, glm::vec4* out) const;

private:
    struct Bound {
        ChannelProperty property = ChannelProperty::Position;
        Ref<Transform> transform;
        Ref<Component> component;
        const OperationInfo* operation = nullptr;
    };
    void writeOne(const Bound& b, const glm::vec4& v) const;

    std::vector<Bound> bound_;
    std::vector<glm::vec4> rest_;
};

} // namespace dusk
