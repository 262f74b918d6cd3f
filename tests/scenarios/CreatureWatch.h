#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Game.h"
#include "ai/StateController.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

// Follows the test house's creature: where it is, whether it has landed on
// a network, and frames until something happens. `advance(n)` runs n frames.
class CreatureWatch {
public:
    static constexpr int kFps = 60;

    CreatureWatch(Game& game, std::function<void(int)> advance) : game_(game), advance_(std::move(advance)) {}

    // After the scene is loaded: the creature found.
    void begin() {
        creature = game_.runtime().find("/Ghoul")->getComponent<StateController>();
        agent = creature->agent.get();
    }

    // Frames until `done` holds, at most `seconds` of play; whether it did.
    bool playUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * kFps); ++i) {
            if (done()) return true;
            advance_(1);
        }
        return done();
    }
    glm::vec3 at() const { return creature->transform().position(); }
    // Landed and walking on: a jump's cinema state is over.
    bool landed() const { return creature->currentState != creature->StCinema && !creature->navegandoLink; }
    bool onCeiling() const { return creature->invertido && agent->network() == dusk::NavNetwork::Ceiling && landed(); }
    bool onFloor() const { return !creature->invertido && agent->network() == dusk::NavNetwork::Floor && landed(); }
    // Halfway through a jump across a link.
    bool midJump() const { return !agent->enabled() && creature->elapsedTime >= 0.5f * creature->timeDown; }

    StateController* creature = nullptr;
    dusk::NavMeshAgent* agent = nullptr;

private:
    Game& game_;
    std::function<void(int)> advance_;
};
