#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace dusk {

struct ParticleSettings {
    float rate = 12.0f;           // particles per second while playing
    int burst = 0;                // particles emitted at once by play()
    float lifetime = 2.0f;        // seconds
    float lifetimeJitter = 0.3f;  // share of the lifetime that varies
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float speed = 0.25f;
    float spread = 0.5f;          // 0 = along direction, 1 = any direction
    glm::vec3 gravity{0.0f};
    float emitRadius = 0.05f;     // particles start within this sphere
    float startSize = 0.04f;      // billboard width in metres
    float endSize = 0.01f;
    glm::vec4 startColour{1.0f, 0.9f, 0.6f, 1.0f}; // sRGB; drawn additively
    glm::vec4 endColour{1.0f, 0.6f, 0.2f, 0.0f};
    int maxParticles = 64;
};

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
};

// A CPU emitter of camera-facing glowing points (sparkles marking an item,
// dust in the beam). Storage is fixed at construction; updating never allocates.
class ParticleEmitter {
public:
    explicit ParticleEmitter(const ParticleSettings& settings = {}, std::uint32_t seed = 1);

    // Starts emitting (and fires the burst); existing particles stay.
    void play();
    // Stops emitting; live particles finish their lives.
    void stop();
    // Removes every live particle at once (emission state unchanged).
    void clear();

    bool isPlaying() const { return playing_; }
    bool hasParticles() const { return !particles_.empty(); }

    void update(float dt);

    glm::vec3 position{0.0f}; // where new particles start (world space)
    bool enabled = true;

    const ParticleSettings& settings() const { return settings_; }
    const std::vector<Particle>& particles() const { return particles_; }
    glm::vec4 colourOf(const Particle& p) const;
    float sizeOf(const Particle& p) const;

private:
    void emit();
    float random01();

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    std::uint32_t state_;
    bool playing_ = false;
    float pending_ = 0.0f;
};

} // namespace dusk
