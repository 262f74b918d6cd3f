#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "Game.h"
#include "core/CamController.h"
#include "game/GestorCasa.h"
#include "core/VeliPlayer.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

// Walks the player through the test house the way a player does: stand
// somewhere, look at a thing, press a button. `advance(n)` runs n frames
// (headless, or in the window for pictures).
class HouseVisit {
public:
    HouseVisit(Game& game, std::function<void(int)> advance) : game_(game), advance_(std::move(advance)) {}

    // What the game manager does when the day starts: play is handed over.
    void startDay() {
        advance_(5);
        GestorCasa::Instance()->OnFinishIntro();
        veldrift::InteractionManagerScript::Instance()->EndCutscene(false);
        veldrift::CamController::Instance()->setEnabled(true);
        veldrift::CamController::Instance()->canLook = true;
    }

    // Stands the player at a spot on the floor and turns the view onto a point.
    void standAndLook(const glm::vec3& feet, const glm::vec3& target) {
        veldrift::VeliPlayer::Instance()->transform().setPosition(feet + glm::vec3(0.0f, 0.95f, 0.0f));
        advance_(3);
        // The eyes sit off the body's axis and swing with the turn: aim again
        // from where the first turn left them.
        lookAt(target);
        advance_(20);
        lookAt(target);
        advance_(40);
    }

    // Turns the view onto a point from where the eyes are now.
    static void lookAt(const glm::vec3& target) {
        const glm::vec3 d = target - veldrift::VeliPlayer::Instance()->Eyes->position();
        veldrift::CamController* cam = veldrift::CamController::Instance();
        cam->desiredX = glm::degrees(std::atan2(d.x, d.z));
        cam->desiredY = glm::degrees(std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)));
    }

    // Pressed in one frame, acted on in the next.
    void press(const char* button) {
        game_.runtime().input().pressButton(button);
        advance_(1);
        game_.runtime().input().releaseButton(button);
        advance_(2);
    }

private:
    Game& game_;
    std::function<void(int)> advance_;
};
