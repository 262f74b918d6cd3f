/*
 * Checks the pause menu and its bag page in the running game: who opens and closes them, what that
 * does to the clock and the interaction state, and which journal events it leaves. Most tests call
 * begin() to reach the first day, then work through simulated input, taps on scene paths or direct
 * calls to the manager, and let a few frames pass before they look. The last test plays a script
 * file instead, with a small system hooked into the runtime that notes the creature's position
 * while the menu is up.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlayedGame.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractionManagerScript.h"
#include "interaction/InventoryManagerScript.h"
#include "platform/base/Log.h"
#include "platform/scene/RuntimeSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "ui/VelMenuButton.h"
#include "ui/InventoryItemSlot.h"
#include "ui/InventoryScreen.h"
#include "ui/VeliGameMenu.h"

namespace {

using veldrift::InteractionManagerScript;
using veldrift::InventoryScreen;
using veldrift::VeliGameMenu;
using veldrift::VelMenu;

constexpr const char* kPanel = "/MenuPausa/MenuCanvas/Panel";

// The pause menu of the shipped game scene, once the first day has begun.
class PauseMenuTest : public ::testing::Test {
protected:
    void begin() {
        ASSERT_EQ(played.play(PlayScript::parse(R"([{"press": "INPUT_CLOSE"}, {"until": {"event": "day_started"}, "timeout": 10}])", "t")),
                  PlayScriptRunner::kFinished);
        played.events.clear();
    }
    void frames(int n = 2) {
        for (int i = 0; i < n; ++i) game.runtime().frame(1.0f / 60.0f);
    }
    void pressMenu() {
        // The button is down for exactly one frame and then released, so the next pressMenu()
        // counts as a new press. The frames after the release let the menu finish its change
        // before a test looks at it.
        game.runtime().input().pressButton("Menu");
        frames(1);
        game.runtime().input().releaseButton("Menu");
        frames(2);
    }
    void tap(const std::string& path) {
        ASSERT_TRUE(driver().tap(path)) << path;
        frames(2);
    }
    dusk::ui::UiDriver& driver() {
        // Built on first use, which in these tests falls after begin() has started the UI through
        // play(), and then kept for the rest of the test.
        if (!driver_) driver_.emplace(game.runtime(), *game.runtime().service<dusk::ui::UiEventSystem>());
        return *driver_;
    }
    InteractionManagerScript& manager() { return *InteractionManagerScript::Instance(); }
    VeliGameMenu& menu() { return *game.runtime().findComponent<VeliGameMenu>(); }
    float timeScale() { return game.runtime().time().timeScale(); }
    std::vector<std::string> menuEvents() {
        std::vector<std::string> out;
        for (const auto& e : played.named("menu"))
            out.push_back(e.at("name").get<std::string>() + (e.at("open").get<bool>() ? " open" : " closed"));
        return out;
    }
    // The house object of that name, wherever the set-up placed it.
    static dusk::SceneObject* named(dusk::Transform& under, std::string_view name) {
        // Searches depth first, parent before children, so the first match in child order wins; a
        // name found nowhere under the root gives null.
        if (under.object().name() == name) return &under.object();
        for (int i = 0; i < under.childCount(); ++i) {
            if (dusk::SceneObject* found = named(*under.child(i), name)) return found;
        }
        return nullptr;
    }
    // Puts a scene item into the bag as the store input would.
    void store(std::string_view name) {
        dusk::SceneObject* object = nullptr;
        // A root the scene lacks is skipped, and once /Props has given a match /House is not
        // searched.
        for (const char* root : {"/Props", "/House"}) {
            if (!object && game.runtime().find(root)) object = named(game.runtime().find(root)->transform(), name);
        }
        // A fatal assertion here leaves only store(), before the null object is used; the calling
        // test itself runs on.
        ASSERT_NE(object, nullptr) << name;
        manager().putObjectIntoInventory(object->getComponent<veldrift::InteractableInventoryItemScript>(), false);
    }

    // Members are built in this order and destroyed in reverse. The log capture is therefore
    // running before the game is built, and driver_, which is made from the game's runtime, goes
    // before the game does.
    dusk::LogCapture log;
    PlayedGame played{"pause-menu"};
    Game& game = played.game();
    std::optional<dusk::ui::UiDriver> driver_;
};

TEST_F(PauseMenuTest, TheMenuInputOpensAndClosesThePanelWithTheClockStopped) {
    begin();
    EXPECT_FALSE(log.contains("There is no Menu present")) << "the core made the menu before the interaction manager";
    ASSERT_NE(VelMenu::Instance(), nullptr);

    pressMenu();
    EXPECT_EQ(manager().currentInteractionState, InteractionManagerScript::IN_MENU);
    EXPECT_TRUE(menu().isMenuActive());
    EXPECT_TRUE(game.runtime().find(std::string(kPanel))->activeInHierarchy());
    // The clock is stopped by its scale, not by halting frames: frame() keeps running with the
    // same step, which is how the menu can still answer the second press.
    EXPECT_EQ(timeScale(), 0.0f);

    pressMenu();
    EXPECT_EQ(manager().currentInteractionState, InteractionManagerScript::FREE);
    EXPECT_FALSE(menu().isMenuActive());
    EXPECT_EQ(timeScale(), 1.0f);

    // The panel's own resume button closes it through the manager as well.
    manager().openMenu();
    frames();
    tap(std::string(kPanel) + "/OptionsPage/Close");
    EXPECT_EQ(manager().currentInteractionState, InteractionManagerScript::FREE);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(menuEvents(), (std::vector<std::string>{"pause open", "pause closed", "pause open", "pause closed"}));
}

TEST_F(PauseMenuTest, ClosingAClosedMenuStillHandsPlayBack) {
    begin();
    // Sets up a state other than FREE and a stopped clock with no menu open, so the two checks
    // after deactivateMenu() can pass only if the call restores both even when it has nothing to
    // close.
    manager().BeginCutscene(false);
    game.runtime().time().setTimeScale(0.0f);
    menu().deactivateMenu();
    EXPECT_EQ(manager().currentInteractionState, InteractionManagerScript::FREE);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(menuEvents().empty()) << "nothing was open";
}

TEST_F(PauseMenuTest, AReloadedGameSceneKeepsTheFirstMenu) {
    begin();
    VelMenu* first = VelMenu::Instance();
    ASSERT_TRUE(game.loadScene("escenaDark"));
    frames();
    // The same pointer before and after the load shows that the menu outlives its scene, and the
    // next check that the reloaded scene adds no second one.
    EXPECT_EQ(VelMenu::Instance(), first);
    EXPECT_EQ(game.runtime().findComponent<VeliGameMenu>(), first) << "the scene's own copy is gone";
    EXPECT_TRUE(log.contains("deleting the duplicate"));
    EXPECT_FALSE(log.contains("There is no Menu present"));
    // The first day's events must go before the wait below, which ends at the first day_started it
    // finds.
    played.events.clear();
    // The reloaded house plays its intro again: skip it and wait for the day.
    game.runtime().input().pressButton("Close");
    frames(1);
    game.runtime().input().releaseButton("Close");
    // Gives the day up to 20 s of game time, 1200 frames. Running out is not reported here; the
    // checks after the key press decide.
    for (int i = 0; i < 20 * 60 && played.named("day_started").empty(); ++i) frames(1);
    played.events.clear();
    pressMenu();
    EXPECT_EQ(InteractionManagerScript::Instance()->currentInteractionState, InteractionManagerScript::IN_MENU);
    EXPECT_EQ(menuEvents(), std::vector<std::string>{"pause open"});
}

TEST_F(PauseMenuTest, AStoredLookSpeedBelowTheMinimumIsRepairedAtStart) {
    const struct {
        float stored;
        float after;
    } rows[] = {{0.3f, 5.0f}, {0.5f, 0.5f}, {12.0f, 12.0f}};
    // The minimum itself is allowed, so 0.5 stays. A value under it is not raised to the minimum
    // but replaced: 0.3 becomes 5.0, not 0.5.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        PlayedGame fresh{"pause-menu-look"};
        // Written before play(), because play() loads the scene and the repair happens as the
        // scene starts. Each row needs a game of its own for the same reason.
        fresh.game().settings().setFloat("looksensitivity", row.stored);
        ASSERT_EQ(fresh.play(PlayScript::parse(R"([{"wait": 0.1}])", "t")), PlayScriptRunner::kFinished);
        EXPECT_FLOAT_EQ(fresh.game().settings().getFloat("looksensitivity"), row.after);
    }
}

TEST_F(PauseMenuTest, TheBagPageListsTheBagInItsOrderWithCounts) {
    begin();
    // The key goes in first on purpose: it still ends up in the second slot, so the page follows
    // the bag's order and not the order of picking up. The two bottles share one type and one
    // slot.
    store("RustyKey");
    store("InkBottle");
    store("InkBottle2");
    pressMenu();
    tap(std::string(kPanel) + "/Tabs/BagTab");
    ASSERT_TRUE(menu().inventoryPageShown());
    EXPECT_EQ(menuEvents(), (std::vector<std::string>{"pause open", "inventory open"}));

    const std::string slots = std::string(kPanel) + "/InventoryPage/Slots/";
    EXPECT_EQ(driver().label(slots + "Slot0/ItemName"), "Ink bottle") << "the ink's type sorts before the key's";
    EXPECT_EQ(driver().label(slots + "Slot0/ItemCount"), "x2");
    EXPECT_EQ(driver().label(slots + "Slot1/ItemName"), "Rusty key");
    auto* keyCount = game.runtime().find(slots + "Slot1/ItemCount")->getComponent<dusk::ui::Text>();
    EXPECT_FALSE(keyCount->enabled()) << "a single item shows no count";
    // Two kinds of item fill Slot0 and Slot1, so Slot2 is the first empty one and cannot be
    // chosen.
    EXPECT_FALSE(game.runtime().find(slots + "Slot2")->getComponent<veldrift::InventoryItemSlot>()->interactable);
    const std::string info = std::string(kPanel) + "/InventoryPage/Info/";
    // No slot has been picked, so the info panel shows the first slot from the start.
    EXPECT_EQ(driver().label(info + "ItemTitle"), "Ink bottle");
    EXPECT_NE(driver().label(info + "ItemDescription").find("ink"), std::string::npos);
}

TEST_F(PauseMenuTest, TheBagActionsDropAndHoldTheLitItem) {
    begin();
    store("RustyKey");
    store("InkBottle");
    auto* bag = veldrift::InventoryManagerScript::Instance();
    pressMenu();
    menu().showInventoryPage();
    frames();
    const std::string page = std::string(kPanel) + "/InventoryPage/";
    auto* screen = game.runtime().find(page)->getComponent<InventoryScreen>();
    // Looks the button up by name on each call, so a test reads its present state and not one kept
    // from before the list changed.
    auto button = [&](const char* name) {
        return game.runtime().find(page + "Actions/" + name)->getComponent<veldrift::VelMenuButton>();
    };
    EXPECT_FALSE(button("ConsumeButton")->interactable) << "nothing in this house can be used up";

    // The first slot (the ink) is lit; dropping it puts the bottle back in the house.
    ASSERT_EQ(screen->currentIndex(), 0);
    tap(page + "Actions/DropButton");
    EXPECT_EQ(bag->inventoryQuantity(veldrift::InventoryManagerScript::Tinta), 0);
    EXPECT_TRUE(game.runtime().find("/Props/InkBottle") == nullptr) << "it left the storage point";
    // The emptied ink entry leaves the list, and the key is now the only one.
    ASSERT_EQ(screen->listed().size(), 1u);

    // The pad or the arrow keys light the key's slot; Enter goes to its first action.
    auto* ui = game.runtime().service<dusk::ui::UiEventSystem>();
    ui->navigate(dusk::ui::MoveDirection::Right);
    ui->navigate(dusk::ui::MoveDirection::Left);
    frames();
    // Two submits are needed. The first, on a slot, only moves the selection to the hold button,
    // as the check below confirms; the second presses it.
    ui->submit();
    frames();
    EXPECT_EQ(ui->selected(), button("HoldButton"));
    ui->submit();
    frames();
    EXPECT_EQ(bag->inventoryQuantity(veldrift::InventoryManagerScript::KeyOxido), 0);
    EXPECT_EQ(manager().getHeldObjectType(), veldrift::BaseInteraccion::INVENTORY) << "the key is in the hand";
    EXPECT_EQ(manager().currentInteractionState, InteractionManagerScript::FREE) << "holding closes the menu";
    EXPECT_EQ(timeScale(), 1.0f);
    // The inventory page reports its closing before the pause menu around it does.
    EXPECT_EQ(menuEvents(), (std::vector<std::string>{"pause open", "inventory open", "inventory closed", "pause closed"}));
}

TEST_F(PauseMenuTest, AStackOfMoreThanOneOffersNoSingleUnit) {
    begin();
    store("InkBottle");
    store("InkBottle2");
    manager().openMenu();
    menu().showInventoryPage();
    frames();
    const std::string actions = std::string(kPanel) + "/InventoryPage/Actions/";
    // Both bottles count as one stack of two, and with a quantity above one the hold and drop
    // buttons are switched off.
    for (const char* name : {"HoldButton", "DropButton"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(game.runtime().find(actions + name)->getComponent<veldrift::VelMenuButton>()->interactable);
    }
}

} // namespace

namespace {

// Where the creature stands at the start of every frame while the pause
// menu is up (the frame that opens it still moves it).
struct CreatureWatch : dusk::RuntimeSystem {
    explicit CreatureWatch(dusk::Runtime& runtime) : runtime(runtime) {}
    void pollInput() override {
        // Both are looked up again on each frame, and frames in which either is absent add no
        // position.
        auto* menu = runtime.findComponent<veldrift::VeliGameMenu>();
        dusk::SceneObject* creature = runtime.find("/Ghoul");
        if (menu != nullptr && menu->isMenuActive() && creature != nullptr) seen.push_back(creature->transform().position());
    }
    dusk::Runtime& runtime;
    std::vector<glm::vec3> seen;
};

// The shipped pause script: three seconds in the menu in the middle of a day.
TEST(PauseScriptTest, NothingInTheHouseMovesWhileThePauseMenuIsOpen) {
    PlayedGame played{"pause-script"};
    CreatureWatch watch{played.game().runtime()};
    // Added before play(), so the watch is in place from the script's first frame.
    played.game().runtime().addSystem(&watch);
    ASSERT_EQ(played.play(PlayedGame::script("pause.json")), PlayScriptRunner::kFinished);
    played.game().runtime().removeSystem(&watch);

    // Three seconds at 60 frames a second give about 180 positions. The lower bound also keeps the
    // next loop from passing on an empty list, where it would compare nothing.
    ASSERT_GT(watch.seen.size(), 100u) << "three seconds of frames with the menu up";
    for (const glm::vec3& p : watch.seen) ASSERT_EQ(p, watch.seen.front()) << "the creature stood still";
    const auto menus = played.named("menu");
    ASSERT_EQ(menus.size(), 2u);
    // The events carry a frame number and a game time. The frame number goes on during the pause
    // while the time does not, so the opening and the closing share one "t".
    EXPECT_EQ(menus[0].at("t"), menus[1].at("t")) << "the game clock stood still";
    for (const auto& e : played.events) {
        // Both comparisons are strict, so events in the very frame that opens or closes the menu
        // are allowed.
        if (e.at("frame") > menus[0].at("frame") && e.at("frame") < menus[1].at("frame")) {
            ADD_FAILURE() << "something happened in the pause: " << e.dump();
        }
    }
    // Without this, a creature that never did anything all day would pass the standstill check
    // above.
    EXPECT_FALSE(played.named("creature_state").empty()) << "the creature was about its round";
}

} // namespace
