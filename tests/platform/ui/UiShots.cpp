// Draws the demo HUD and menu through the renderer and writes screenshots:
// ui_shots <output folder>
#include "platform/render/ImageFile.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PictureAtlas.h"
#include "platform/ui/ScreenKeyboard.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/fixture/DemoCanvas.h"
#include "platform/window/Window.h"

#include <cstdio>
#include <string>

using namespace dusk;

int main(int argc, char** argv) {
    // The exit code is 2 for a missing argument, 1 when the window, the renderer or a picture
    // fails, and 0 when everything was written.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    // The window stays hidden, and its small size doesn't limit the pictures: each shot passes its
    // own size to renderToImage.
    auto window = Window::open({.size = {320, 180}, .hidden = true, .vsync = false});
    if (!window) return 1;
    auto renderer = Renderer::create();
    if (!renderer) return 1;

    ComponentRegistry registry;
    registerUiComponents(registry);
    Runtime runtime(registry);
    ui::UiEventSystem ui(runtime);
    ui.install();
    ui::PictureAtlas atlas;
    atlas.setTexture(renderer->createTexture(atlas.image(), {.srgb = true, .repeat = false, .mipmaps = true}));
    ui::CanvasPainter painter(&renderer->font(), &atlas);
    ui::UiDriver driver(runtime, ui);

    ui::fixture::buildHud(runtime);
    SceneObject* menu = ui::fixture::buildMenu(runtime, 40);
    // Hidden until the HUD pictures are done, so they show the HUD alone.
    menu->setActive(false);

    DrawList list;
    list.background = {0.12f, 0.11f, 0.1f};
    Image frame;
    bool ok = true;
    // The screen size is set before the frame is stepped, so the elements are laid out for this
    // shot's size and insets when they are painted. Once a shot fails, ok stays false and later
    // shots are neither rendered nor written.
    auto shoot = [&](const std::string& name, glm::ivec2 size, ui::SafeInsets insets) {
        ui.setScreen(size, insets);
        runtime.frame(1.0f / 60.0f);
        list.clear();
        painter.paint(ui, list.overlay);
        ok = ok && renderer->renderToImage(list, size, frame) && writePng(folder + "/" + name + ".png", frame);
        std::printf("%s/%s.png\n", folder.c_str(), name.c_str());
    };

    // The thumb on the stick, pushed up and to the right.
    driver.press("/HUD/TouchArea", 0, {0.3f, 0.35f});
    runtime.frame(1.0f / 60.0f);
    driver.moveBy(0, {45, -40});
    shoot("ui-hud", {1280, 720}, {});
    // The finger is still down from the previous shot, so both HUD pictures show a stick in use.
    shoot("ui-hud-phone-notch", {2400, 1080}, {110, 0, 0, 50});
    driver.release(0);

    menu->setActive(true);
    // A frame runs after the menu is shown and after each move, so one step is dealt with before
    // the next begins.
    runtime.frame(1.0f / 60.0f);
    ui.navigate(ui::MoveDirection::Down);
    runtime.frame(1.0f / 60.0f);
    ui.navigate(ui::MoveDirection::Right);
    runtime.frame(1.0f / 60.0f);
    driver.tap("/Menu/Panel/Control9");
    shoot("ui-menu", {1280, 720}, {});
    driver.tap("/Menu/DropdownList");
    runtime.frame(1.0f / 60.0f);
    menu->setActive(false);

    runtime.service<ui::ScreenKeyboard>()->open("", {});
    // Lets the keyboard open before text is fed to it.
    runtime.frame(1.0f / 60.0f);
    ui.feedText("secret door");
    shoot("ui-keyboard", {1280, 720}, {});
    return ok ? 0 : 1;
}
