/*
 * Checks that a sound's position is turned into the caption direction a player would see, with one
 * table row per expected outcome.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioTypes.h"
#include "ui/CaptionDirection.h"

namespace {

using veldrift::CaptionDirection;

// The listener at (1, 1.6, 1) looking along +x: its left is +z.
TEST(CaptionDirectionTest, TheQuarterOfTheSoundSeenFromTheView) {
    const dusk::ListenerPose ear{{1.0f, 1.6f, 1.0f}, {1.0f, -0.3f, 0.0f}, {0.0f, 1.0f, 0.0f}};
    struct Case {
        glm::vec3 at;
        bool spatial;
        CaptionDirection expected;
    };
    // Offsets are taken from the ear: the Left row is (1, 0, 4), mostly +z, and the Behind row is
    // (-6, 0, -1). The row underfoot is only about 0.14 away horizontally, too little to give a
    // direction.
    const Case cases[] = {
        {{6.0f, 0.0f, 1.5f}, true, CaptionDirection::Front},
        {{2.0f, 1.6f, 5.0f}, true, CaptionDirection::Left},
        {{0.0f, 3.0f, -4.0f}, true, CaptionDirection::Right},
        {{-5.0f, 1.6f, 0.0f}, true, CaptionDirection::Behind},
        {{1.1f, 0.2f, 1.1f}, true, CaptionDirection::Around},  // under the listener's feet
        {{6.0f, 1.6f, 1.0f}, false, CaptionDirection::Around}, // a sound with no place
    };
    for (const Case& c : cases) {
        EXPECT_EQ(veldrift::captionDirection(ear, c.spatial, c.at), c.expected)
            << "sound at " << c.at.x << ", " << c.at.y << ", " << c.at.z;
    }
}

} // namespace
