/*
 * Loads clip, controller and timeline files through three caches that work alike. A miss reads the
 * JSON below the content root, builds the asset and only then stores it, so a reader that throws
 * leaves the cache as it was. Controllers and timelines fetch their clip sets through clips(),
 * which lets them share one set per clip file.
 */
#include "platform/anim/AnimAssets.h"

#include "platform/anim/ClipFile.h"
#include "platform/base/ContentJson.h"
#include "platform/anim/ControllerFile.h"
#include "platform/anim/TimelineFile.h"

namespace dusk {

AnimAssets::AnimAssets(const ComponentRegistry& registry, std::filesystem::path contentRoot)
    : registry_(registry), root_(std::move(contentRoot)) {}

std::shared_ptr<const ClipSet> AnimAssets::clips(const std::string& file) {
    // The key is the path text as given, so two spellings of one path load two sets.
    if (auto it = clips_.find(file); it != clips_.end()) return it->second;
    auto set = ClipFile::read(readContentJson(root_ / file, file), file, registry_);
    clips_.emplace(file, set);
    return set;
}

std::shared_ptr<const AnimatorController> AnimAssets::controller(const std::string& file) {
    if (auto it = controllers_.find(file); it != controllers_.end()) return it->second;
    auto controller = ControllerFile::read(readContentJson(root_ / file, file), file,
                                           [this](const std::string& f) { return clips(f); });
    controllers_.emplace(file, controller);
    return controller;
}

std::shared_ptr<const Timeline> AnimAssets::timeline(const std::string& file) {
    if (auto it = timelines_.find(file); it != timelines_.end()) return it->second;
    auto timeline = TimelineFile::read(readContentJson(root_ / file, file), file,
                                       [this](const std::string& f) { return clips(f); }, registry_);
    timelines_.emplace(file, timeline);
    return timeline;
}

} // namespace dusk
