/*
 * Fills a bare physics world from the house layout, without scene objects. Boxes become colliders
 * with no body, props get a body attached to theirs, and the player's mover is created last, in
 * the filled world.
 */
#include "HouseWorld.h"

namespace dusk::bench {

HouseWorld::HouseWorld() {
    const HouseLayout layout;
    for (const HouseLayout::Box& box : layout.statics) {
        ColliderDesc d;
        d.shape.size = box.size;
        d.position = box.center;
        d.layer = HouseLayout::kWallLayer;
        world.createCollider(d);
        // Counts only the colliders without a body; props are tracked by their ids.
        ++staticCount;
    }
    for (const glm::vec3& at : layout.props) {
        ColliderDesc d;
        d.shape.size = glm::vec3(HouseLayout::kPropSize);
        d.position = at;
        d.layer = HouseLayout::kPropLayer;
        const ColliderId prop = world.createCollider(d);
        world.attachBody(prop, {.mass = HouseLayout::kPropMass});
        props.push_back(prop);
    }
    CharacterDesc player;
    player.position = layout.playerStart;
    player.layer = HouseLayout::kPlayerLayer;
    player.tag = "Player";
    player.height = HouseLayout::kPlayerHeight;
    // The local description hides the member of the same name, hence the explicit this.
    this->player = std::make_unique<CharacterMover>(world, player);
}

} // namespace dusk::bench
