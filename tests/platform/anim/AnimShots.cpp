// Draws the example figure (body, arm and head as boxes) at moments of its
// animation and writes one picture each into a folder: anim_shots <folder>
#include <cstdio>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "AnimFixture.h"
#include "platform/base/MathUtil.h"
#include "platform/render/ImageFile.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

using namespace dusk;

namespace {

struct Part {
    const char* bone;
    glm::vec3 size;
    glm::vec3 offset;  // of the box's centre from the bone
    glm::vec4 colour;
};
const Part kParts[] = {
    {"Body", {0.5f, 0.6f, 0.3f}, {0.0f, 0.3f, 0.0f}, {0.55f, 0.5f, 0.45f, 1.0f}},
    {"Body/ArmL", {0.12f, 0.5f, 0.12f}, {0.0f, -0.25f, 0.0f}, {0.7f, 0.35f, 0.3f, 1.0f}},
    {"Body/Head", {0.3f, 0.3f, 0.3f}, {0.0f, 0.15f, 0.0f}, {0.8f, 0.75f, 0.65f, 1.0f}},
    {"Body/Head", {0.08f, 0.08f, 0.2f}, {0.0f, 0.15f, 0.2f}, {0.9f, 0.2f, 0.2f, 1.0f}},  // the nose shows where it looks
};

// Borrows the test fixture for its figure and runtime, though no test runner is involved here.
class Shots : public test::AnimFixture {
public:
    // The base test class leaves this pure virtual, so an empty body is needed before a Shots
    // object can be created.
    void TestBody() override {}
    int run(const std::string& folder) {
        // The hidden window is opened before the renderer and its size does not limit the
        // pictures, which are drawn at 640 by 360.
        auto window = Window::open({.size = {320, 180}, .hidden = true, .vsync = false});
        auto renderer = window ? Renderer::create() : nullptr;
        if (!renderer) return 1;
        const MeshHandle box = renderer->createMesh(makeBox({1.0f, 1.0f, 1.0f}), "box");
        const MeshHandle floor = renderer->createMesh(makePlane({6.0f, 6.0f}), "floor");
        // One material per part and a last one for the floor. The draw list stores pointers to
        // these elements, so the vector must not be resized after this.
        std::vector<Material> materials(std::size(kParts) + 1);
        for (size_t i = 0; i < std::size(kParts); ++i) materials[i].colour = kParts[i].colour;
        materials.back().colour = {0.25f, 0.25f, 0.3f, 1.0f};

        Animator& a = *makeAnimated();
        a.lookAtBone = "Body/Head";
        a.lookAtLimit = 60.0f;
        Image frame;
        DrawList list;
        const auto shoot = [&](const std::string& name) {
            // The list is reused for every picture; without clearing, earlier boxes and lights
            // would pile up.
            list.clear();
            list.camera.position = {1.6f, 1.7f, 3.2f};
            list.camera.rotation = math::lookRotation(glm::vec3(0.0f, 1.1f, 0.0f) - list.camera.position);
            list.ambient = {0.35f, 0.35f, 0.4f};
            list.background = {0.08f, 0.08f, 0.1f};
            list.pointLights.push_back({{2.0f, 3.0f, 2.0f}, {1.0f, 0.95f, 0.85f}, 6.0f, 10.0f});
            list.renderers.push_back({floor, &materials.back(), glm::mat4(1.0f)});
            for (size_t i = 0; i < std::size(kParts); ++i) {
                // Read from right to left: the unit box is scaled, moved by its offset, then
                // placed by the bone. Scaling first keeps the offset in bone units.
                const glm::mat4 world = a.transform().find(kParts[i].bone)->localToWorld() *
                                        glm::translate(glm::mat4(1.0f), kParts[i].offset) *
                                        glm::scale(glm::mat4(1.0f), kParts[i].size);
                list.renderers.push_back({box, &materials[i], world});
            }
            list.overlay.text(renderer->font(), {16, 12}, name + "  (" + a.currentStateName() + ")", 20.0f, {0.9f, 0.9f, 0.85f, 1.0f});
            if (!renderer->renderToImage(list, {640, 360}, frame) || !writePng(folder + "/" + name + ".png", frame)) return false;
            std::printf("%s/%s.png\n", folder.c_str(), name.c_str());
            return true;
        };

        frames(2, 0.05f);
        bool ok = shoot("anim-idle");
        a.SetBool("walking", true);
        frames(10, 0.05f);  // the walk has faded in; its arm swings forward at 0 and back at 0.5
        // Restarts the walk, so the pictures are taken at a known point of the cycle and not
        // wherever the fade ended.
        a.Play("Walk");
        frames(1, 0.01f);
        // After a failed picture the later ones are skipped, though the animation still runs on.
        ok = ok && shoot("anim-walk-0.0");
        frames(5, 0.1f);
        ok = ok && shoot("anim-walk-0.5");
        a.SetBool("walking", false);
        // 0.3 s to leave the walk before the crouch begins.
        frames(6, 0.05f);
        a.SetBool("crouched", true);
        frames(6, 0.05f);  // 0.25 s into the 0.5 s fade: half-way down
        ok = ok && shoot("anim-crouch-fade-mid");
        a.SetBool("crouched", false);
        frames(12, 0.05f);
        a.SetTrigger("wave");
        frames(6, 0.15f);  // taken in the first frame: 0.75 s in, the top of the wave
        ok = ok && shoot("anim-wave-top");
        // One second for the wave to end, so that it does not mix into the look-at picture.
        frames(10, 0.1f);
        const glm::vec3 head = a.transform().find("Body/Head")->position();
        // 3.0 sideways and 0.3 ahead is an angle of about 84 degrees, so the head should stop at
        // 60.
        a.setLookAtPosition(head + glm::vec3(3.0f, 0.0f, 0.3f));  // far to its right: beyond the 60 degree limit
        a.setLookAtWeight(1.0f);
        frames(1, 0.05f);
        ok = ok && shoot("anim-look-right-limited");
        return ok ? 0 : 1;
    }
};

} // namespace

// Exit code 2 means the folder argument is missing, 1 that the window, the renderer or a picture
// failed.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    Shots shots;
    return shots.run(argv[1]);
}
