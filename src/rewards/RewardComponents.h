#pragma once

#include "platform/scene/ComponentRegistry.h"

// Registers the reward and rating classes scene files may name.
void registerRewardComponents(dusk::ComponentRegistry& registry);
