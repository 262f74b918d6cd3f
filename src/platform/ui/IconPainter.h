#pragma once

#include "platform/render/Image.h"
#include "platform/ui/Picture.h"

namespace dusk::ui {

// Paints one of the UI's pictures into a square RGBA image of `size`
// pixels: white shapes with anti-aliased edges in the alpha channel, drawn
// from distance functions so any size stays clean.
dusk::Image paintIcon(Picture picture, int size);

// Fraction of the picture's width that a sliced draw keeps as its corner
// (0 for pictures that do not slice).
float iconSliceBorder(Picture picture);

} // namespace dusk::ui
