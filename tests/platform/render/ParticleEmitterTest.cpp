/*
 * Steps an emitter by hand with fixed time steps and counts its particles, so the results depend
 * only on the settings and the steps. The tests start from the same settings and cover emission,
 * stop against clear, and burst, capacity and fading.
 */
#include "platform/render/ParticleEmitter.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

// Without jitter each particle lives exactly one second, which makes the ages below predictable.
ParticleSettings steady() {
    ParticleSettings s;
    s.rate = 10.0f;
    s.lifetime = 1.0f;
    s.lifetimeJitter = 0.0f;
    s.maxParticles = 100;
    return s;
}

TEST(ParticleEmitter, EmitsAtItsRateOnlyWhilePlaying) {
    ParticleEmitter e(steady());
    e.update(0.5f);
    EXPECT_FALSE(e.hasParticles()) << "idle until played";
    e.play();
    // Four steps of 0.125 s at 10 per second give 5. The idle half second before play() must not
    // count, or there would be more.
    for (int i = 0; i < 4; ++i) e.update(0.125f);
    EXPECT_EQ(e.particles().size(), 5u);
}

TEST(ParticleEmitter, StopLetsParticlesDieClearRemovesThem) {
    ParticleEmitter e(steady());
    e.play();
    for (int i = 0; i < 25; ++i) e.update(0.02f);
    e.stop();
    // The oldest particle is now at most 0.7 s old and still alive; the next full second takes
    // them all past their lifetime.
    e.update(0.2f);
    EXPECT_TRUE(e.hasParticles()) << "stopping does not kill live particles";
    e.update(1.0f);
    EXPECT_FALSE(e.hasParticles());

    e.play();
    for (int i = 0; i < 25; ++i) e.update(0.02f);
    e.clear();
    EXPECT_FALSE(e.hasParticles());
    EXPECT_TRUE(e.isPlaying()) << "clear keeps emitting";
}

TEST(ParticleEmitter, BurstCapacityAndFading) {
    ParticleSettings s = steady();
    s.rate = 0.0f;
    s.burst = 300;
    s.maxParticles = 40;
    s.gravity = {0, -9.8f, 0};
    s.speed = 0.0f;
    s.emitRadius = 0.0f;
    ParticleEmitter e(s);
    e.position = {1, 2, 3};
    e.play();
    // The burst comes from play() itself, before any update.
    ASSERT_EQ(e.particles().size(), 40u) << "never past its fixed capacity";
    e.update(0.5f);
    const Particle& p = e.particles().front();
    EXPECT_LT(p.position.y, 2.0f) << "gravity pulls";
    EXPECT_NEAR(e.colourOf(p).a, 0.5f, 1e-4f) << "halfway through its life, halfway faded";
}

} // namespace
} // namespace dusk
