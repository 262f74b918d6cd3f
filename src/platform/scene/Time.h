#pragma once

namespace dusk {

// The frame clock the game reads: scaled and unscaled frame time, the time
// since the scene loaded, the global time scale and the frame counter.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // A long stall (debugger, loading) is not caught up beyond this.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    // Inside a fixed step this is the fixed step's length, as the physics
    // step code expects.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime() : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double fixedTime() const { return fixedTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double timeSinceLevelLoad() const { return time_ - levelLoadTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    int frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Driven by the runtime's frame loop.
    void beginFrame(float unscaledDelta);
    // True while another fixed step is owed; advances the fixed clock.
    bool nextFixedStep();
    void endFixedSteps() { inFixedStep_ = false; }
    void markLevelLoaded() { levelLoadTime_ = time_; }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    double levelLoadTime_ = 0.0;
    float timeScale_ = 1.0f;
    int frameCount_ = 0;
    bool inFixedStep_ = false;
};

} // namespace dusk
