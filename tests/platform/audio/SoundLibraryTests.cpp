/*
 * Feeds JSON text to SoundLibrary and checks both sides of its contract. A valid document must
 * come back with its ranges, variants and music filled in, and a faulty one must give no library
 * and log an error that says where the fault is. Most tests parse strings in memory, with the file
 * name passed in only for use in messages; the last one goes through load with a path that does
 * not exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/SoundLibrary.h"
#include "platform/base/Log.h"

namespace dusk {
namespace {

TEST(SoundLibrary, ReadsGroupsVariantsRangesAndMusic) {
    const auto library = SoundLibrary::parse(R"({
        "sampleRate": 32000,
        "sounds": {
          "Door": { "clips": [ { "synth": "creak", "seed": 4, "variants": 3, "pitch": 90 },
                               { "synth": "doorShut" } ],
                    "volume": 0.7, "pitch": [0.9, 1.1], "spatial": true, "distance": [2, 9], "loop": true }
        },
        "music": { "crossfade": 1.5, "clips": { "Playing": { "synth": "drone", "volume": 0.4 } } }
    })", "t.json");
    ASSERT_TRUE(library);
    EXPECT_EQ(library->sampleRate, 32000);
    const SoundGroup& door = library->groups.at("Door");
    // The first entry asks for 3 variants and the second for one clip, so the list holds 4.
    ASSERT_EQ(door.clips.size(), 4u);
    EXPECT_EQ(door.clips[0].seed, 4u);
    // Variants count up from the entry's seed: 4, 5, 6. They stay together and in order, which
    // puts the second entry at index 3.
    EXPECT_EQ(door.clips[2].seed, 6u);
    // A parameter set on the entry is carried over to each of its variants.
    EXPECT_FLOAT_EQ(door.clips[2].params.at("pitch"), 90.0f);
    EXPECT_EQ(door.clips[3].synth, "doorShut");
    // A single number stands for a range whose two ends are equal, while a pair gives the minimum
    // and maximum.
    EXPECT_FLOAT_EQ(door.volume.min, 0.7f);
    EXPECT_FLOAT_EQ(door.volume.max, 0.7f);
    EXPECT_FLOAT_EQ(door.pitch.max, 1.1f);
    EXPECT_TRUE(door.spatial);
    EXPECT_TRUE(door.loop);
    EXPECT_FLOAT_EQ(door.minDistance, 2.0f);
    EXPECT_FLOAT_EQ(door.maxDistance, 9.0f);
    EXPECT_FLOAT_EQ(library->crossfade, 1.5f);
    EXPECT_FLOAT_EQ(library->music.at("Playing").volume, 0.4f);
    EXPECT_EQ(library->music.at("Playing").recipe.synth, "drone");
}

TEST(SoundLibrary, ABadEntryIsRefusedWithTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"sounds": {"A": {"clips": [{"synth": "kazoo"}]}}})",
         "bad.json: sound 'A': clip 1: unknown synth 'kazoo' (known: "},
        {R"({"sounds": {"A": {"clips": [{"synth": "tick"}, {"synth": "footstep", "preset": "lava"}]}}})",
         "bad.json: sound 'A': clip 2: synth 'footstep' has no preset 'lava' (known: carpet, grass, metal"},
        {R"({"sounds": {"A": {"clips": [{"synth": "tick", "loudness": 3}]}}})",
         "bad.json: sound 'A': clip 1: synth 'tick' has no parameter 'loudness'"},
        {R"({"sounds": {"A": {"clips": [{"synth": "tick", "tone": "high"}]}}})",
         "bad.json: sound 'A': clip 1: 'tone' must be a number"},
        {R"({"sounds": {"A": {"clips": [{"seed": 3}]}}})", "bad.json: sound 'A': clip 1: missing 'synth'"},
        {R"({"sounds": {"A": {"clips": [{"synth": "tick", "variants": 0}]}}})",
         "bad.json: sound 'A': clip 1: 'variants' must be a whole number from 1 to 16"},
        {R"({"sounds": {"A": {"clips": []}}})", "bad.json: sound 'A': 'clips' must be a non-empty list"},
        {R"({"sounds": {"A": {"volume": 1}}})", "bad.json: sound 'A': missing 'clips'"},
        {R"({"sounds": {"A": {"clips": [{"synth": "tick"}], "volume": [0.9, 0.2]}}})",
         "bad.json: sound 'A': 'volume' must have"},
        {R"({"sounds": {"A": {"clips": [{"synth": "tick"}], "pitch": [0, 1]}}})",
         "bad.json: sound 'A': 'pitch' must have"},
        {R"({"sounds": {"A": {"clips": [{"synth": "tick"}], "distance": "far"}}})",
         "bad.json: sound 'A': 'distance' must be a number or [min, max]"},
        {R"({"sounds": {"A": {"clips": [{"synth": "tick"}], "spatial": 1}}})",
         "bad.json: sound 'A': 'spatial' must be true or false"},
        {R"({"sounds": {"A": {"clips": [{"synth": "tick"}], "echo": true}}})",
         "bad.json: sound 'A': unknown key 'echo'"},
        {R"({"music": {"clips": {"Chase": {"synth": "pulse", "tempo": 3}}}})",
         "bad.json: music: clip 'Chase': synth 'pulse' has no parameter 'tempo'"},
        {R"({"music": {"crossfade": -1}})", "bad.json: music: 'crossfade' must be a number of seconds >= 0"},
        {R"({"sampleRate": 100})", "bad.json: 'sampleRate' must be a whole number from 8000 to 96000"},
        {R"({"sound": {}})", "bad.json: unknown key 'sound'"},
        {R"([1, 2])", "bad.json: the top level must be an object"},
        {"{\n  \"sounds\": {\n    \"A\": { \"clips\": [ ] ,, }\n", "bad.json: parse error at line 3, column 26"},
        {R"({"sounds": {"A": {"clips": [{"synth": "tick", "duration": 1e6}]}}})",
         "bad.json: sound 'A': clip 1: 'duration' must be more than 0 and at most 120 seconds"},
        {R"({"sounds": {"A": {"clips": [{"synth": "tick", "peak": 1e999}]}}})", "bad.json: number overflow parsing '1e999'"},
        {R"({"sounds": {"A": {"clips": [{"synth": "tick", "peak": 1e300}]}}})",
         "bad.json: sound 'A': clip 1: 'peak' must be a finite number"},
    };
    for (const Case& c : cases) {
        // A new capture for each case means the line count below belongs to that case alone.
        LogCapture log;
        // One bad entry refuses the whole document, so a caller never gets a library with pieces
        // left out.
        EXPECT_FALSE(SoundLibrary::parse(c.text, "bad.json")) << c.text;
        // Exactly one line is required, so a fault must not set off follow-up errors. ASSERT also
        // guards the lines()[0] reads below, and the failing text is printed to identify the case.
        ASSERT_EQ(log.lines().size(), 1u) << c.text;
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        // The expected text is only a fragment, because several messages go on with a list of
        // known names that grows with the catalog.
        EXPECT_NE(log.lines()[0].text.find(c.expected), std::string::npos)
            << "got: " << log.lines()[0].text << "\nwanted: " << c.expected;
    }
}

TEST(SoundLibrary, AMissingFileIsNamed) {
    LogCapture log;
    // A file that cannot be read gives an empty result just as a bad document does, so callers
    // have one failure to handle, and the logged path tells them which file it was.
    EXPECT_FALSE(SoundLibrary::load("/nonexistent/sounds.json"));
    EXPECT_TRUE(log.contains("cannot read '/nonexistent/sounds.json'"));
}

} // namespace
} // namespace dusk
