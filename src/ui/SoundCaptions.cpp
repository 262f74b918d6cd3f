/*
 * Turns the sound starts reported by the audio manager into caption lines that fade out. awake()
 * collects the usable lines, start() registers this object as the observer, soundStarted() fills
 * or refreshes a line, and update() ages the lines and frees them. The age ties these together:
 * negative means free, otherwise it is the seconds since the sound last started. No lines are
 * added after awake(), so their number limits how many captions show at once.
 */
#include "ui/SoundCaptions.h"

#include "platform/audio/AudioManager.h"
#include "platform/base/Localization.h"
#include "platform/base/Log.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace veldrift {

void SoundCaptions::describe(dusk::TypeBuilder<SoundCaptions>& t) {
    t.field("showSeconds", &SoundCaptions::showSeconds).field("fadeSeconds", &SoundCaptions::fadeSeconds);
}

void SoundCaptions::awake() {
    for (int i = 0; i < transform().childCount(); ++i) {
        const dusk::Transform* child = transform().child(i);
        if (child->object().name() != "Line") continue;
        Line line;
        line.group = dusk::Ref<dusk::ui::CanvasGroup>(child->object().getComponent<dusk::ui::CanvasGroup>());
        const dusk::Transform* text = child->find("Text");
        if (text != nullptr) line.text = dusk::Ref<dusk::ui::Text>(text->object().getComponent<dusk::ui::Text>());
        if (!line.group || !line.text) {
            dusk::Log::error("SoundCaptions:: a 'Line' needs a CanvasGroup and a child 'Text' with a Text");
            // An incomplete line is left out, so the other methods use group and text without
            // testing them.
            continue;
        }
        line.group->setAlpha(0.0f);
        lines_.push_back(std::move(line));
    }
}

void SoundCaptions::start() {
    optionsWatch_.start(runtime(), [this](const AccessOptions& options) { captionsOn_ = options.captions; });
    if (dusk::AudioManager* audio = runtime().service<dusk::AudioManager>()) audio->setStartObserver(this);
}

void SoundCaptions::onDestroy() {
    // The manager must not go on notifying a destroyed observer.
    if (dusk::AudioManager* audio = runtime().service<dusk::AudioManager>()) audio->setStartObserver(nullptr);
}

void SoundCaptions::soundStarted(const dusk::SoundGroup& sound, bool spatial, glm::vec3 position) {
    // The test for no lines also protects lineFor(), which dereferences the result of max_element.
    if (sound.caption.empty() || lines_.empty() || !captionsOn_) return;
    const dusk::AudioManager* audio = runtime().service<dusk::AudioManager>();
    const CaptionDirection direction =
        audio != nullptr ? captionDirection(audio->listener(), spatial, position) : CaptionDirection::Around;
    Line& line = lineFor(sound.caption, direction);
    // The text and the journal entry are written only when the line's content changes. A repeated
    // sound from the same side just restarts the clock below.
    if (line.age < 0.0f || line.term != sound.caption || line.direction != direction) {
        line.term = sound.caption;
        line.direction = direction;
        line.text->setText(wording(sound.caption, direction));
        dusk::events::caption(runtime().journal(), sound.caption, captionDirectionName(direction));
    }
    line.age = 0.0f;
    line.group->setAlpha(1.0f);
}

// Prefers a shown line with the same sound and direction, then a free line, then the oldest one.
// With three other captions aged 1.2, 2.8 and 0.4 seconds, the second is replaced.
SoundCaptions::Line& SoundCaptions::lineFor(const std::string& term, CaptionDirection direction) {
    for (Line& line : lines_) {
        if (line.age >= 0.0f && line.term == term && line.direction == direction) return line;
    }
    for (Line& line : lines_) {
        if (line.age < 0.0f) return line;
    }
    return *std::max_element(lines_.begin(), lines_.end(),
                             [](const Line& a, const Line& b) { return a.age < b.age; });
}

std::string SoundCaptions::wording(const std::string& term, CaptionDirection direction) const {
    const dusk::Localization* loc = runtime().localization();
    const std::string text = loc != nullptr ? loc->translate(term) : term;
    switch (direction) {
        case CaptionDirection::Left: return "\u2190 " + text;
        case CaptionDirection::Right: return text + " \u2192";
        case CaptionDirection::Front: return "\u2191 " + text;
        case CaptionDirection::Behind: return "\u2193 " + text;
        default: return text;
    }
}

void SoundCaptions::update() {
    // Unscaled time keeps captions ageing at their normal rate when the game's time scale changes.
    const float dt = runtime().time().unscaledDeltaTime();
    for (Line& line : lines_) {
        if (line.age < 0.0f) continue;
        line.age += dt;
        // With the default times, age 3.3 gives fade 0.4 and alpha 0.6, and age 3.75 frees the
        // line. Until age 3 the fade is not positive and the alpha stays at 1. The 0.01 minimum
        // avoids dividing by zero.
        const float fade = (line.age - showSeconds) / std::max(fadeSeconds, 0.01f);
        if (fade >= 1.0f) {
            line.age = -1.0f;
            line.group->setAlpha(0.0f);
        } else if (fade > 0.0f) {
            line.group->setAlpha(1.0f - fade);
        }
    }
}

std::vector<std::string> SoundCaptions::shownLines() const {
    std::vector<std::string> shown;
    for (const Line& line : lines_) shown.push_back(line.age >= 0.0f ? line.text->text() : std::string());
    return shown;
}

} // namespace veldrift
