/*
 * Opens real windows through Window::open and checks the GL context, the sizes, and the fullscreen
 * and cursor switches. Where no window can be opened, the tests skip instead of failing.
 */
#include "platform/window/Window.h"

#include "platform/base/Log.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

namespace dusk {
namespace {

// Returns null when opening fails and leaves the skip to the caller, since GTEST_SKIP returns only
// from the function it stands in. The log is captured until the return.
std::unique_ptr<Window> openOrSkip(WindowConfig config) {
    LogCapture quiet;
    return Window::open(config);
}

TEST(Window, OpensAGl33ContextAndReportsItsSize) {
    auto w = openOrSkip({.size = {320, 200}, .hidden = true, .vsync = false});
    if (!w) GTEST_SKIP() << "no display";
    EXPECT_GE(epoxy_gl_version(), 33);
    EXPECT_FALSE(epoxy_is_desktop_gl() && epoxy_has_gl_extension("GL_ARB_compatibility"))
        << "a core profile, so nothing outside GL 3.3 core creeps in";
    glm::ivec2 pixels = w->drawableSize();
    EXPECT_EQ(w->windowSize(), glm::ivec2(320, 200));
    // On a high-density display the drawable can have more pixels than the window has units, so
    // 320 by 200 is only the lower bound.
    EXPECT_GE(pixels.x, 320);
    EXPECT_GE(pixels.y, 200);

    std::vector<InputEvent> events;
    w->pollEvents(events);
    w->pollEvents(events);
    EXPECT_EQ(w->gamepadCount(), 0);
}

TEST(Window, SwitchesFullscreenAndCursorModes) {
    auto w = openOrSkip({.size = {320, 200}, .vsync = false});
    if (!w) GTEST_SKIP() << "no display";
    w->setFullscreen(true);
    EXPECT_TRUE(w->fullscreen());
    w->toggleFullscreen();
    EXPECT_FALSE(w->fullscreen());
    w->setCursorLocked(true);
    w->setCursorLocked(false);
    EXPECT_FALSE(w->cursorLocked());
    w->setCursorVisible(true);
    w->swapBuffers();
}

} // namespace
} // namespace dusk
