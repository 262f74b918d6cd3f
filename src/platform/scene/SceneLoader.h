#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ObjectDesc.h"

namespace dusk {

class Runtime;
class SceneLoadOperation;

// Loads scenes by name from content/scenes/<name>.json. The file is read
// and checked (on a worker thread for async loads), then built and swapped
// in on the main thread between frames. A scene that fails to load is
// refused whole and the current one stays.
class SceneLoader {
public:
    explicit SceneLoader(Runtime& runtime) : runtime_(runtime) {}
    ~SceneLoader();

    std::shared_ptr<SceneLoadOperation> load(std::string_view name, bool async);
    // Loads a file outside the scene folder at once (tools and tests).
    std::shared_ptr<SceneLoadOperation> loadFile(const std::filesystem::path& file);
    // Called by the runtime after each frame.
    void finishPending();

    // The content folder: $DUSK_CONTENT_DIR when set, else the installed
    // content beside the executable, else the source tree's (development).
    static std::filesystem::path contentRoot();

private:
    struct Pending {
        std::shared_ptr<SceneLoadOperation> operation;
        std::filesystem::path file;
        std::future<SceneDesc> parsed;  // async loads only
    };

    SceneDesc parse(const std::filesystem::path& file, SceneLoadOperation* progress) const;
    void activate(Pending& pending, SceneDesc desc);
    void complete(Pending& pending);

    Runtime& runtime_;
    std::vector<Pending> pending_;
};

} // namespace dusk
