#pragma once

class AiKindRegistry;

// The creature's sight, arrival and wait decisions and its patrol, chase,
// investigate, attack, track and pose actions.
void registerCreatureKinds(AiKindRegistry& kinds);
