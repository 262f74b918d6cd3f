/*
 * Turns the transform tree under a canvas into a flat list of laid-out nodes for a given screen.
 * The scale and canvas size are settled first, since every rectangle depends on them. The walk
 * then goes depth first: each child is placed inside its parent's frame, group opacity and input
 * flags are folded in, and its node is appended before those of its own children, so a parent
 * precedes its descendants in the list.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/Runtime.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEventSystem.h"

#include <algorithm>
#include <cmath>

namespace dusk::ui {

void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.field("sortingOrder", &Canvas::sortingOrder)
        .field("scaleMode", &Canvas::scaleMode)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("scaleFactor", &Canvas::scaleFactor);
}

void Canvas::onEnable() {
    if (auto* ui = runtime().service<UiEventSystem>()) ui->addCanvas(this);
}

void Canvas::onDisable() {
    if (auto* ui = runtime().service<UiEventSystem>()) ui->removeCanvas(this);
}

void Canvas::layout(const UiScreen& screen) {
    const glm::vec2 px = screen.size();
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) {
        scale_ = scaleFactor;
    } else {
        // Blending logarithms lets doubling and halving cancel out. With a 1280x720 reference on a
        // 2560x360 screen, logW is 1 and logH is -1, so a match of 0.5 gives scale 1, where
        // averaging the ratios 2 and 0.5 would give 1.25.
        glm::vec2 ref = glm::max(referenceResolution, glm::vec2(1.0f));
        float logW = std::log2(px.x / ref.x), logH = std::log2(px.y / ref.y);
        float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        scale_ = std::exp2(logW + (logH - logW) * match);
    }
    // Keeps the divisions by scale_ valid when scaleFactor is zero or negative.
    scale_ = std::max(scale_, 1e-4f);
    screenHeight_ = px.y;
    size_ = px / scale_;
    const PixelRect safe = screen.safeArea();
    safe_ = Frame{{safe.x / scale_, safe.y / scale_}, glm::vec2(1.0f), {safe.width / scale_, safe.height / scale_}};

    nodes_.clear();
    ++layoutStamp_;
    const Frame root{glm::vec2(0.0f), glm::vec2(1.0f), size_};
    UiNode inherited;
    int rootIndex = -1;
    // A RectTransform on the canvas itself fills the screen whatever its anchors say, and becomes
    // node 0.
    if (auto* rect = object().getComponent<RectTransform>()) {
        rect->place(this, layoutStamp_, glm::vec2(0.0f), size_, size_, glm::vec2(1.0f), Rect{0.0f, 0.0f, px.x, px.y});
        inherited = applyGroup(*rect, inherited);
        nodes_.push_back(inherited);
        rootIndex = 0;
    } else if (const auto* g = object().getComponent<CanvasGroup>(); g != nullptr && g->enabled()) {
        inherited.alpha = g->alpha();
        inherited.interactable = g->interactable;
        inherited.blocksPointers = g->blocksPointers;
    }
    layoutChildren(transform(), root, rootIndex, inherited);
}

UiNode Canvas::applyGroup(RectTransform& rect, const UiNode& inherited) const {
    UiNode node = inherited;
    node.rect = &rect;
    if (CanvasGroup* g = rect.group(); g != nullptr && g->enabled()) {
        node.alpha *= g->alpha();
        node.interactable = node.interactable && g->interactable;
        node.blocksPointers = node.blocksPointers && g->blocksPointers;
    }
    // The selectable gets the combined flag, so one blocked ancestor is enough to block it.
    if (Selectable* s = rect.selectable()) s->setGroupsAllow(node.interactable);
    return node;
}

Canvas::Frame Canvas::place(RectTransform& rect, const Frame& parentFrame) {
    // Following the safe area replaces the whole frame, so the real parent's origin and
    // accumulated scale no longer count.
    const Frame& parent = rect.followSafeArea ? safe_ : parentFrame;
    const glm::vec2 anchorMin = rect.anchorMin * parent.size;
    const glm::vec2 anchorMax = rect.anchorMax * parent.size;
    const glm::vec2 size = glm::max(anchorMax - anchorMin + rect.sizeDelta, glm::vec2(0.0f));
    const glm::vec2 pivotPoint = anchorMin + (anchorMax - anchorMin) * rect.pivot + rect.anchoredPosition;
    const glm::vec3& s3 = rect.transform().localScale();
    const glm::vec2 ownScale(s3.x, s3.y);
    // Scaling happens around the pivot. In a parent 1000 wide, anchors 0 and 1 with sizeDelta -100
    // give width 900; a centred pivot lies at 500, and at scale 0.5 the left edge is 500 - 225 =
    // 275.
    const glm::vec2 localMin = pivotPoint - size * rect.pivot * ownScale;
    const glm::vec2 scale = parent.scale * ownScale;
    const glm::vec2 min = parent.origin + localMin * parent.scale;
    const glm::vec2 max = min + size * scale;
    // Canvas y runs up and screen y runs down, so the top edge comes from max.y.
    const Rect screen{min.x * scale_, screenHeight_ - max.y * scale_, (max.x - min.x) * scale_,
                      (max.y - min.y) * scale_};
    rect.place(this, layoutStamp_, min, max, size, scale, screen);
    return Frame{min, scale, size};
}

void Canvas::layoutChildren(const Transform& parent, const Frame& frame, int parentIndex, const UiNode& inherited) {
    for (int i = 0; i < parent.childCount(); ++i) {
        const Transform* child = parent.child(i);
        SceneObject& o = child->object();
        if (!o.activeInHierarchy() || o.destroyRequested()) continue;
        if (o.getComponent<Canvas>() != nullptr) continue; // a nested canvas lays itself out
        auto* rect = o.getComponent<RectTransform>();
        // This drops the whole subtree, including descendants that do have a RectTransform.
        if (rect == nullptr) continue;
        const Frame own = place(*rect, frame);
        UiNode node = applyGroup(*rect, inherited);
        node.parent = parentIndex;
        const int index = static_cast<int>(nodes_.size());
        nodes_.push_back(node);
        // Passes the local node, because a reference into nodes_ would dangle when the vector
        // grows.
        layoutChildren(*child, own, index, node);
    }
}

} // namespace dusk::ui
