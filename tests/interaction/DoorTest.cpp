/*
 * Plays doors, a drawer, a wardrobe and the window jump in JSON scenes run by fixed frames, and
 * checks angles, positions, flags, prompts, sounds and journal events at chosen moments. A test
 * loads its scene, fetches pointers to the components, calls a method and then runs the clock to
 * just before or just after a change is due. The journal listener set in the constructor gathers
 * events for the whole test, so the tests that loop over several scenes clear the list between
 * them. Component pointers are fetched again after each load.
 */
#include "InteractionFixture.h"

#include "core/VeliPlayer.h"
#include "interaction/AnimaSalto.h"
#include "interaction/GestorVentana.h"
#include "interaction/Puerta.h"
#include "interaction/PuertaArmario.h"
#include "interaction/TomaCajon.h"
#include "interaction/VelInteraccionActivar.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Journal.h"

// Doors, drawers and the kitchen window's jump, in small scenes with a player.
namespace veldrift::test {
namespace {

class DoorTest : public InteractionFixture {
protected:
    DoorTest() {
        // The scene texts name VeliPlayer as a type, so it has to be in the registry before the
        // first load.
        registry.add<VeliPlayer>();
        runtime.journal().listen([this](const dusk::Journal::Event& e) { events.push_back(e); });
    }

    // A door at the origin facing +z, and the player at `player`.
    void loadDoor(const glm::vec3& player, const std::string& puerta = "") {
        // The box's centre lies half its width from the origin (0.45 of 0.9), which puts the
        // object's origin on the hinge edge. The `puerta` text lands inside the fields after
        // waitInterval, so it must begin with a comma.
        load(player_(player) + R"(, { "name": "Door", "tag": "Puerta", "components": [
            { "type": "BoxCollider", "fields": { "size": [0.9, 2, 0.05], "center": [0.45, 1, 0] } },
            { "type": "VelInteraccionActivar", "fields": { "eventFireType": "EVERYTIME",
                "ActivationEvent": [ { "target": ".", "component": "Puerta", "operation": "Interact" } ] } },
            { "type": "Puerta", "fields": { "waitInterval": 2 )" + puerta + R"( } } ] })");
        // Fetched before the first frame, because the door ends up under a pivot (the HazSonido
        // test finds it at /DoorPivot/Door) and "/Door" would then no longer name it.
        door = get<Puerta>("/Door");
        step();
    }
    static std::string player_(const glm::vec3& at) {
        return R"({ "name": "Player", "position": [)" + std::to_string(at.x) + "," + std::to_string(at.y) + "," +
               std::to_string(at.z) + R"(], "components": [ { "type": "VeliPlayer" } ] })";
    }
    // The hinge's yaw, -180..180.
    float yaw() const { return CheckAngle(door->doorPivot->eulerAngles().y); }
    // Folds an angle from 0..360 so that left and right turns compare by sign: 270 becomes -90,
    // while 180 stays 180.
    static float CheckAngle(float a) { return a > 180.0f ? a - 360.0f : a; }
    // Rounds to the nearest whole frame. Without the added half, a quotient that falls just under
    // an integer would lose a frame: 0.76 s must be 38 frames, not 37.
    void seconds(float s) { step(static_cast<int>(s / kFrame + 0.5f)); }
    // Reduces the journal to its door events in the order they came, as "Door open" or "Door
    // shut", so one comparison checks both their order and that there are no extra ones.
    std::vector<std::string> doorEvents() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.at("event") == "door") out.push_back(e.at("name").get<std::string>() + (e.at("open") ? " open" : " shut"));
        return out;
    }

    Puerta* door = nullptr;
    std::vector<nlohmann::json> events;
};

TEST_F(DoorTest, APlayerOnEitherSideSwingsTheDoorAwayAndTheNextUseClosesIt) {
    // The door faces +z, so a player at z -1.5 stands behind it and gets -90, and one at z 1.5
    // gets +90: the leaf swings away from either.
    const struct {
        const char* side;
        glm::vec3 player;
        float openYaw;
    } cases[] = {{"behind", {0.4f, 0, -1.5f}, -90.0f}, {"in front", {0.4f, 0, 1.5f}, 90.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        events.clear();
        loadDoor(c.player);
        VelInteraccionActivar* prompt = door->msgDoor.get();
        door->Interact();
        seconds(0.4f);
        // isClosed turns false when the swing ends, not when it starts, so half way through it
        // still reads true.
        EXPECT_TRUE(door->isClosed) << "still swinging";
        EXPECT_FALSE(door->MiBox->enabled()) << "no collider while it swings";
        // The swing is linear in time, so the expected yaw is the elapsed share of kQuietSwing.
        // The 3 degrees leave room for the frame in which it starts.
        EXPECT_NEAR(yaw(), c.openYaw * 0.4f / Puerta::kQuietSwing, 3.0f);
        door->Interact();  // a use while it opens changes nothing
        seconds(0.4f);
        EXPECT_FALSE(door->isClosed);
        EXPECT_TRUE(door->MiBox->enabled());
        EXPECT_NEAR(yaw(), c.openYaw, 0.01f);
        EXPECT_EQ(prompt->interactionString, "Close");
        // The door has turned: the far side is where its back now faces,
        // but the next use closes it whatever.
        door->Interact();
        seconds(0.8f);
        EXPECT_TRUE(door->isClosed);
        EXPECT_FALSE(door->isActive);
        EXPECT_NEAR(yaw(), 0.0f, 0.01f);
        EXPECT_EQ(prompt->interactionString, "Open");
        // Three uses give two events, since the one made during the swing is dropped and not
        // queued.
        EXPECT_EQ(doorEvents(), (std::vector<std::string>{"Door open", "Door shut"}));
    }
}

TEST_F(DoorTest, TheCreatureForcedDoorAndTheCloseAgainWait) {
    loadDoor({0.4f, 0, 1.5f}, R"(, "forceRotada": true)");
    auto* creature = runtime.createObject("Creature");
    // By the side rule this place would give +90, as it did for the player in front, so a yaw of
    // -90 can come only from forceRotada.
    creature->transform().setPosition({0.4f, 0, 1.5f});
    door->closeAgain = true;
    door->Interact(&creature->transform());
    seconds(0.76f);
    EXPECT_NEAR(yaw(), -90.0f, 0.01f) << "forced the negative way though it stands in front";
    door->Interact(&creature->transform());  // this form never closes
    // The wait of 2 s starts when the swing is done. With the 0.76 s above this reaches 2.66 s,
    // just short of the close; the next 0.2 s pass it.
    seconds(1.9f);
    EXPECT_FALSE(door->isClosed) << "open for waitInterval";
    seconds(0.2f);
    EXPECT_TRUE(door->isActive) << "closing";
    seconds(0.8f);
    EXPECT_TRUE(door->isClosed);
    EXPECT_NEAR(yaw(), 0.0f, 0.01f);

    // Shut by hand before the wait ends, the door is not shut a second time.
    events.clear();
    door->Interact(&creature->transform());
    seconds(1.0f);
    door->DoorPlayer();
    // Longer than the 2 s wait and a swing together, so a timer left over from the opening would
    // have had time to fire and add events.
    seconds(3.0f);
    EXPECT_EQ(doorEvents(), (std::vector<std::string>{"Door open", "Door shut"}));
}

TEST_F(DoorTest, HazSonidoSendsTheCreatureOnlyWhileTheDoorIsOpen) {
    load(player_({0, 0, 2}) + R"(, { "name": "Gestor", "components": [ { "type": "GestorIAProbe" } ] },
        { "name": "Door", "components": [ { "type": "Puerta", "fields": { "puntoVisita": "Heard" } } ],
          "children": [ { "name": "Heard" } ] })");
    door = get<Puerta>("/Door");
    step();
    door->HazSonido();
    EXPECT_TRUE(get<GestorIAProbe>("/Gestor")->noises.empty());
    door->DoorPlayer();
    seconds(0.8f);
    door->HazSonido();
    // The path runs through DoorPivot, which shows that the visiting point hangs on the door and
    // turns with it.
    EXPECT_EQ(get<GestorIAProbe>("/Gestor")->noises, std::vector<std::string>{"/DoorPivot/Door/Heard"});
}

TEST_F(DoorTest, AnAutomaticDrawerSlidesOutRestsAndSlidesBackIgnoringUses) {
    // The destino values are offsets from the drawer's own place: 1 + 0.3 gives the open x of 1.3.
    // Sliding out plays the sound named in cierraCajon and shows the term in cerrar; sliding back
    // uses the other two.
    load(R"({ "name": "Desk", "children": [ { "name": "Drawer", "position": [1, 0.5, 0], "components": [
        { "type": "BoxCollider", "fields": { "size": [0.4, 0.1, 0.4] } },
        { "type": "VelInteraccionActivar" },
        { "type": "TomaCajon", "fields": { "destinoX": 0.3, "destinoY": 0, "destinoZ": 0, "automatico": true,
            "seconWait": 2, "abrir": "useLock", "cerrar": "closeLock", "abreCajon": "Shut", "cierraCajon": "Open" } } ] } ] })");
    auto* drawer = get<TomaCajon>("/Desk/Drawer");
    auto* prompt = get<VelInteraccionActivar>("/Desk/Drawer");
    step();
    const auto x = [&] { return drawer->transform().localPosition().x; };
    drawer->AbreCajon();
    EXPECT_EQ(plays("Open"), 1);
    EXPECT_EQ(prompt->interactionString, "Close the lock");
    seconds(0.3f);
    EXPECT_NEAR(x(), 1.15f, 0.02f) << "half way";
    seconds(0.4f);
    EXPECT_FLOAT_EQ(x(), 1.3f);
    EXPECT_TRUE(drawer->abierto);
    drawer->AbreCajon();  // ignored while it rests open
    // The slide takes about 0.6 s and the rest 2 s, so the return is due near 2.6 s. The clock
    // stands at 2.5 s here and at 2.8 s after the next run.
    seconds(1.8f);
    EXPECT_FLOAT_EQ(x(), 1.3f);
    EXPECT_EQ(plays("Shut"), 0);
    seconds(0.3f);
    EXPECT_EQ(plays("Shut"), 1) << "the rest is over: back it goes";
    EXPECT_EQ(prompt->interactionString, "Open the lock");
    seconds(0.7f);
    EXPECT_FLOAT_EQ(x(), 1.0f);
    EXPECT_FALSE(drawer->abierto);
    EXPECT_FALSE(drawer->ocupado);
}

TEST_F(DoorTest, AWardrobeDoorTurnsInASecondAndIgnoresARequestMeanwhile) {
    // The parent is turned by 30 degrees so that local and world yaw differ: an end at 100 in
    // world space would read as 70 locally and fail.
    load(R"({ "name": "Wardrobe", "rotation": [0, 30, 0], "children": [ { "name": "Door", "layer": 16,
        "components": [ { "type": "PuertaArmario", "fields": { "endRotation": 100 } } ] } ] })");
    auto* wardrobe = get<PuertaArmario>("/Wardrobe/Door");
    step();
    wardrobe->Abrir();
    seconds(0.5f);
    // The door leaves its layer 16 for 0 while it turns and gets it back at the end.
    EXPECT_EQ(wardrobe->object().layer(), 0);
    wardrobe->Close();  // ignored: still turning
    seconds(0.6f);
    EXPECT_EQ(wardrobe->object().layer(), 16);
    EXPECT_NEAR(wardrobe->transform().localEulerAngles().y, 100.0f, 2.5f) << "in the parent's space";
    wardrobe->Close();
    seconds(1.1f);
    // A yaw a little below zero reads as almost 360, so it is folded before the comparison. The
    // tolerance is a bit more than one frame's turn of 2 degrees.
    EXPECT_NEAR(CheckAngle(wardrobe->transform().localEulerAngles().y), 0.0f, 2.5f);
}

// The kitchen window's jump is taken from the strictly nearer side; a tie
// jumps from the second side, which leaves the player out of the kitchen.
TEST_F(DoorTest, TheWindowJumpIsTakenFromTheNearerSideAndATieTakesTheSecond) {
    // The sides stand at z 2 and -2. From 1.5 the distances are 0.5 and 3.5, so side 1 wins; from
    // 0 both are 2; from -0.5 they are 2.5 and 1.5.
    const struct {
        const char* where;
        float z;
        bool enCocina;
        glm::vec3 landed;
    } cases[] = {
        {"nearer side 1", 1.5f, true, {0, 1, -3}},
        {"tie", 0.0f, false, {0, 1, 3}},
        {"nearer side 2", -0.5f, false, {0, 1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        events.clear();
        load(player_({0, 1, c.z}) + R"(, { "name": "Camera", "components": [ { "type": "AnimaSalto", "fields": {
                "posIniCocina": "/P/Cam1", "posEndCocina": "/P/Land1", "posIniCocina2": "/P/Cam2", "posEndCocina2": "/P/Land2" } } ] },
            { "name": "P", "children": [ { "name": "Side1", "position": [0, 1, 2] }, { "name": "Side2", "position": [0, 1, -2] },
                { "name": "Cam1", "position": [0, 1.6, 2] }, { "name": "Land1", "position": [0, 1, -3] },
                { "name": "Cam2", "position": [0, 1.6, -2] }, { "name": "Land2", "position": [0, 1, 3] } ] },
            { "name": "Window", "components": [ { "type": "GestorVentana", "fields": {
                "punto1": "/P/Side1", "punto2": "/P/Side2", "animVd": "/Camera" } } ] })");
        auto* player = get<VeliPlayer>("/Player");
        // Starts from the opposite value, so the check below passes only if Ventana writes the
        // flag.
        player->enCocina = !c.enCocina;
        get<GestorVentana>("/Window")->Ventana();
        EXPECT_EQ(player->enCocina, c.enCocina);
        // No frame has run since the call: the player is moved at once, while the camera needs
        // time to follow.
        EXPECT_EQ(player->transform().position(), c.landed);
        std::vector<std::string> escapes;
        for (const auto& e : events)
            if (e.at("event") == "window_escape") escapes.push_back(e.at("window"));
        EXPECT_EQ(escapes, std::vector<std::string>{"vtnCocina"});
        // The camera glides to the start of the jump.
        const glm::vec3 start = c.enCocina ? glm::vec3{0, 1.6f, 2} : glm::vec3{0, 1.6f, -2};
        seconds(1.3f);
        EXPECT_LT(glm::distance(runtime.find("/Camera")->transform().position(), start), 1e-4f);
    }
}

} // namespace
} // namespace veldrift::test
