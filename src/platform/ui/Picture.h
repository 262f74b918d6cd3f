#pragma once

#include "platform/scene/FieldCodec.h"

#include <array>
#include <string_view>

namespace dusk::ui {

// The pictures the UI draws, all painted by our own code (IconPainter).
// White on transparent, so an image's colour tints them. None draws a plain
// rectangle in the image's colour.
enum class Picture {
    None,
    Reticle,            // a small dot: nothing usable in view
    ReticleActive,      // a ring around the dot: something to use
    ReticleUnavailable, // a ring with a bar: usable, but the hands are full
    Hand,
    Bag,
    ArrowUp,
    ArrowDown,
    ArrowLeft,
    ArrowRight,
    Circle,
    Ring,
    Panel,              // a rounded box, drawn sliced for buttons and panels
    Check,
    Cross,
    Menu,
    Flashlight,
    Crouch,
    Key,
    Bottle,
    Note,
    Eye,
    Count
};

inline constexpr int kPictureCount = static_cast<int>(Picture::Count);

} // namespace dusk::ui

namespace dusk {
template <>
struct EnumTraits<ui::Picture> {
    static constexpr std::array<std::string_view, ui::kPictureCount> names{
        "None",   "Reticle", "ReticleActive", "ReticleUnavailable", "Hand",  "Bag",
        "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight",          "Circle", "Ring",
        "Panel",  "Check",   "Cross",         "Menu",               "Flashlight", "Crouch",
        "Key",    "Bottle",  "Note",          "Eye"};
};
} // namespace dusk
