// Writes screenshots of the fixture room into a folder, for looking at the
// renderer's night look: render_shots <folder>
#include "platform/render/ImageFile.h"
#include "platform/render/Renderer.h"
#include "platform/render/fixture/FixtureRoom.h"
#include "platform/window/Window.h"

#include <glm/gtc/quaternion.hpp>

#include <cstdio>
#include <string>

using namespace dusk;

// Renders the room from several viewpoints and light settings, one PNG each. Returns 2 without a
// folder argument, 1 when the window, the renderer or a shot fails, and 0 when all were written.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    // The window only provides the GL context; its size does not limit the pictures, which are
    // rendered at 1280 by 720.
    auto window = Window::open({.size = {320, 180}, .hidden = true, .vsync = false});
    if (!window) return 1;
    auto renderer = Renderer::create();
    if (!renderer) return 1;
    fixture::FixtureRoom room(
        [&](const MeshData& m, const std::string& name) { return renderer->createMesh(m, name); },
        [&](const Image& i) { return renderer->createTexture(i); }, 512);
    const glm::ivec2 size(1280, 720);
    DrawList list;
    Image frame;

    // The name serves both as the caption drawn into the picture and as the file name. The list
    // and the frame are reused from shot to shot.
    auto shoot = [&](const std::string& name, const CameraView& camera) {
        room.fill(list, camera, 1.0f);
        list.overlay.text(renderer->font(), {24, 20}, name, 22.0f, {0.8f, 0.8f, 0.75f, 0.8f});
        if (!renderer->renderToImage(list, size, frame) || !writePng(folder + "/" + name + ".png", frame)) return false;
        std::printf("%s/%s.png\n", folder.c_str(), name.c_str());
        return true;
    };

    CameraView view = room.camera();
    bool ok = shoot("room-flashlight", view);
    CameraView table = view;
    table.position = {-0.6f, 1.55f, -0.4f};
    // The right-hand factor applies first: pitch about x, then yaw about the world's y axis. The
    // other order would tilt the horizon.
    table.rotation = glm::angleAxis(glm::radians(35.0f), glm::vec3(0, 1, 0)) *
                     glm::angleAxis(glm::radians(28.0f), glm::vec3(1, 0, 0));
    // After a failed shot the && skips the remaining ones, and the exit code becomes 1.
    ok = ok && shoot("room-table", table);
    CameraView door = view;
    door.position = {-0.9f, 1.6f, 0.5f};
    door.rotation = glm::angleAxis(glm::radians(0.0f), glm::vec3(0, 1, 0)) *
                    glm::angleAxis(glm::radians(4.0f), glm::vec3(1, 0, 0));
    ok = ok && shoot("room-door", door);
    room.setFog(true);
    ok = ok && shoot("room-door-fog", door);
    // Room settings carry over between shots, so each one is put back before the next shot that
    // should not have it.
    room.setFog(false);
    room.setFlashlight(false);
    ok = ok && shoot("room-no-flashlight", view);
    room.setFlashlight(true);
    room.setDarkness(true);
    room.setFog(true);
    ok = ok && shoot("room-darkness-fog", view);
    return ok ? 0 : 1;
}
