#include <gtest/gtest.h>

#include "Game.h"
#include "ScenarioOptions.h"
#include "core/CamController.h"
#include "game/GestorCasa.h"
#include "core/DraggingZone.h"
#include "core/VeliPlayer.h"
#include "platform/scene/Runtime.h"

namespace {

// The game scene's camera: wired to the player's eyes by the core, and
// turned by drags on the HUD's look surface once the view is handed over.
TEST(CameraScenarioTest, TheGameCameraFollowsTheEyesAndTurnsWithTheLookSurface) {
    Game game(scenarioOptions("camera-scenario"));
    ASSERT_TRUE(game.loadScene("escenaDark"));
    dusk::Runtime& runtime = game.runtime();
    veldrift::CamController* cam = veldrift::CamController::Instance();
    ASSERT_NE(cam, nullptr);
    ASSERT_NE(cam->Shake.get(), nullptr);
    ASSERT_NE(cam->camPickup.get(), nullptr);
    ASSERT_NE(cam->ragDoll.get(), nullptr);
    ASSERT_NE(cam->cub1.get(), nullptr);
    EXPECT_TRUE(cam->ragDoll->isKinematic());
    EXPECT_FALSE(cam->cub1->enabled());
    EXPECT_EQ(cam->eyesPosition.get(), veldrift::VeliPlayer::Instance()->Eyes.get());

    GestorCasa::Instance()->OnFinishIntro();
    cam->setEnabled(true);  // what the day's start does
    cam->canLook = true;
    auto* zone = dynamic_cast<DraggingZone*>(runtime.findComponent("DraggingZone"));
    ASSERT_NE(zone, nullptr);
    runtime.frame(1.0f / 60.0f);
    dusk::ui::PointerEvent drag;
    zone->onBeginDrag(drag);
    drag.delta = {2.0f, 0.0f};
    for (int i = 0; i < 60; ++i) {
        zone->onDrag(drag);
        runtime.frame(1.0f / 60.0f);
    }
    zone->onEndDrag(drag);
    EXPECT_NEAR(glm::distance(cam->transform().position(), cam->eyesPosition->position()), 0.0f, 1e-4f);
    EXPECT_GT(cam->desiredX, 10.0f);
    EXPECT_NEAR(veldrift::VeliPlayer::Instance()->transform().eulerAngles().y, cam->desiredX, 1e-2f);
}

} // namespace
