/*
 * Keeps one arrow pad across scenes and shows its two values in a debug text. The arrow operations
 * write horizontal and vertical; update locks the cursor and rewrites the text when a value
 * differs from the one last shown.
 */
#include "core/MyTouchControls.h"

#include <sstream>

#include "platform/scene/Runtime.h"
#include "platform/ui/Text.h"
#include "platform/window/Application.h"

void MyTouchControls::describe(dusk::TypeBuilder<MyTouchControls>& t) {
    t.field("debugText", &MyTouchControls::debugText)
        .field("horizontal", &MyTouchControls::horizontal)
        .field("vertical", &MyTouchControls::vertical)
        .operation("leftArrowDown", &MyTouchControls::leftArrowDown)
        .operation("rightArrowDown", &MyTouchControls::rightArrowDown)
        .operation("leftArrowUp", &MyTouchControls::leftArrowUp)
        .operation("rightArrowUp", &MyTouchControls::rightArrowUp)
        .operation("upArrowDown", &MyTouchControls::upArrowDown)
        .operation("downArrowDown", &MyTouchControls::downArrowDown)
        .operation("upArrowUp", &MyTouchControls::upArrowUp)
        .operation("downArrowUp", &MyTouchControls::downArrowUp);
}

void MyTouchControls::awake() {
    // A duplicate leaves here, so only the copy that claimed the instance is kept across loads.
    if (!claimInstance(this, "MyTouchControls:: Duplicate instance of MyTouchControls, deleting second one.")) return;
    runtime().dontDestroyOnLoad(&object());
}

void MyTouchControls::update() {
    if (auto* app = runtime().service<dusk::Application>()) {
        app->cursorLocked = true;
        app->cursorVisible = false;
    }
    // NaN equals nothing, itself included, so the first update with a text writes it even at 0,0.
    // Without a text the shown values stay as they were.
    if (!debugText || (shownHorizontal_ == horizontal && shownVertical_ == vertical)) return;
    shownHorizontal_ = horizontal;
    shownVertical_ = vertical;
    std::ostringstream text;
    text << "Arrows(" << horizontal << "," << vertical << ")";
    debugText->setText(text.str());
}
