#pragma once

#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <memory>

namespace dusk::test {

// A hidden window with a GL 3.3 context and a renderer on it, shared by the
// tests of one suite. Tests skip when there is no display to open it on.
class GlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    static Renderer& renderer() { return *renderer_; }

    static std::unique_ptr<Window> window_;
    static std::unique_ptr<Renderer> renderer_;
};

} // namespace dusk::test
