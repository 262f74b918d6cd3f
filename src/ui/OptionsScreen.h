#pragma once

#include "core/OptionsWatch.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk {
class SceneObject;
}
namespace dusk::ui {
class Image;
}

namespace veldrift {

// The controls and options screen over the menus: a page of action
// bindings, a page of comfort and access options, and the brightness page
// ("adjust until the symbol is barely visible"), which opens by itself at
// the first start where `calibrateAtFirstStart` is set (the main menu). The symbol is drawn as dark as the house's darkest
// tones come out at the chosen brightness.
class OptionsScreen : public dusk::Component {
    DUSK_COMPONENT(OptionsScreen)
public:
    static void describe(dusk::TypeBuilder<OptionsScreen>& t);

    void start() override;

    void Open();
    void Close();
    void ShowControls();
    void ShowOptions();
    void ShowBrightness();
    // Ends the brightness page (stored as done, so it does not open again).
    void BrightnessDone();
    void ResetControls();

    bool isOpen() const;

    dusk::Ref<dusk::SceneObject> screenCanvas;
    dusk::Ref<dusk::SceneObject> controlsPage;
    dusk::Ref<dusk::SceneObject> optionsPage;
    dusk::Ref<dusk::SceneObject> brightnessPage;
    dusk::Ref<dusk::ui::Image> symbol;
    float symbolLinear = 0.004f; // the symbol's linear brightness: a tone just above black
    bool calibrateAtFirstStart = false;

private:
    void showPage(dusk::SceneObject* page);
    void showSymbol(float gamma);

    OptionsWatch optionsWatch_;
};

} // namespace veldrift
