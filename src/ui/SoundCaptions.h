#pragma once

#include "core/OptionsWatch.h"
#include "platform/audio/SoundStartObserver.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "ui/CaptionDirection.h"

#include <string>
#include <vector>

namespace dusk::ui {
class CanvasGroup;
class Text;
} // namespace dusk::ui

namespace veldrift {

// Captions of the sounds that matter (the creature's steps and scream, a
// door, glass, a thrown object landing): each names its sound by term with
// an arrow toward where it came from, and fades after a few seconds. The
// lines are the children "Line" of the object (each with a CanvasGroup and a
// Text below it), placed low on the screen so they never cover the reticle.
// A sound already captioned from the same side refreshes its line.
class SoundCaptions : public dusk::Component, public dusk::SoundStartObserver {
    DUSK_COMPONENT(SoundCaptions)
public:
    static void describe(dusk::TypeBuilder<SoundCaptions>& t);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void soundStarted(const dusk::SoundGroup& sound, bool spatial, glm::vec3 position) override;

    float showSeconds = 3.0f; // fully shown
    float fadeSeconds = 0.75f;

    // Read by tests: the text of each line ("" when it is not shown).
    std::vector<std::string> shownLines() const;

private:
    struct Line {
        dusk::Ref<dusk::ui::CanvasGroup> group;
        dusk::Ref<dusk::ui::Text> text;
        std::string term;
        CaptionDirection direction = CaptionDirection::Around;
        float age = -1.0f; // < 0: not shown
    };
    Line& lineFor(const std::string& term, CaptionDirection direction);
    std::string wording(const std::string& term, CaptionDirection direction) const;

    std::vector<Line> lines_;
    OptionsWatch optionsWatch_;
    bool captionsOn_ = false;
};

} // namespace veldrift
