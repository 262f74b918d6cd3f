/*
 * Takes a cup through picking up, putting back and falling, and checks which events, sounds and
 * creature noises follow. The cup's events write notes, its sounds are counted by name, and noise
 * arrives at a probe on the Enemy object. Each test loads its own scene first, and the cup and its
 * body are fetched again with every load.
 */
#include "InteractionFixture.h"

#include "interaction/InteractablePickupScript.h"
#include "platform/physics/Rigidbody.h"

namespace veldrift::test {
namespace {

class PickupTest : public InteractionFixture {
protected:
    // The cup is kinematic at first, so it hangs in the air until release(). The floor's top is at
    // 0.1 and the cup's underside at 0.3, which leaves a fall of 0.2. Layer 18 is the noisy floor,
    // 19 the quiet one.
    void loadCup(const std::string& pickupRepeat, int floorLayer = 18) {
        load(R"({ "name": "Enemy", "components": [ { "type": "GestorIAProbe" } ] },
            { "name": "Floor", "layer": )" +
             std::to_string(floorLayer) + R"(, "components": [ { "type": "BoxCollider", "fields": { "size": [10, 0.2, 10] } } ] },
            { "name": "Cup", "position": [0, 0.4, 0], "components": [
                { "type": "SphereCollider", "fields": { "radius": 0.1 } }, { "type": "Rigidbody", "fields": { "isKinematic": true } },
                { "type": "InteractablePickupScript", "fields": { "pickupSounds": "Grab", "putBackSounds": "Place",
                  "impactSounds": "Thud", "pickupRepeatMode": ")" +
             pickupRepeat + R"(", "OnPickupEvent": )" + note("picked") + R"(, "OnPutBackEvent": )" + note("placed") +
             R"(, "OnDropEvent": )" + note("dropped") + R"( } } ] })");
        cup = get<InteractablePickupScript>("/Cup");
        body = cup->rigidbody();
    }
    // Lets the cup fall onto the floor.
    void release() {
        body->setKinematic(false);
        cup->drop();
        step(40);
    }
    const std::vector<std::string>& noises() { return get<GestorIAProbe>("/Enemy")->noises; }

    InteractablePickupScript* cup = nullptr;
    dusk::Rigidbody* body = nullptr;
};

TEST_F(PickupTest, PickupEventsFireOnceInOnetimeModeAndEveryTimeInRepeatMode) {
    for (const char* mode : {"ONETIME", "REPEAT"}) {
        loadCup(mode);
        for (int i = 0; i < 2; ++i) {
            cup->doPickupPutdown(false);  // into the hand
            EXPECT_TRUE(cup->pickedUp);
            cup->doPickupPutdown(false);  // out of it, silently, for a toss
            EXPECT_FALSE(cup->pickedUp);
        }
        // Notes start afresh with each load, so REPEAT expects 2 and not 3.
        const int expected = std::string(mode) == "REPEAT" ? 2 : 1;
        EXPECT_EQ(static_cast<int>(std::count(notes().begin(), notes().end(), "picked")), expected) << mode;
    }
    // Play counts run on across both loads: two pick-ups in two modes make 4, so the sound ignores
    // the repeat mode.
    EXPECT_EQ(plays("Grab"), 4);
}

TEST_F(PickupTest, PuttingBackFreezesTheObjectUntilItsNextFrameThenRestoresItsRestingState) {
    loadCup("ONETIME");
    step();
    body->setKinematic(false);
    cup->doPickupPutdown(false);
    // The same call toggles between taking and releasing; true on the way out makes it a put-back,
    // with event and sound.
    cup->doPickupPutdown(true);
    EXPECT_EQ(notes(), (std::vector<std::string>{"picked", "placed"}));
    EXPECT_EQ(plays("Place"), 1);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity());
    EXPECT_EQ(cup->object().layer(), 0);
    EXPECT_TRUE(log.contains("entregado"));
    step();
    EXPECT_FALSE(cup->beingPutBack);
    EXPECT_FALSE(body->isKinematic());  // esKinematic is false
    // Only the kinematic state comes back after the frame; gravity stays off.
    EXPECT_FALSE(body->useGravity());
}

TEST_F(PickupTest, ALandingOnANoisySurfaceAfterTheFirstSecondSoundsTwiceAndCallsTheCreature) {
    loadCup("ONETIME");
    step(55);  // past the one-second silence
    release();
    // The quiet floor in the next test gives one thud, so the second belongs to the noise.
    EXPECT_EQ(plays("Thud"), 2);
    EXPECT_EQ(noises(), std::vector<std::string>{"/Cup"});
    EXPECT_TRUE(log.contains("Me han tirado"));
    EXPECT_EQ(notes(), std::vector<std::string>{"dropped"});
}

TEST_F(PickupTest, ALandingInTheFirstSecondIsSilentAndAQuietSurfaceMakesNoNoise) {
    loadCup("ONETIME");
    release();
    EXPECT_EQ(plays("Thud"), 0);
    EXPECT_TRUE(noises().empty());

    loadCup("ONETIME", 19);
    step(55);
    release();
    EXPECT_EQ(plays("Thud"), 1);
    EXPECT_TRUE(noises().empty());
}

} // namespace
} // namespace veldrift::test
