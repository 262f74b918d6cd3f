/*
 * Blends frame times into a running mean and shows its inverse as a whole number.
 */
#include "core/Frames.h"

#include <cmath>

#include "platform/scene/Runtime.h"
#include "platform/ui/Text.h"

void Frames::describe(dusk::TypeBuilder<Frames>& t) {
    t.field("misFPS", &Frames::misFPS).field("deltaTime", &Frames::deltaTime);
}

void Frames::update() {
    // The mean starts at zero, so a steady 0.02 s frame gives 0.002, then 0.0038, and early
    // figures read high.
    deltaTime += (runtime().time().deltaTime() - deltaTime) * kSmoothing;
    if (!misFPS || deltaTime <= 0.0f) return;
    // Rounded up: 0.0175 s is 57.1, shown as 58.
    const int fps = static_cast<int>(std::ceil(1.0f / deltaTime));
    // The text is rebuilt only when the figure changes.
    if (fps == shown_) return;
    shown_ = fps;
    misFPS->setText("Fps : " + std::to_string(fps));
}
