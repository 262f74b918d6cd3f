/*
 * Records the hooks and spoken words of many components in one shared list, so that their order
 * across objects can be compared as plain strings. The other operations leave their effect in
 * public fields, where a test can read what arguments reached them.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/ComponentRegistry.h"

namespace dusk::test {

// A component that writes "<label>.<hook>" into a shared journal for every
// hook it receives, so tests can check the order across objects.
class HookRecorder : public Component {
    DUSK_COMPONENT(HookRecorder)
public:
    // Makes the label and the operations reachable by name.
    static void describe(TypeBuilder<HookRecorder>& t) {
        t.field("label", &HookRecorder::label);
        t.operation("Ping", &HookRecorder::ping);
        t.operation("Say", &HookRecorder::say);
        t.operation("Count", &HookRecorder::count);
        t.operation("Aim", &HookRecorder::aim);
        t.operation("Follow", &HookRecorder::follow);
    }
    // Shared by all recorders and not owned: the test supplies the list and must keep it alive
    // while hooks can still run, destruction included. While null, nothing is recorded.
    static inline std::vector<std::string>* journal = nullptr;

    // Set it before awake runs, or that entry reads "?.awake".
    std::string label = "?";
    int pings = 0;
    int counted = 0;
    glm::vec3 aimed{0.0f};
    Transform* followed = nullptr;

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixed"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDestroy() override { note("destroy"); }
    void ping() { ++pings; }
    void say(const std::string& what) { note("say " + what); }
    void count(int n) { counted += n; }
    void aim(const glm::vec3& at) { aimed = at; }
    void follow(Transform* target) { followed = target; }

private:
    void note(const std::string& hook) {
        if (journal != nullptr) journal->push_back(label + "." + hook);
    }
};

} // namespace dusk::test
