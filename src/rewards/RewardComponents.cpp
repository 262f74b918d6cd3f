/*
 * Adds the reward dispatcher and the item hints to the registry.
 */
#include "rewards/RewardComponents.h"

#include "rewards/AdsGestion.h"
#include "rewards/InstanceADS.h"

void registerRewardComponents(dusk::ComponentRegistry& registry) {
    registry.add<InstanceADS>();
    registry.add<veldrift::AdsGestion>();
}
