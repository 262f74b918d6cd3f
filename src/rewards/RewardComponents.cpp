#include "rewards/RewardComponents.h"

#include "rewards/AdsGestion.h"
#include "rewards/InstanceADS.h"
#include "rewards/RateCode.h"

void registerRewardComponents(dusk::ComponentRegistry& registry) {
    registry.add<InstanceADS>();
    registry.add<veldrift::AdsGestion>();
    registry.add<RateCode>();
}
