#pragma once

#include <atomic>
#include <string>

namespace dusk {

// The progress and outcome of one scene load.
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& sceneName() const { return sceneName_; }
    // 0..0.9 while the file is read and checked, 1 once the scene is live.
    float progress() const { return progress_.load(); }
    bool isDone() const { return done_; }
    bool succeeded() const { return done_ && error_.empty(); }
    const std::string& error() const { return error_; }

    // While false, an async load waits at 0.9 with the scene parsed.
    bool allowSceneActivation = true;

    void setProgress(float p) { progress_.store(p); }
    void finish(std::string error) {
        error_ = std::move(error);
        if (error_.empty()) progress_.store(1.0f);
        done_ = true;
    }

private:
    std::string sceneName_;
    std::atomic<float> progress_{0.0f};
    bool done_ = false;
    std::string error_;
};

} // namespace dusk
