/*
 * Finds clips by name and channels by value with linear scans; channels are only appended here, so
 * an index once given to a track stays right.
 */
#include "platform/anim/ClipSet.h"

#include <algorithm>

namespace dusk {

// The pointer goes into the clips vector, so it holds only while the set lives and no clip is
// added.
const AnimationClip* ClipSet::find(std::string_view name) const {
    for (const AnimationClip& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

int ClipSet::channelIndex(const PoseChannel& channel) {
    const auto it = std::find(channels.begin(), channels.end(), channel);
    if (it != channels.end()) return static_cast<int>(it - channels.begin());
    channels.push_back(channel);
    return static_cast<int>(channels.size()) - 1;
}

} // namespace dusk
