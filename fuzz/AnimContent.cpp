/*
 * Gives the fuzz targets the shared game's component registry and one set of animation assets,
 * built on first use.
 */
#include "AnimContent.h"

#include "FuzzGame.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoader.h"

namespace fuzz {

const dusk::ComponentRegistry& componentTypes() { return game().runtime().registry(); }

dusk::AnimAssets& animContent() {
    static dusk::AnimAssets assets(componentTypes(), dusk::SceneLoader::contentRoot());
    return assets;
}

} // namespace fuzz
