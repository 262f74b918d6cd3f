/*
 * Suspends the interaction, waits frame by frame until the on-screen keyboard closes, then hands
 * its text to the callback. The cutscene begun here isn't ended here: the callback has to do that,
 * as both the code lock's and the computer's do.
 */
#include "puzzles/KeyboardEntry.h"

#include "interaction/InteractionManagerScript.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/ScreenKeyboard.h"

dusk::Routine keyboardEntry(dusk::Runtime& runtime, bool showCursor, std::function<void(const std::string&)> entered) {
    if (auto* interaction = veldrift::InteractionManagerScript::Instance()) interaction->BeginCutscene(showCursor);
    auto* keyboard = runtime.service<dusk::ui::ScreenKeyboard>();
    if (keyboard == nullptr) {
        entered("");
        co_return;
    }
    keyboard->open("", {.layout = dusk::ui::KeyboardLayout::Default, .autocorrection = false, .multiline = false,
                        .secure = false, .alert = true});
    while (keyboard->visible()) co_await dusk::WaitFrame{};
    entered(keyboard->text());
}
