/*
 * Turns a scene name or path into the live scene. load() queues a request, whose file an async
 * call starts parsing on another thread at once, and finishPending() completes requests from the
 * front of that queue; loadFile() goes round it. Both routes end in complete(), which obtains the
 * description, lets activate() build the scene and hand it to the runtime, and writes the outcome
 * into the operation the caller holds.
 */
#include "platform/scene/SceneLoader.h"

#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/scene/GameEvents.h"
#include "platform/base/LoadError.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneObject.h"

namespace dusk {

SceneLoader::~SceneLoader() {
    for (Pending& p : pending_) {
        // A running parse uses this loader and a raw pointer to its operation, so both must
        // outlive it.
        if (p.parsed.valid()) p.parsed.wait();
    }
}

namespace {

// The content an install put beside the executable (bin/../share/duskhouse);
// empty when the executable runs from a build tree.
std::filesystem::path installedContent() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const std::filesystem::path content = (exe.parent_path() / DUSK_INSTALLED_CONTENT).lexically_normal();
    return std::filesystem::is_directory(content / "scenes", ec) ? content : std::filesystem::path();
}

} // namespace

std::filesystem::path SceneLoader::contentRoot() {
    // A variable set to an empty string counts as unset. It is read on each call, while the
    // installed folder below is looked up once.
    if (const char* dir = std::getenv("DUSK_CONTENT_DIR"); dir != nullptr && *dir != '\0') return dir;
    static const std::filesystem::path installed = installedContent();
    return installed.empty() ? std::filesystem::path(DUSK_CONTENT_DIR) : installed;
}

SceneDesc SceneLoader::parse(const std::filesystem::path& file, SceneLoadOperation* progress) const {
    SceneFile reader(runtime_.registry(), runtime_.layers(), contentRoot());
    if (progress != nullptr) {
        reader.setProgress([progress](float f) { progress->setProgress(0.1f + 0.8f * f); });
    }
    return reader.parseFile(file);
}

std::shared_ptr<SceneLoadOperation> SceneLoader::load(std::string_view name, bool async) {
    auto op = std::make_shared<SceneLoadOperation>(std::string(name));
    Pending p{op, contentRoot() / "scenes" / (std::string(name) + ".json"), {}};
    if (async) {
        SceneLoadOperation* raw = op.get();
        p.parsed = std::async(std::launch::async, [this, file = p.file, raw] { return parse(file, raw); });
    }
    pending_.push_back(std::move(p));
    // A synchronous load still takes its place in the queue. Asked for inside a frame, or behind
    // an async load that is not ready, it returns an operation that is not done yet.
    if (!async && !runtime_.inFrame()) finishPending();
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::loadFile(const std::filesystem::path& file) {
    auto op = std::make_shared<SceneLoadOperation>(file.stem().string());
    Pending p{op, file, {}};
    complete(p);
    return op;
}

void SceneLoader::complete(Pending& p) {
    try {
        // get() rethrows here what the worker threw, so a LoadError from either kind of load
        // reaches the same handler.
        SceneDesc desc = p.parsed.valid() ? p.parsed.get() : parse(p.file, p.operation.get());
        activate(p, std::move(desc));
    } catch (const LoadError& e) {
        Log::error(std::string("Scene '") + p.operation->sceneName() + "' refused: " + e.what());
        p.operation->finish(e.what());
    }
}

void SceneLoader::activate(Pending& p, SceneDesc desc) {
    if (desc.name.empty()) desc.name = p.operation->sceneName();
    auto scene = std::make_unique<Scene>(runtime_, desc.name);
    // The new scene is built in full before the swap, so a LoadError thrown here drops it and
    // leaves the active one in place.
    SceneBuilder::buildScene(runtime_, desc, *scene);
    p.operation->setProgress(0.95f);
    runtime_.replaceActiveScene(std::move(scene));
    events::sceneLoaded(runtime_.journal(), runtime_.activeScene().name());
    p.operation->finish({});
}

void SceneLoader::finishPending() {
    // Loads finish in the order they were asked for; a parse still running
    // (or held back by allowSceneActivation) keeps the ones behind it waiting.
    while (!pending_.empty()) {
        Pending& p = pending_.front();
        if (p.parsed.valid()) {
            // A wait of zero only polls, so a slow parse does not stall the caller.
            if (p.parsed.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
            if (!p.operation->allowSceneActivation) {
                p.operation->setProgress(0.9f);
                return;
            }
        }
        // Taken off the queue first: complete() then works on a local, and a load() made meanwhile
        // may grow the vector without touching it.
        Pending taken = std::move(p);
        pending_.erase(pending_.begin());
        complete(taken);
    }
}

} // namespace dusk
