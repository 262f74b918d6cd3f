/*
 * Reads a JSON object into particle settings key by key. The || chain stops at the first name that
 * matches and passes the value to that member's own codec; a key that matches none goes to
 * ctx.fail.
 */
#include "platform/render/ParticleSettingsCodec.h"

namespace dusk {

namespace {

template <class M>
bool readIf(const std::string& key, const char* name, const nlohmann::json& v, M& member, BuildContext& ctx) {
    if (key != name) return false;
    FieldCodec<M>::read(v, member, ctx);
    return true;
}

} // namespace

void FieldCodec<ParticleSettings>::read(const nlohmann::json& v, ParticleSettings& out, BuildContext& ctx) {
    expectKind(v.is_object(), "an object of particle settings", v, ctx);
    for (const auto& [key, value] : v.items()) {
        bool known = readIf(key, "rate", value, out.rate, ctx) || readIf(key, "burst", value, out.burst, ctx) ||
                     readIf(key, "lifetime", value, out.lifetime, ctx) ||
                     readIf(key, "lifetimeJitter", value, out.lifetimeJitter, ctx) ||
                     readIf(key, "direction", value, out.direction, ctx) ||
                     readIf(key, "speed", value, out.speed, ctx) || readIf(key, "spread", value, out.spread, ctx) ||
                     readIf(key, "gravity", value, out.gravity, ctx) ||
                     readIf(key, "emitRadius", value, out.emitRadius, ctx) ||
                     readIf(key, "startSize", value, out.startSize, ctx) ||
                     readIf(key, "endSize", value, out.endSize, ctx) ||
                     readIf(key, "startColour", value, out.startColour, ctx) ||
                     readIf(key, "endColour", value, out.endColour, ctx) ||
                     readIf(key, "maxParticles", value, out.maxParticles, ctx);
        if (!known) ctx.fail("unknown particle setting '" + key + "'");
    }
    // Tested after the loop, so it covers the final value even if no key set it. Zero passes here
    // and the emitter raises it to 1.
    if (out.maxParticles < 0 || out.maxParticles > 10000) ctx.fail("maxParticles must be 0..10000");
}

} // namespace dusk
