#pragma once

#include "platform/render/ParticleEmitter.h"
#include "platform/scene/FieldCodec.h"

namespace dusk {

// Particle settings in a scene file: an object with any of the settings'
// names ("rate", "burst", "lifetime", "lifetimeJitter", "direction", "speed",
// "spread", "gravity", "emitRadius", "startSize", "endSize", "startColour",
// "endColour", "maxParticles"); the others keep their defaults.
template <>
struct FieldCodec<ParticleSettings> {
    static void read(const nlohmann::json& v, ParticleSettings& out, BuildContext& ctx);
};

} // namespace dusk
