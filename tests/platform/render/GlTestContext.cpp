/*
 * Keeps one hidden window and one renderer alive for a whole suite, and makes each test skip or
 * fail at once when either is missing.
 */
#include "GlTestContext.h"

#include "platform/base/Log.h"

namespace dusk::test {

std::unique_ptr<Window> GlTest::window_;
std::unique_ptr<Renderer> GlTest::renderer_;

void GlTest::SetUpTestSuite() {
    LogCapture quiet; // a missing display is expected on machines without one
    window_ = Window::open({.size = {64, 64}, .hidden = true, .vsync = false});
    if (window_) renderer_ = Renderer::create();
}

void GlTest::TearDownTestSuite() {
    // The renderer goes before the window whose GL context it runs on.
    renderer_.reset();
    window_.reset();
}

void GlTest::SetUp() {
    if (!window_) GTEST_SKIP() << "no display for an OpenGL context";
    ASSERT_TRUE(renderer_) << "the renderer did not start on this context";
}

} // namespace dusk::test
