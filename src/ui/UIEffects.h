#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"

// Timed opacity fades of a UI panel through its group: the black
// full-screen fade and the settings panels. One fade runs at a time; a new
// request stops the running one where it is and starts from its own alpha.
class UIEffects : public dusk::Component {
    DUSK_COMPONENT(UIEffects)
public:
    static void describe(dusk::TypeBuilder<UIEffects>& t);

    static constexpr float kFadeTime = 0.5f;

    void awake() override;
    void start() override;

    void DoFadeIn();
    void DoFadeOut();
    void DoCustomFade(float alphaini, float alphaout, float time, bool quitado);
    void CreaFadeMan();
    void TotalBlack();

    dusk::Ref<dusk::ui::CanvasGroup> canvasGroup; // the panel's group, found when created
    bool desactiva = false;                       // start hidden

private:
    void SubeFade(float alphaStart, float alphaFinish, float time, bool quitado);
};
