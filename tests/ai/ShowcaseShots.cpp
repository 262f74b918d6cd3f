// Pictures of the menu's creature in each of its four skins, stepped with
// the skin button's operation: showcase_shots <folder> (needs a display,
// e.g. xvfb-run).
#include <cstdio>
#include <string>
#include <vector>

#include "CreatureStage.h"
#include "ai/Patrol.h"
#include "platform/base/MathUtil.h"
#include "platform/render/MeshRenderer.h"

using namespace dusk;

namespace {

// The creature on a plain floor under a warm key light, as on the menu.
const char* const kStage = R"({ "scene": "showcase-stage", "include": [ "templates/creature.json" ], "objects": [
  { "name": "Floor", "position": [0, -0.1, 0], "components": [ { "type": "MeshFilter", "fields": { "size": [8, 0.2, 8] } },
      { "type": "MeshRenderer", "fields": { "material": "FloorBoards" } } ] },
  { "name": "Key", "position": [1.5, 2.5, -1.5], "components": [ { "type": "Light", "fields": {
      "type": "Point", "colour": [1.0, 0.9, 0.75], "intensity": 1.6, "range": 8 } } ] },
  { "name": "Fill", "position": [-2, 1.5, 1], "components": [ { "type": "Light", "fields": {
      "type": "Point", "colour": [0.45, 0.55, 0.85], "intensity": 0.6, "range": 6 } } ] },
  { "name": "Ambient", "components": [ { "type": "RenderSettings", "fields": { "ambientColour": [0.08, 0.08, 0.1] } } ] },
  { "name": "Eye", "components": [ { "type": "Camera", "fields": { "fieldOfView": 50, "nearClipPlane": 0.05 } } ] },
  { "template": "Creature" }
] })";

} // namespace

// Returns 2 when the folder argument is missing, 1 when the stage is not ok or a picture cannot be
// saved, and 0 once all four are saved.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    CreatureStage stage("showcase-stage", kStage, {640, 480});
    if (!stage.ok()) return 1;
    Runtime& runtime = stage.runtime();
    SceneObject* creature = runtime.find("/Creature");
    // The zero y keeps the heading level. It points toward -z, the side the eye is on, but leans
    // to -x while the eye stands at +x, so the creature is seen at an angle.
    creature->transform().setRotation(math::lookRotation({-0.6f, 0.0f, -1.0f}));

    // The skin shows on every piece that wears the creature's skin.
    creature->setActive(false);
    // Added while the creature is inactive, so the pieces, materials and starting skin are all
    // filled in before setActive(true) below.
    Patrol& showcase = *creature->addComponent<Patrol>();
    std::vector<MeshRenderer*> pieces;
    creature->getComponentsInChildren(pieces, true);
    for (MeshRenderer* piece : pieces) {
        // Pieces with another material stay out of miMat, so stepping the skin does not restyle
        // them.
        if (piece->materialName.name == "CreatureSkin") showcase.miMat.emplace_back(piece);
    }
    showcase.m_MainTexture.name = "CreatureSkin";
    showcase.m_Pantera.name = "CreaturePanther";
    showcase.m_Demon.name = "CreatureDemon";
    showcase.m_Cayman.name = "CreatureCayman";
    // The loop below steps before it takes a picture, and a forward step from the last index, 3,
    // goes round to 0.
    showcase.skinshow = Patrol::kSkinCount - 1;
    creature->setActive(true);
    // One second of scene time (20 x 0.05) passes before the first picture.
    for (int i = 0; i < 20; ++i) runtime.frame(0.05f);

    Transform& eye = runtime.find("/Eye")->transform();
    const glm::vec3 from{1.2f, 1.5f, -2.6f}, at{-0.1f, 0.4f, 0.2f};
    eye.setPosition(from);
    // The rotation needs a direction, target minus position: (-1.3, -1.1, 2.8), which looks down
    // and toward +z.
    eye.setRotation(math::lookRotation(at - from));
    const char* const names[Patrol::kSkinCount] = {"main", "pantera", "demon", "cayman"};
    for (int skin = 0; skin < Patrol::kSkinCount; ++skin) {
        showcase.Skin(true);
        // The name comes from the index after the step, not from the loop counter, so the file is
        // labelled with the skin that is on show.
        const std::string name = std::string("showcase-") + names[showcase.skinshow];
        if (!stage.save(folder, name, name)) return 1;
    }
    return 0;
}
