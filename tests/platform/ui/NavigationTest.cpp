/*
 * Moves the selection around a grid of six buttons with keys, direct navigation calls and a
 * pointer. The buttons write each select and deselect into a shared journal, and their click
 * listeners append the button's name to a string, so both the order of events and the clicked
 * button can be checked. The expected targets follow from the grid's spacing, so changing
 * positions in the constructor changes the results.
 */
#include "UiTestBase.h"

#include "platform/ui/Button.h"

#include <string>
#include <vector>

namespace dusk::ui::test {
namespace {

// Notes selections so the select / deselect order can be checked.
class NotingButton : public Button {
    DUSK_COMPONENT_OF(NotingButton, Button)
public:
    static void describe(TypeBuilder<NotingButton>&) {}
    // Shared by all buttons of this type and dereferenced without a check, so it must point at a
    // live list before any selection changes. The fixture sets it before it builds the buttons.
    static inline std::vector<std::string>* journal = nullptr;
    void onSelect() override { journal->push_back("select " + object().name()); }
    void onDeselect() override { journal->push_back("deselect " + object().name()); }
};

// Three columns, two rows of buttons, A..C on top and D..F below.
class NavigationTest : public UiTest {
protected:
    NavigationTest() {
        NotingButton::journal = &journal;
        SceneObject* c = fixture::canvas(runtime, "Menu", 0);
        const char* names = "ABCDEF";
        for (int i = 0; i < 6; ++i) {
            // Listeners run long after the loop, so each captures its own copy of the name.
            const std::string name(1, names[i]);
            SceneObject* b = fixture::element(runtime, &c->transform(), name, {0, 1}, {0, 1}, {0, 1},
                                              {100 + 220 * (i % 3), -100 - 120 * (i / 3)}, {200, 80});
            auto* button = b->addComponent<NotingButton>();
            button->onClick.addListener([this, name] { clicked += name; });
        }
        frame();
    }
    ~NavigationTest() override { NotingButton::journal = nullptr; }
    // The frame after the press lets the key be seen as down, and the one after the release lets
    // the same key count as a new press next time.
    void key(KeyCode k) {
        runtime.input().pressKey(k);
        frame();
        runtime.input().releaseKey(k);
        frame();
    }
    std::string selected() const { return ui.selected() != nullptr ? ui.selected()->object().name() : "-"; }
    Button* button(const char* name) { return runtime.find(std::string("/Menu/") + name)->getComponent<Button>(); }

    std::vector<std::string> journal;
    std::string clicked;
};

TEST_F(NavigationTest, ArrowKeysMoveBetweenButtonsAndEnterClicks) {
    // With nothing selected, Down does not move; it only picks a starting control.
    key(KeyCode::Down);
    EXPECT_EQ(selected(), "A") << "the first move picks a control";
    struct Step {
        KeyCode key;
        const char* expected;
    };
    // The path runs along the top to C, stays there, goes down to F, left to E and up to B, where
    // a further Up has no target.
    const Step steps[] = {{KeyCode::Right, "B"}, {KeyCode::Right, "C"}, {KeyCode::Right, "C"}, // nothing further
                          {KeyCode::Down, "F"},  {KeyCode::Left, "E"},  {KeyCode::Up, "B"},
                          {KeyCode::Up, "B"}};
    for (const Step& s : steps) {
        key(s.key);
        EXPECT_EQ(selected(), s.expected);
    }
    key(KeyCode::Return);
    EXPECT_EQ(clicked, "B");
    EXPECT_EQ(journal.front(), "select A");
    // The old control is told before the new one.
    EXPECT_EQ(journal[1], "deselect A");
    EXPECT_EQ(journal[2], "select B");
}

TEST_F(NavigationTest, DisabledButtonsAreSkippedAndExplicitLinksWin) {
    button("A")->select();
    button("B")->interactable = false;
    key(KeyCode::Right);
    // C is 440 units away along the same row, while E is 220 across and 120 down, about 251 away,
    // so E wins despite the lower row.
    EXPECT_EQ(selected(), "E") << "the nearest enabled control to the right";
    button("E")->navigation = NavigationMode::Explicit;
    // C is not straight above E, so only the explicit link leads there.
    button("E")->selectOnUp = Ref<Selectable>(button("C"));
    key(KeyCode::Up);
    EXPECT_EQ(selected(), "C");
    // A pad drives the same moves and submits.
    ui.navigate(MoveDirection::Down);
    ui.submit();
    frame();
    EXPECT_EQ(clicked, "F");
    // A tap on empty space drops the selection.
    ui.feedPointer(0, {1200, 700}, PointerPhase::Down);
    ui.feedPointer(0, {1200, 700}, PointerPhase::Up);
    frame();
    EXPECT_EQ(selected(), "-");
}

} // namespace
} // namespace dusk::ui::test
