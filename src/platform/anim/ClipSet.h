#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/PoseChannel.h"

namespace dusk {

// The clips of one content file and the channels they animate, shared by
// every player of the file.
class ClipSet {
public:
    std::string file;
    std::vector<PoseChannel> channels;
    std::vector<AnimationClip> clips;

    const AnimationClip* find(std::string_view name) const;
    // The channel's index, added when new.
    int channelIndex(const PoseChannel& channel);
};

} // namespace dusk
