#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiNode.h"
#include "platform/ui/UiScreen.h"

#include <glm/vec2.hpp>

#include <array>
#include <string_view>
#include <vector>


namespace dusk::ui {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// The root of a screen layer. It covers the whole screen; its elements are
// laid out in canvas units, which are screen pixels divided by the scale
// factor: either a constant, or the factor that fits the reference
// resolution, between matching the width (0) and the height (1). Canvases
// draw in sorting order (higher on top); a disabled canvas neither draws nor
// takes pointers.
class Canvas : public Component {
    DUSK_COMPONENT(Canvas)
public:
    static void describe(TypeBuilder<Canvas>& t);

    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1.0f; // for ConstantPixelSize

    void onEnable() override;
    void onDisable() override;

    // Lays every active element out for the screen and rebuilds the node list.
    void layout(const UiScreen& screen);
    const std::vector<UiNode>& nodes() const { return nodes_; }

    float scale() const { return scale_; }
    int layoutStamp() const { return layoutStamp_; }
    glm::vec2 size() const { return size_; } // in canvas units
    glm::vec2 screenToCanvas(glm::vec2 screenPx) const { return {screenPx.x / scale_, (screenHeight_ - screenPx.y) / scale_}; }
    glm::vec2 canvasToScreen(glm::vec2 p) const { return {p.x * scale_, screenHeight_ - p.y * scale_}; }

private:
    struct Frame {
        glm::vec2 origin{0.0f}; // bottom-left corner in canvas units
        glm::vec2 scale{1.0f};  // accumulated transform scale
        glm::vec2 size{0.0f};   // own size before scale
    };
    void layoutChildren(const Transform& parent, const Frame& frame, int parentIndex, const UiNode& inherited);
    Frame place(RectTransform& rect, const Frame& parent);
    UiNode applyGroup(RectTransform& rect, const UiNode& inherited) const;

    std::vector<UiNode> nodes_;
    float scale_ = 1.0f;
    int layoutStamp_ = 0;
    float screenHeight_ = 0.0f;
    glm::vec2 size_{0.0f};
    Frame safe_;
};

} // namespace dusk::ui

namespace dusk {
template <>
struct EnumTraits<ui::CanvasScaleMode> {
    static constexpr std::array<std::string_view, 2> names{"ConstantPixelSize", "ScaleWithScreenSize"};
};
} // namespace dusk
