/*
 * Simulates particles in one vector that stays within its reserved capacity: play fires the burst
 * and starts the steady rate, and update ages and moves the live ones before emitting those now
 * due.
 */
#include "platform/render/ParticleEmitter.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace dusk {

// Seed 0 becomes 1 because xorshift never leaves zero.
ParticleEmitter::ParticleEmitter(const ParticleSettings& settings, std::uint32_t seed)
    : settings_(settings), state_(seed == 0 ? 1u : seed) {
    settings_.maxParticles = std::max(settings_.maxParticles, 1);
    particles_.reserve(static_cast<std::size_t>(settings_.maxParticles));
}

void ParticleEmitter::play() {
    playing_ = true;
    pending_ = 0.0f;
    for (int i = 0; i < settings_.burst; ++i) emit();
}

void ParticleEmitter::stop() { playing_ = false; }

void ParticleEmitter::clear() { particles_.clear(); }

float ParticleEmitter::random01() {
    // xorshift32: cheap, deterministic per seed.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits over 2^24 fit a float exactly, so the result is at least 0 and below 1.
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

void ParticleEmitter::emit() {
    if (particles_.size() >= static_cast<std::size_t>(settings_.maxParticles)) return;
    glm::vec3 jitter(random01() * 2.0f - 1.0f, random01() * 2.0f - 1.0f, random01() * 2.0f - 1.0f);
    glm::vec3 dir = glm::length(settings_.direction) > 0.0f ? glm::normalize(settings_.direction) : glm::vec3(0.0f);
    glm::vec3 heading = dir + jitter * settings_.spread;
    if (glm::length(heading) > 1e-5f) heading = glm::normalize(heading);
    Particle p;
    p.position = position + jitter * settings_.emitRadius;
    p.velocity = heading * settings_.speed;
    // Lifetime 2 with jitter 0.3 gives 1.4 to 2 seconds. The floor keeps age / lifetime from
    // dividing by zero.
    p.lifetime = std::max(settings_.lifetime * (1.0f - settings_.lifetimeJitter * random01()), 1e-3f);
    particles_.push_back(p);
}

void ParticleEmitter::update(float dt) {
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, so order isn't kept; i stays put because the moved
            // one is still to be updated.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += settings_.gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!playing_) return;
    // Fractions carry over: rate 12 and dt 0.05 add 0.6 a step, so the second step emits one and
    // keeps 0.2.
    pending_ += settings_.rate * dt;
    while (pending_ >= 1.0f) {
        pending_ -= 1.0f;
        emit();
    }
}

glm::vec4 ParticleEmitter::colourOf(const Particle& p) const {
    return glm::mix(settings_.startColour, settings_.endColour, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

float ParticleEmitter::sizeOf(const Particle& p) const {
    return glm::mix(settings_.startSize, settings_.endSize, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

} // namespace dusk
