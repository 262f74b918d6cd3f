#pragma once

namespace dusk::ui {

class RectTransform;

// One laid-out element of a canvas, in drawing order (parents before
// children, earlier siblings first), with what its groups say about it.
struct UiNode {
    RectTransform* rect = nullptr;
    int parent = -1;        // index in the same list, -1 for the canvas's own element
    float alpha = 1.0f;     // product of the group opacities above and on it
    bool interactable = true;
    bool blocksPointers = true;
};

} // namespace dusk::ui
