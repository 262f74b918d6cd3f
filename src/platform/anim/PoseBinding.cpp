/*
 * Resolves channels to transforms or component operations once, so that writing a pose needs no
 * path lookups. Channel i has the same index in the bindings, the rest pose and every pose array,
 * which is why a channel that fails to resolve keeps its slot. bind must run before the other
 * methods, and running it again replaces the old bindings and rest pose.
 */
#include "platform/anim/PoseBinding.h"

#include <cmath>
#include <limits>

#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace dusk {

namespace {
constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

glm::vec4 asVec4(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
} // namespace

void PoseBinding::bind(Transform& root, const std::vector<PoseChannel>& channels, Runtime& runtime,
                       std::string_view owner) {
    bound_.assign(channels.size(), Bound{});
    // Starting from NaN marks float channels as not animated, since bind reads no current value
    // for them. Unresolved transform channels keep it too, but have no transform to write to.
    rest_.assign(channels.size(), glm::vec4(kUnset));
    for (size_t i = 0; i < channels.size(); ++i) {
        const PoseChannel& c = channels[i];
        Bound& b = bound_[i];
        b.property = c.property;
        Transform* t = c.path.empty() ? &root : root.find(c.path);
        if (t == nullptr) {
            Log::warning(std::string(owner) + ": no object at '" + c.path + "' for an animated channel");
            continue;
        }
        switch (c.property) {
        case ChannelProperty::Position: rest_[i] = glm::vec4(t->localPosition(), 0.0f); break;
        case ChannelProperty::Rotation: rest_[i] = asVec4(t->localRotation()); break;
        case ChannelProperty::Scale: rest_[i] = glm::vec4(t->localScale(), 0.0f); break;
        case ChannelProperty::Float: {
            Component* component = t->object().getComponent(c.component);
            const ComponentType* type = runtime.registry().find(c.component);
            if (component == nullptr || type == nullptr) {
                Log::warning(std::string(owner) + ": no " + c.component + " at '" + c.path + "' for an animated float");
                continue;
            }
            b.component = Ref<Component>(component);
            b.operation = type->operation(c.operation);
            // Skips the transform assignment below, so transform() gives null for a float channel.
            continue;
        }
        }
        b.transform = Ref<Transform>(t);
    }
}

Transform* PoseBinding::transform(int channel) const { return bound_[static_cast<size_t>(channel)].transform.get(); }

void PoseBinding::writeOne(const Bound& b, const glm::vec4& v) const {
    if (b.property == ChannelProperty::Float) {
        Component* c = b.component.get();
        if (c != nullptr && b.operation != nullptr && !std::isnan(v.x)) b.operation->call(*c, EventArg(v.x));
        return;
    }
    Transform* t = b.transform.get();
    if (t == nullptr) return;
    switch (b.property) {
    case ChannelProperty::Position: t->setLocalPosition(glm::vec3(v)); break;
    // The glm constructor takes w first, while poses store it last.
    case ChannelProperty::Rotation: t->setLocalRotation(glm::quat(v.w, v.x, v.y, v.z)); break;
    case ChannelProperty::Scale: t->setLocalScale(glm::vec3(v)); break;
    case ChannelProperty::Float: break;
    }
}

void PoseBinding::write(const glm::vec4* pose) const {
    for (size_t i = 0; i < bound_.size(); ++i) writeOne(bound_[i], pose[i]);
}

// The pose is still indexed by channel, so it must be a full array even when the clip animates
// only a few channels.
void PoseBinding::writeTracks(const AnimationClip& clip, const glm::vec4* pose) const {
    for (const AnimationClip::Track& track : clip.tracks) {
        const auto i = static_cast<size_t>(track.channel);
        if (i < bound_.size()) writeOne(bound_[i], pose[i]);
    }
}

void PoseBinding::blend(const glm::vec4* a, const glm::vec4* b, float w, glm::vec4* out) const {
    for (size_t i = 0; i < bound_.size(); ++i) {
        glm::vec4 to = b[i];
        switch (bound_[i].property) {
        case ChannelProperty::Rotation:
            // q and -q are the same rotation; flipping one when the dot product is negative keeps
            // the mix from going the long way round. Mixing shortens the quaternion, so it is
            // normalized after.
            if (glm::dot(a[i], to) < 0.0f) to = -to;
            out[i] = glm::normalize(glm::mix(a[i], to, w));
            break;
        case ChannelProperty::Float:
            // Where only one side animates the float, its value is taken whole at any weight: NaN
            // and 3 give 3, while 1 and 3 at w = 0.25 give 1.5. Two NaNs stay NaN, and writeOne
            // skips them.
            out[i] = std::isnan(a[i].x) ? to : std::isnan(to.x) ? a[i] : glm::mix(a[i], to, w);
            break;
        default: out[i] = glm::mix(a[i], to, w); break;
        }
    }
}

} // namespace dusk
