#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/ValueEvent.h"

#include <string>
#include <vector>

namespace dusk::ui {

class Text;

// A choice among options: the caption shows the chosen one; a click or
// submit opens a list of all of them over the canvas, a tap on one chooses
// it (onValueChanged tells its index) and a tap outside closes the list.
// With localizeOptions the options are terms, shown in the current language.
class Dropdown : public Selectable {
    DUSK_COMPONENT_OF(Dropdown, Selectable)
public:
    static void describe(TypeBuilder<Dropdown>& t);

    std::vector<std::string> options;
    bool localizeOptions = false;
    Ref<Text> captionText;
    float itemHeight = 48.0f;
    ValueEvent<int> onValueChanged;

    int value() const { return value_; }
    void setValue(int v);
    void setValueWithoutNotify(int v);
    std::string optionText(int index) const;

    bool isExpanded() const { return static_cast<bool>(list_); }
    void show();
    void hide();

    void awake() override;
    void onDisable() override;
    void onPointerClick(const PointerEvent&) override;
    void onSubmit() override;

private:
    int clampIndex(int v) const;
    void refreshCaption();
    void choose(int index);

    int value_ = 0;
    Ref<SceneObject> list_;
};

} // namespace dusk::ui
