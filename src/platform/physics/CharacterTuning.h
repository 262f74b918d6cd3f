#pragma once

// Tuning of the capsule character controller, in one place. Units are
// world units (metres) unless noted.

namespace dusk::character {

// Gap kept between the capsule and what it touches. Convex sweeps that start
// exactly in contact report unreliable hits; a small gap keeps every sweep
// starting clear. Small enough that nobody sees the capsule hover.
inline constexpr float kSkinWidth = 0.01f;

// Sweep-and-slide rounds per phase of a move: one for the obstacle, one more
// for a second wall in a corner, one for the floor or a third plane. More
// only costs sweeps for motion that is already below a millimetre.
inline constexpr int kMaxSlideIterations = 4;

// Motion shorter than this is dropped: nothing visible moves, and very short
// sweeps give degenerate normals.
inline constexpr float kMinMoveDistance = 1e-4f;

// The stepper gives up when a low ceiling leaves less head room than this, or
// when the raised capsule cannot advance at least this far: no real step.
inline constexpr float kMinStepRise = 0.01f;
inline constexpr float kMinStepAdvance = 1e-3f;

// Slack when comparing the step's top with the step height, for the skin and
// Bullet's contact precision.
inline constexpr float kStepHeightTolerance = 0.02f;

// At the edge of a box or a mesh the capsule's contact normal is slanted even
// though the surface beyond is flat. A short ray straight down just past the
// contact point (this far in, starting this far above it) reads the real
// surface, so the top of a step counts as ground.
inline constexpr float kEdgeProbeInset = 0.02f;
inline constexpr float kEdgeProbeHeight = 0.05f;

// Un-stuck pass: penetrations deeper than this are pushed out, deepest first,
// for at most this many rounds (a capsule wedged between two bodies needs two).
inline constexpr float kPenetrationTolerance = 0.002f;
inline constexpr int kUnstuckIterations = 4;

// Defaults of a new controller: a person-sized capsule, a step offset that
// climbs a 0.25 stair but not a 0.5 one, and a 45 degree slope limit.
inline constexpr float kDefaultHeight = 2.0f;
inline constexpr float kDefaultRadius = 0.5f;
inline constexpr float kDefaultStepOffset = 0.3f;
inline constexpr float kDefaultSlopeLimitDegrees = 45.0f;

} // namespace dusk::character
