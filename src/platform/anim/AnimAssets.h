#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipSet.h"
#include "platform/anim/Timeline.h"

namespace dusk {

class ComponentRegistry;

// The animation content loaded so far, by file (relative to the content
// folder), shared by every player that names the same file. A file that
// cannot be used throws a LoadError naming it and the place; it is not kept,
// so every use of it reports the problem.
class AnimAssets {
public:
    AnimAssets(const ComponentRegistry& registry, std::filesystem::path contentRoot);

    std::shared_ptr<const ClipSet> clips(const std::string& file);
    std::shared_ptr<const AnimatorController> controller(const std::string& file);
    std::shared_ptr<const Timeline> timeline(const std::string& file);

    template <class T>
    std::shared_ptr<const T> load(const std::string& file);

private:
    const ComponentRegistry& registry_;
    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<const ClipSet>, std::less<>> clips_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
    std::map<std::string, std::shared_ptr<const Timeline>, std::less<>> timelines_;
};

template <>
inline std::shared_ptr<const ClipSet> AnimAssets::load<ClipSet>(const std::string& file) { return clips(file); }
template <>
inline std::shared_ptr<const AnimatorController> AnimAssets::load<AnimatorController>(const std::string& file) {
    return controller(file);
}
template <>
inline std::shared_ptr<const Timeline> AnimAssets::load<Timeline>(const std::string& file) { return timeline(file); }

} // namespace dusk
