/*
 * Checks the table that decides which of the 32 layers collide, and the JSON file that fills it.
 * The matrix is tested directly first. The file tests then parse text or load a path and get back
 * either a matrix or an error, so they test load.matrix before reading through it. Rejected text
 * must also leave its message in the log.
 */
#include "platform/base/Log.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/LayerMatrixFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace dusk {
namespace {

TEST(LayerMatrix, StartsAllCollidingAndStaysSymmetric) {
    LayerMatrix m;
    EXPECT_TRUE(m.collides(3, 17));
    EXPECT_EQ(m.collisionMask(5), 0xffffffffu);
    m.setCollides(3, 17, false);
    EXPECT_FALSE(m.collides(3, 17));
    // One call changes both directions, so callers need not care about the order of a pair.
    EXPECT_FALSE(m.collides(17, 3));
    EXPECT_EQ(m.collisionMask(17), ~(1u << 3));
    m.setCollides(17, 3, true);
    EXPECT_TRUE(m.collides(3, 17));
    // Layers outside 0..31 collide with nothing and do not fail; -1 is also what indexOf gives for
    // an unknown name.
    EXPECT_FALSE(m.collides(-1, 3));
    EXPECT_FALSE(m.collides(3, 32));
    EXPECT_EQ(m.indexOf("Default"), 0);
    EXPECT_EQ(m.indexOf("Nope"), -1);
}

TEST(LayerMatrixFile, ReadsNamesAndIgnoredPairsByNameOrIndex) {
    const auto load = LayerMatrixFile::parse(R"({
        "layers": [ { "index": 10, "name": "Player" }, { "index": 9, "name": "ExamineObjects" } ],
        "ignore": [ ["Player", "ExamineObjects"], [9, 9] ]
    })",
                                             "layers.json");
    ASSERT_TRUE(load.matrix) << load.error;
    const LayerMatrix& m = *load.matrix;
    EXPECT_EQ(m.indexOf("Player"), 10);
    EXPECT_EQ(m.name(9), "ExamineObjects");
    // Layer 0 keeps its built-in name although the text does not list it.
    EXPECT_EQ(m.name(0), "Default");
    EXPECT_FALSE(m.collides(9, 10));
    // The pair [9, 9] stops a layer from colliding with itself; layer 10, which has no such pair,
    // still does.
    EXPECT_FALSE(m.collides(9, 9));
    EXPECT_TRUE(m.collides(10, 10));
    EXPECT_TRUE(m.collides(0, 9));
}

TEST(LayerMatrixFile, RejectsBadContentNamingFileAndPlace) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"layers": [ {"index": 40, "name": "Far"} ]})", "bad.json: layers[0].index: layer 40 is outside 0..31"},
        {R"({"layers": [ {"index": 3} ]})", "bad.json: layers[0].name: expected a string"},
        {R"({"layers": [ {"index": 3, "name": "A"}, {"index": 4, "name": "A"} ]})",
         "bad.json: layers[1].name: name 'A' is already used by layer 3"},
        {R"({"layers": [ {"index": 3, "name": "A"}, {"index": 3, "name": "B"} ]})",
         "bad.json: layers[1].index: layer 3 is named twice"},
        {R"({"ignore": [ ["Default", "Ghost"] ]})", "bad.json: ignore[0][1]: unknown layer 'Ghost'"},
        {R"({"ignore": [ ["Default"] ]})", "bad.json: ignore[0]: expected a pair of layers"},
        {R"({"layer": []})", "bad.json: top level: unknown key 'layer'"},
        {R"({"layers": [ )", "bad.json: parse error at line 1, column 14"},
        {R"({"layers": [ {"index": 1e999, "name": "A"} ]})", "bad.json: number overflow parsing '1e999'"},
    };
    for (const Case& c : cases) {
        // The capture has to exist before the parse to see its message, and a new one per case
        // keeps an earlier message from satisfying a later check.
        LogCapture capture;
        const auto load = LayerMatrixFile::parse(c.text, "bad.json");
        EXPECT_FALSE(load.matrix) << c.text;
        // A search, not an equality test, since the JSON parser may add its own details around the
        // expected part.
        EXPECT_NE(load.error.find(c.expected), std::string::npos) << load.error;
        EXPECT_TRUE(capture.contains(c.expected)) << c.text;
    }
}

TEST(LayerMatrixFile, MissingFileIsAnError) {
    LogCapture capture;
    const auto load = LayerMatrixFile::load("/nonexistent/layers.json");
    EXPECT_FALSE(load.matrix);
    EXPECT_NE(load.error.find("/nonexistent/layers.json: cannot open the file"), std::string::npos);
}

TEST(LayerMatrixFile, ShippedLayerFileLoads) {
    const auto load = LayerMatrixFile::load(std::filesystem::path(DUSK_CONTENT_DIR) / "physics" / "layers.json");
    // An assertion, because the loop below dereferences the matrix.
    ASSERT_TRUE(load.matrix) << load.error;
    for (const char* name : {"PickupObjects", "ExamineObjects", "PutBackObjects", "Mecanismos"}) {
        // A name missing from the file gives -1, so index 0 or higher means that the layer is
        // defined.
        EXPECT_GE(load.matrix->indexOf(name), 0) << name;
    }
}

} // namespace
} // namespace dusk
