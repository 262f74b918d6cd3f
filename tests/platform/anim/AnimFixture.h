/*
 * Gives animation tests a small figure, a runtime to advance it and a component that records what
 * the animation calls. A test makes the figure, steps frames and then reads the recorded calls or
 * the bone transforms.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/AnimComponents.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"

namespace dusk::test {

// Takes the calls the example clips, controller and timeline make, in order.
class AnimReceiver : public Component {
    DUSK_COMPONENT(AnimReceiver)
public:
    // Clips, controller and timeline reach these methods by the names given here, so a renamed
    // entry would no longer be found by them.
    static void describe(TypeBuilder<AnimReceiver>& t) {
        t.operation("Paso", &AnimReceiver::Paso)
            .operation("WaveDone", &AnimReceiver::WaveDone)
            .operation("PickPose", &AnimReceiver::PickPose)
            .operation("Cue", &AnimReceiver::Cue)
            .operation("Glow", &AnimReceiver::Glow);
    }
    void Paso(int foot) { calls.push_back("Paso " + std::to_string(foot)); }
    void WaveDone() { calls.push_back("WaveDone"); }
    // The enter callback of the "Poses" machine: picks the pose before the entry is chosen.
    void PickPose() {
        calls.push_back("PickPose");
        if (Animator* a = getComponent<Animator>()) a->SetInteger("poseID", poseToPick);
    }
    void Cue(const std::string& what) { calls.push_back("Cue " + what); }
    // Keeps just the latest value and adds nothing to calls, so count() cannot see it; glow stays
    // at -1 until the first call.
    void Glow(float value) { glow = value; }

    int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    std::vector<std::string> calls;
    int poseToPick = 0;
    float glow = -1.0f;
};

// A runtime with the animation system on the real content folder, and the
// example figure: Figure / Body / { ArmL, Head }.
class AnimFixture : public ::testing::Test {
protected:
    AnimFixture() {
        registerAnimComponents(registry);
        registry.add<AnimReceiver>();
    }

    // Bone names and nesting matter: bone() and the look-at setting find them by paths such as
    // "Body/Head".
    SceneObject* makeFigure(const std::string& name) {
        SceneObject* figure = runtime.createObject(name);
        SceneObject* body = runtime.createObject("Body", &figure->transform());
        runtime.createObject("ArmL", &body->transform())->transform().setLocalPosition({-0.3f, 0.4f, 0.0f});
        runtime.createObject("Head", &body->transform())->transform().setLocalPosition({0.0f, 0.6f, 0.0f});
        figure->addComponent<AnimReceiver>();
        return figure;
    }

    // The bones exist before the Animator is added and given its controller.
    Animator* makeAnimated(const std::string& name = "Figure") {
        SceneObject* figure = makeFigure(name);
        auto* animator = figure->addComponent<Animator>();
        animator->setController(system.assets().controller("anim/figure.controller.json"));
        return animator;
    }

    // Both helpers dereference without a check, so the component or path must exist.
    static AnimReceiver& receiver(Component& c) { return *c.getComponent<AnimReceiver>(); }
    static Transform& bone(Component& c, const char* path) { return *c.transform().find(path); }
    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) runtime.frame(dt);
    }

    // The order of these members counts: each is built from the one before, and they are destroyed
    // in reverse.
    ComponentRegistry registry;
    Runtime runtime{registry};
    AnimationSystem system{runtime, DUSK_CONTENT_DIR};
};

} // namespace dusk::test
