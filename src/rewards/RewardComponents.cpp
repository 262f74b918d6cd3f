#include "rewards/RewardComponents.h"

#include "rewards/RateCode.h"

void registerRewardComponents(dusk::ComponentRegistry& registry) { registry.add<RateCode>(); }
