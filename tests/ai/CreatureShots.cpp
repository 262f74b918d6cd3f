// Pictures of the creature's body in its poses, in a dim room lit by a
// flashlight from the camera: creature_shots <folder> (needs a display,
// e.g. xvfb-run).
#include <cstdio>
#include <string>

#include "CreatureStage.h"
#include "ai/AnimController.h"
#include "ai/StateController.h"
#include "platform/anim/Animator.h"
#include "platform/base/MathUtil.h"

using namespace dusk;

namespace {

// A bare room of the house's materials, night light, and the creature.
const char* const kRoom = R"({ "scene": "creature-room", "include": [ "templates/creature.json" ], "objects": [
  { "name": "Floor", "position": [0, -0.1, 0], "layer": "Floor", "components": [ { "type": "MeshFilter", "fields": { "size": [8, 0.2, 8] } },
      { "type": "MeshRenderer", "fields": { "material": "FloorBoards" } }, { "type": "BoxCollider", "fields": { "size": [8, 0.2, 8] } } ] },
  { "name": "Ceiling", "position": [0, 2.875, 0], "components": [ { "type": "MeshFilter", "fields": { "size": [8, 0.15, 8] } },
      { "type": "MeshRenderer", "fields": { "material": "Ceiling" } } ] },
  { "name": "Back", "position": [0, 1.4, 3.5], "components": [ { "type": "MeshFilter", "fields": { "size": [8, 2.8, 0.2] } },
      { "type": "MeshRenderer", "fields": { "material": "Wallpaper" } } ] },
  { "name": "Side", "position": [-3, 1.4, 0], "components": [ { "type": "MeshFilter", "fields": { "size": [0.2, 2.8, 8] } },
      { "type": "MeshRenderer", "fields": { "material": "Wallpaper" } } ] },
  { "name": "Moon", "position": [2.5, 2.0, 2.5], "components": [ { "type": "Light", "fields": {
      "type": "Point", "colour": [0.45, 0.55, 0.85], "intensity": 0.6, "range": 5 } } ] },
  { "name": "Night", "components": [ { "type": "RenderSettings", "fields": {
      "ambientColour": [0.022, 0.026, 0.038], "fogMode": "ExponentialSquared", "fogDensity": 0.12,
      "fogColour": [0.01, 0.012, 0.016] } } ] },
  { "name": "Eye", "components": [ { "type": "Camera", "fields": { "fieldOfView": 60, "nearClipPlane": 0.05 } } ],
    "children": [ { "name": "Flashlight", "position": [0.2, -0.15, 0], "components": [ { "type": "Light", "fields": {
      "type": "Spot", "colour": [1.0, 0.93, 0.8], "intensity": 2.2, "range": 9, "spotAngle": 46 } } ] } ] },
  { "template": "Creature", "components": [ { "type": "StateController", "fields": {
      "trapoBox": "Hips/Chest/Trapo", "blockTRapo": "BlockTrapo", "ragdollJoints": [
        { "rb": "Hips" }, { "rb": "Hips/Chest" }, { "rb": "Hips/Chest/Neck" }, { "rb": "Hips/Chest/ArmL" }, { "rb": "Hips/Chest/ArmL/Elbow" }, { "rb": "Hips/Chest/ArmR" }, { "rb": "Hips/Chest/ArmR/Elbow" }, { "rb": "Hips/LegL" }, { "rb": "Hips/LegL/Knee" }, { "rb": "Hips/LegR" }, { "rb": "Hips/LegR/Knee" } ] } } ] }
] })";

} // namespace

// Returns 2 for a missing folder argument, 1 when the stage could not be set up or a picture
// failed, and 0 when all pictures were written. The poses follow one another on a single creature,
// so each picture depends on the steps before it and they can't be reordered freely.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    CreatureStage stage("creature-room", kRoom, {960, 540});
    // Must come before anything is looked up: without a loaded scene there is no creature or
    // camera to find.
    if (!stage.ok()) return 1;
    Runtime& runtime = stage.runtime();
    // The room gives the template no name of its own, so the object is found under the name
    // Creature.
    SceneObject* creature = runtime.find("/Creature");
    Transform& eye = runtime.find("/Eye")->transform();
    auto& anim = *creature->getComponent<AnimController>();
    auto& animator = *creature->getComponent<Animator>();

    // Advances by a fixed step instead of real time, so a count of frames picks the same moment of
    // a clip on every run: 9 frames of 0.05 s are 0.45 s.
    const auto frames = [&](int n, float dt) {
        for (int i = 0; i < n; ++i) runtime.frame(dt);
    };
    // The camera is placed first, then save runs a frame of zero length before drawing, so the
    // picture has the new view and the pose has not moved on. The flashlight is a child of the eye
    // and follows it. The points from and at must differ, or there is no direction to look in.
    const auto shoot = [&](const std::string& name, glm::vec3 from, glm::vec3 at) {
        eye.setPosition(from);
        eye.setRotation(math::lookRotation(at - from));
        return stage.save(folder, name, name + "  (" + animator.currentStateName() + ")");
    };

    creature->transform().setPosition({0.0f, 0.0f, 0.5f});
    creature->transform().setRotation(math::lookRotation({-0.5f, 0.0f, -1.0f}));
    frames(20, 0.05f);
    bool ok = shoot("creature-idle", {0.6f, 1.5f, -2.2f}, {0.0f, 0.5f, 0.6f});
    anim.Andar();
    frames(8, 0.05f);
    // The walk pose is timed in two parts: 0.4 s after Andar for the change of state, then 0.35 s
    // after Play has named the state outright.
    animator.Play("Walk");
    frames(7, 0.05f);  // a quarter of the cycle: one arm reaching forward
    creature->transform().setRotation(math::lookRotation({-0.8f, 0.0f, -1.0f}));
    // Once a picture has failed, the && skips the remaining ones, though the frames between them
    // still run, and main returns 1.
    ok = ok && shoot("creature-walk", {0.5f, 1.4f, -2.1f}, {-0.3f, 0.4f, 0.1f});
    anim.SuboaTecho();
    frames(9, 0.05f);  // the spring: reaching for the ceiling
    ok = ok && shoot("creature-jump-up", {0.5f, 1.4f, -2.1f}, {-0.2f, 1.0f, 0.3f});
    // With the 9 frames before the picture this makes 1.5 s since SuboaTecho, after which the walk
    // is asked for again and gets 0.8 s to settle.
    frames(21, 0.05f);
    anim.Andar();
    frames(16, 0.05f);
    // On the ceiling the body hangs upside down, as the link traversal leaves it.
    creature->transform().setPosition({0.0f, 2.8f, 0.8f});
    // The second argument is the up direction, here pointing down, which turns the body over. The
    // ceiling is 0.15 thick and centred at 2.875, so its underside is at 2.8, the height at which
    // the body is placed.
    creature->transform().setRotation(math::lookRotation({0.6f, 0.0f, -1.0f}, {0.0f, -1.0f, 0.0f}));
    ok = ok && shoot("creature-ceiling", {1.3f, 1.0f, -1.2f}, {0.0f, 2.4f, 0.7f});
    // The body is put upright on the floor before CambioSuelo, and 1.5 s pass so that the attack
    // starts from a settled pose.
    creature->transform().setPosition({0.0f, 0.0f, 0.8f});
    creature->transform().setRotation(math::lookRotation({0.0f, 0.0f, -1.0f}));
    anim.CambioSuelo();
    frames(30, 0.05f);
    anim.NewTrigger("atacar");
    frames(9, 0.05f);  // reared up, arms spread, the jaw hanging open
    ok = ok && shoot("creature-attack-rear", {0.3f, 1.6f, -1.6f}, {0.0f, 1.0f, 0.8f});
    // The count runs on from the rearing picture: 9 and 10 frames put this one 0.95 s after the
    // trigger.
    frames(10, 0.05f);  // thrown forward at the one looking
    ok = ok && shoot("creature-attack-lunge", {0.2f, 1.5f, -1.3f}, {0.0f, 0.8f, 0.5f});
    // Shot while walking: it falls limp, the rag slips off its back.
    anim.Andar();
    frames(20, 0.05f);
    // The shot goes through StateController and not the animation, since that component holds the
    // rag, its blocker and the ragdoll list given in the room text. The 3 s that follow let the
    // bodies come to rest, and the camera then aims low, at y 0.1.
    creature->getComponent<StateController>()->Disparado();
    frames(60, 0.05f);
    ok = ok && shoot("creature-shot-down", {1.4f, 1.6f, -1.6f}, {0.0f, 0.1f, 0.6f});
    return ok ? 0 : 1;
}
