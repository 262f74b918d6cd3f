#pragma once

#include "platform/render/ParticleEmitter.h"
#include "platform/render/ParticleSettingsCodec.h"
#include "platform/scene/ComponentRegistry.h"

#include <optional>

namespace dusk {

class RenderWorld;

// A particle effect at its object (the sparkles that mark a findable item,
// the altar's glow). The authored fields are the emitter's settings; they are
// read when the effect first plays or updates.
class ParticleSystem : public Component {
    DUSK_COMPONENT(ParticleSystem)
public:
    static void describe(TypeBuilder<ParticleSystem>& t);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void Play();
    void Stop();
    void Clear();
    bool isPlaying() const { return emitter_ && emitter_->isPlaying(); }
    bool hasParticles() const { return emitter_ && emitter_->hasParticles(); }

    ParticleEmitter& emitter();

    ParticleSettings settings;
    bool playOnAwake = true;

private:
    std::optional<ParticleEmitter> emitter_;
    RenderWorld* world_ = nullptr;
};

} // namespace dusk
