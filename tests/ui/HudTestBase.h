/*
 * Gives UI tests a complete runtime without a window: types are registered, texts are loaded from
 * the game's content, and helpers build small element trees below a given transform. A test builds
 * its elements, changes the record or a component, calls frame() and reads the result. The runtime
 * holds references to members of the fixture, so their declaration order and the clearing in the
 * destructor matter.
 */
#pragma once

#include "platform/base/Localization.h"
#include "platform/base/Log.h"
#include "platform/base/SettingsStore.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "ui/HudComponents.h"
#include "ui/UIHint.h"
#include "interaction/VelHUDData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace veldrift::test {

// A runtime with the UI and HUD types, the game's English texts, and
// helpers to build the HUD's elements; frames step by 1/60 s.
class HudTest : public ::testing::Test {
protected:
    HudTest() {
        registerUiComponents(registry);
        registerHudComponents(registry);
        loc.setLanguage("English");
        runtime.setLocalization(&loc);
    }
    // loc is declared after the runtime and so is destroyed before it; clearing it here keeps the
    // runtime from holding a dead pointer.
    ~HudTest() override { runtime.setLocalization(nullptr); }

    // Runs count fixed steps, so 30 frames are half a second however fast the test runs.
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) runtime.frame(1.0f / 60.0f);
    }

    dusk::SceneObject* element(dusk::Transform& parent, std::string name) {
        dusk::SceneObject* o = runtime.createObject(std::move(name), &parent);
        o->addComponent<dusk::ui::RectTransform>();
        return o;
    }
    dusk::ui::Image* image(dusk::Transform& parent, std::string name) {
        return element(parent, std::move(name))->addComponent<dusk::ui::Image>();
    }
    dusk::ui::Text* text(dusk::Transform& parent, std::string name) {
        return element(parent, std::move(name))->addComponent<dusk::ui::Text>();
    }
    // The text and icon children are added before UIHint. Only the icon is linked here; hintText
    // is not set by this helper.
    UIHint* hint(dusk::Transform& parent, std::string name) {
        dusk::SceneObject* o = element(parent, std::move(name));
        text(o->transform(), "HintText");
        dusk::ui::Image* icon = image(o->transform(), "Icon");
        UIHint* h = o->addComponent<UIHint>();
        h->myIcons = dusk::Ref<dusk::ui::Image>(icon);
        return h;
    }
    // What a hint shows: its text while icon and text are drawn, "" otherwise.
    static std::string shown(const UIHint& h) {
        return h.hintText && h.hintText->enabled() && h.myIcons->enabled() ? h.hintText->text() : "";
    }

    // The process id keeps parallel runs apart. The folder is not emptied, so tests in one process
    // share it.
    static std::filesystem::path tempFolder() {
        auto dir = std::filesystem::path(std::getenv("DUSK_TEST_TMP") ? std::getenv("DUSK_TEST_TMP") : "/tmp") /
                   ("hud-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }

    // Members are built in this order and destroyed in reverse: the log captures from before the
    // runtime exists until after it is gone, the registry outlives the runtime that refers to it,
    // and settings exist before loc takes them.
    dusk::LogCapture log;
    dusk::ComponentRegistry registry;
    dusk::Runtime runtime{registry};
    dusk::SettingsStore settings{tempFolder() / "settings.json"};
    dusk::Localization loc{std::filesystem::path(DUSK_CONTENT_DIR) / "text", settings};
    VelHUDData record;
};

} // namespace veldrift::test
