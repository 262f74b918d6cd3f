#pragma once

#include <string>

namespace dusk {

enum class ChannelProperty { Position, Rotation, Scale, Float };

// One animated value of an object tree: a transform property of the object
// at `path` (relative to the animated object, "" for itself), or a float
// handed every pose step to `operation` of its `component`.
struct PoseChannel {
    std::string path;
    ChannelProperty property = ChannelProperty::Position;
    std::string component;
    std::string operation;

    bool operator==(const PoseChannel&) const = default;
};

} // namespace dusk
