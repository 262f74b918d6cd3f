/*
 * Keeps a pose buffer for one bound object and, on each play, samples a clip into it, writes the
 * result out and then fires the events passed.
 */
#include "platform/anim/ClipPlayback.h"

#include "platform/anim/ClipSet.h"
#include "platform/base/Log.h"
#include "platform/scene/OperationCall.h"

namespace dusk {

void ClipPlayback::bind(Transform& root, const ClipSet& clips, Runtime& runtime, std::string_view owner) {
    binding_.bind(root, clips.channels, runtime, owner);
    pose_ = binding_.restPose();
}

// bind must have run with the set that holds this clip, as its tracks index that set's channels in
// pose_. Sampling uses the time mapped by clipTime, while events get the unmapped times.
void ClipPlayback::play(const AnimationClip& clip, double previous, double elapsed, Runtime& runtime,
                        SceneObject& object, std::string_view owner) {
    clip.sample(clip.clipTime(elapsed), pose_.data());
    binding_.writeTracks(clip, pose_.data());
    clip.visitEvents(previous, elapsed, [&](const ClipEvent& e) {
        if (callOnObject(runtime, object, e.operation, e.argument) == 0) {
            Log::warning(std::string(owner) + ": '" + clip.name + "' calls '" + e.operation +
                         "' but no component there takes it");
        }
    });
}

} // namespace dusk
