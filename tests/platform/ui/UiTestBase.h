#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/fixture/DemoCanvas.h"

#include <gtest/gtest.h>

namespace dusk::ui::test {

// A runtime with the UI event system installed on a 1280 x 720 screen and
// a driver to tap its elements; frames step by 1/60 s.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        registerUiComponents(registry);
        ui.install();
        ui.setScreen({1280, 720});
    }
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) runtime.frame(1.0f / 60.0f);
    }

    ComponentRegistry registry;
    Runtime runtime{registry};
    UiEventSystem ui{runtime};
    UiDriver driver{runtime, ui};
};

} // namespace dusk::ui::test
