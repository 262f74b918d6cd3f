/*
 * Builds the keyboard's UI out of ordinary scene objects and shows the typed text in it. The
 * constructor makes a canvas with a backdrop, a panel, a text field and rows of buttons, whose
 * clicks call straight into the ScreenKeyboard. Nothing flows back by itself: refresh() must be
 * called repeatedly to copy the text into the field and blink the caret. The key layout is read
 * once, while building, so another layout needs a new panel.
 */
#include "platform/ui/ScreenKeyboardPanel.h"

#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenKeyboard.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

namespace dusk::ui {

namespace {

constexpr float kKeyWidth = 96.0f, kKeyHeight = 58.0f, kGap = 8.0f;
// Must hold the field and keys stacked: 16 + 64 for the field at the top and 16 + 322 for five
// rows at the bottom make 418.
constexpr float kPanelHeight = 420.0f;
const glm::vec4 kKeyColour{0.22f, 0.22f, 0.25f, 1.0f};
const glm::vec4 kActionColour{0.36f, 0.3f, 0.2f, 1.0f};

RectTransform* addRect(SceneObject* o, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 pos,
                       glm::vec2 size) {
    auto* r = o->addComponent<RectTransform>();
    r->setAnchors(anchorMin, anchorMax);
    r->pivot = pivot;
    r->anchoredPosition = pos;
    r->sizeDelta = size;
    return r;
}

Image* addPanelImage(SceneObject* o, glm::vec4 colour, float border) {
    auto* image = o->addComponent<Image>();
    image->picture = Picture::Panel;
    image->type = ImageType::Sliced;
    image->sliceBorder = border;
    image->colour = colour;
    return image;
}

Text* addLabel(Runtime& rt, Transform& parent, std::string_view text, float size, TextAlign align) {
    SceneObject* o = rt.createObject("Label", &parent);
    auto* r = addRect(o, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Replaces the zero offsets just set, leaving 12 units free at the left and right of the
    // stretched label.
    r->setOffsets({12, 0}, {-12, 0});
    auto* t = o->addComponent<Text>();
    t->setText(text);
    t->fontSize = size;
    t->alignment = align;
    t->wrap = false;
    return t;
}

} // namespace

// session_ records which opening of the keyboard this panel was built for.
ScreenKeyboardPanel::ScreenKeyboardPanel(Runtime& runtime, ScreenKeyboard& keyboard)
    : runtime_(runtime), keyboard_(keyboard), session_(keyboard.session()) {
    SceneObject* root = runtime_.createObject("ScreenKeyboard");
    root_ = Ref<SceneObject>(root);
    // A high sorting order, meant to put this canvas above the others.
    root->addComponent<Canvas>()->sortingOrder = 1000;

    SceneObject* backdrop = runtime_.createObject("Backdrop", &root->transform());
    addRect(backdrop, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // With no picture set, Image draws a plain rectangle, here a translucent black one.
    backdrop->addComponent<Image>()->colour = {0.0f, 0.0f, 0.0f, 0.55f};

    SceneObject* panel = runtime_.createObject("Panel", &root->transform());
    // Stretched across the bottom edge with a fixed height; the pivot at the bottom makes it grow
    // upwards. Only the panel follows the safe area, so the backdrop still covers the whole
    // canvas.
    auto* panelRect = addRect(panel, {0, 0}, {1, 0}, {0.5f, 0.0f}, {0, 0}, {0, kPanelHeight});
    panelRect->followSafeArea = true;
    addPanelImage(panel, {0.08f, 0.08f, 0.1f, 0.97f}, 18.0f);

    SceneObject* field = runtime_.createObject("Field", &panel->transform());
    // Ten keys and nine gaps, 10 * 96 + 9 * 8 = 1032 units, the same width as the key block below.
    addRect(field, {0.5f, 1}, {0.5f, 1}, {0.5f, 1.0f}, {0, -16}, {10 * kKeyWidth + 9 * kGap, 64});
    addPanelImage(field, {0.85f, 0.83f, 0.78f, 1.0f}, 12.0f);
    field_ = Ref<Text>(addLabel(runtime_, field->transform(), "", 32.0f, TextAlign::MiddleLeft));
    field_->colour = {0.08f, 0.08f, 0.1f, 1.0f};

    SceneObject* keys = runtime_.createObject("Keys", &panel->transform());
    addRect(keys, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.0f}, {0, 16}, {10 * kKeyWidth + 9 * kGap, 5 * kKeyHeight + 4 * kGap});
    buildRows(keys->transform());
    // Fills the field at once, so the starting text is there before the owner's first refresh.
    refresh();
}

ScreenKeyboardPanel::~ScreenKeyboardPanel() {
    // The objects belong to the runtime, not to this panel, and the root may be gone already,
    // hence the check through the reference.
    if (SceneObject* root = root_.get()) runtime_.destroy(root);
}

template <class Press>
void ScreenKeyboardPanel::addKey(Transform& row, std::string_view name, std::string_view label, float x, float width,
                                 Press press) {
    SceneObject* key = runtime_.createObject(std::string(name), &row);
    addRect(key, {0, 0}, {0, 0}, {0, 0}, {x, 0}, {width, kKeyHeight});
    // Labels longer than one character mark action keys such as "Del", which get their own colour
    // and smaller text.
    const bool action = label.size() > 1;
    Image* image = addPanelImage(key, action ? kActionColour : kKeyColour, 10.0f);
    auto* button = key->addComponent<Button>();
    button->targetGraphic = Ref<Graphic>(image);
    button->highlightedColour = {1.5f, 1.5f, 1.5f, 1.0f};
    button->pressedColour = {2.0f, 2.0f, 2.0f, 1.0f};
    button->selectedColour = {1.3f, 1.3f, 1.3f, 1.0f};
    button->onClick.addListener(press);
    addLabel(runtime_, key->transform(), label, action ? 24.0f : 30.0f, TextAlign::MiddleCenter);
}

void ScreenKeyboardPanel::buildRows(Transform& keys) {
    // The listeners capture the keyboard itself and not this panel, so the keyboard must outlive
    // the buttons.
    ScreenKeyboard& kb = keyboard_;
    const float full = 10 * kKeyWidth + 9 * kGap;
    auto row = [&](int index) {
        SceneObject* r = runtime_.createObject("Row" + std::to_string(index), &keys);
        // Rows hang from the top of the key block, y up, so row 2 sits at -(58 + 8) * 2 = -132.
        addRect(r, {0, 1}, {1, 1}, {0.5f, 1.0f}, {0, -(kKeyHeight + kGap) * static_cast<float>(index)},
                {0, kKeyHeight});
        return &r->transform();
    };
    auto typedKeys = [&](Transform& r, std::string_view chars, float x) {
        for (char c : chars) {
            // An owned copy, because the listener keeps it by value and uses it long after this
            // loop.
            const std::string s(1, c);
            addKey(r, "Key_" + s, s, x, kKeyWidth, [&kb, s] { kb.type(s); });
            x += kKeyWidth + kGap;
        }
    };
    auto centred = [&](std::size_t count) {
        // Each key is counted with a gap, so the one after the last key is added back: three keys
        // give (1032 - 312 + 8) / 2 = 364, and ten give 0.
        return (full - static_cast<float>(count) * (kKeyWidth + kGap) + kGap) * 0.5f;
    };
    int next = 0;
    if (kb.options().layout == KeyboardLayout::NumberPad) {
        for (std::string_view digits : {"123", "456", "789"}) {
            typedKeys(*row(next++), digits, centred(3));
        }
        // The fourth row puts 0 between delete and OK, in line with the digit columns above.
        Transform& last = *row(next++);
        const float x = centred(3);
        addKey(last, "Backspace", "Del", x, kKeyWidth, [&kb] { kb.backspace(); });
        typedKeys(last, "0", x + kKeyWidth + kGap);
        addKey(last, "Done", "OK", x + 2 * (kKeyWidth + kGap), kKeyWidth, [&kb] { kb.enter(); });
    } else {
        Transform* last = nullptr;
        for (std::string_view chars : {"1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm"}) {
            last = row(next++);
            typedKeys(*last, chars, centred(chars.size()));
        }
        // Follows the seven letters of the last row: it starts at 156 + 728 = 884 and is 144 wide,
        // ending at 1028, just inside the 1032 of the block.
        addKey(*last, "Backspace", "Del", centred(7) + 7 * (kKeyWidth + kGap), kKeyWidth * 1.5f,
               [&kb] { kb.backspace(); });
    }
    // The fifth and last row in both layouts, which is what the block's height allows for.
    Transform& bottom = *row(next);
    addKey(bottom, "Cancel", "Cancel", 0, kKeyWidth * 2, [&kb] { kb.cancel(); });
    if (kb.options().layout != KeyboardLayout::NumberPad) {
        // Takes what the two double-width keys and two gaps leave: 1032 - 384 - 16 = 632, from 200
        // to 832, with OK starting at 840.
        addKey(bottom, "Space", "Space", kKeyWidth * 2 + kGap, full - 4 * kKeyWidth - 2 * kGap,
               [&kb] { kb.type(" "); });
        addKey(bottom, "Done", "OK", full - kKeyWidth * 2, kKeyWidth * 2, [&kb] { kb.enter(); });
    }
}

void ScreenKeyboardPanel::refresh() {
    Text* field = field_.get();
    if (field == nullptr) return;
    std::string shown = keyboard_.options().secure ? std::string(keyboard_.text().size(), '*') : keyboard_.text();
    // The caret shows for the first half of each second, on the unscaled clock so that time
    // scaling does not alter the blink.
    const bool caretOn = std::fmod(runtime_.time().unscaledTime(), 1.0) < 0.5;
    // A space stands in for the hidden caret, so the string keeps its length as it blinks.
    shown += caretOn ? "|" : " ";
    // Sets the text only on a change, so most calls leave the Text component alone.
    if (shown != field->text()) field->setText(shown);
}

} // namespace dusk::ui
