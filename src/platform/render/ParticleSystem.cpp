/*
 * Runs a particle emitter as a component. The emitter is made on first use from the settings of
 * that moment, so later edits to `settings` don't reach it.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/render/RenderWorld.h"
#include "platform/scene/SceneObject.h"

namespace dusk {

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& t) {
    t.field("settings", &ParticleSystem::settings)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .operation("Play", &ParticleSystem::Play)
        .operation("Stop", &ParticleSystem::Stop)
        .operation("Clear", &ParticleSystem::Clear);
}

ParticleEmitter& ParticleSystem::emitter() {
    if (!emitter_) {
        // Seeding by instance id makes effects with equal settings differ; the unsigned product
        // simply wraps.
        emitter_.emplace(settings, static_cast<std::uint32_t>(object().instanceId()) * 2654435761u + 1u);
        // Set here too, so a burst fired by Play before the first update starts at the object.
        emitter_->position = transform().position();
    }
    return *emitter_;
}

void ParticleSystem::awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::onEnable() {
    world_ = RenderWorld::join(*this, runtime());
    if (emitter_) emitter_->enabled = true;
}

void ParticleSystem::onDisable() {
    RenderWorld::leave(world_, *this);
    if (emitter_) emitter_->enabled = false;
}

void ParticleSystem::update() {
    ParticleEmitter& e = emitter();
    // Moves only the starting point; live particles stay where they are in the world.
    e.position = transform().position();
    e.update(runtime().time().deltaTime());
}

void ParticleSystem::Play() { emitter().play(); }
void ParticleSystem::Stop() { emitter().stop(); }
void ParticleSystem::Clear() { emitter().clear(); }

} // namespace dusk
