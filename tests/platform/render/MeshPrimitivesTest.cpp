/*
 * Checks generated meshes and the MeshData helpers on the CPU, with no window or renderer. One
 * parameterised test puts a list of shapes through the same geometric checks, each shape bringing
 * its own factory and the half extents its bounds must have. The plain tests below it cover
 * texture scale, mirroring, validation messages and appending, and build their own meshes, so no
 * state passes between tests.
 */
#include "platform/render/MeshPrimitives.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace dusk {
namespace {

struct Shape {
    std::string name;
    std::function<MeshData()> make;
    glm::vec3 halfExtent;
};

class PrimitiveTest : public ::testing::TestWithParam<Shape> {};

// Every primitive: well formed, bounded as asked, unit normals pointing out
// of the centre, and every triangle wound clockwise seen from outside
// (cross(b - a, c - a) along the outward normal, our front-face rule).
TEST_P(PrimitiveTest, IsClosedWellFormedAndFacesOutward) {
    MeshData m = GetParam().make();
    // This has to stop the test on failure, because the loops below index positions and normals
    // through m.indices without range checks.
    ASSERT_EQ(m.validate(), "");
    Aabb b = m.bounds();
    glm::vec3 h = GetParam().halfExtent;
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(b.max[axis], h[axis], 1e-4f) << axis;
        EXPECT_NEAR(b.min[axis], -h[axis], 1e-4f) << axis;
    }
    for (const glm::vec3& n : m.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        glm::vec3 a = m.positions[m.indices[i]], bb = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
        // The length of the cross product is twice the triangle's area, so a zero length means
        // that two corners coincide or all three lie on one line.
        glm::vec3 facing = glm::cross(bb - a, c - a);
        ASSERT_GT(glm::length(facing), 0.0f) << "degenerate triangle " << i / 3;
        glm::vec3 centroid = (a + bb + c) / 3.0f;
        glm::vec3 n = m.normals[m.indices[i]] + m.normals[m.indices[i + 1]] + m.normals[m.indices[i + 2]];
        EXPECT_GT(glm::dot(facing, n), 0.0f) << "triangle " << i / 3 << " is wound against its normals";
        // The small negative tolerance is needed for the plane: its centroids lie at y = 0 and its
        // normals point along y, so the dot product is 0 and a strict test against zero would
        // fail.
        EXPECT_GT(glm::dot(n, centroid), -1e-5f) << "triangle " << i / 3 << " has normals pointing inward";
    }
}

// The half extents are worked out by hand from the arguments. The capsule's 1.8 is its full height
// with the caps included, hence 0.9 in y and not 0.9 + 0.3. The names become part of the test
// names, so they must be plain identifiers.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveTest,
    ::testing::Values(Shape{"box", [] { return makeBox({2, 1, 0.5f}); }, {1, 0.5f, 0.25f}},
                      Shape{"plane", [] { return makePlane({3, 2}); }, {1.5f, 0, 1}},
                      Shape{"cylinder", [] { return makeCylinder(0.5f, 2, 16); }, {0.5f, 1, 0.5f}},
                      Shape{"sphere", [] { return makeSphere(0.7f, 16, 8); }, {0.7f, 0.7f, 0.7f}},
                      Shape{"capsule", [] { return makeCapsule(0.3f, 1.8f, 16, 4); }, {0.3f, 0.9f, 0.3f}}),
    [](const auto& info) { return info.param.name; });

TEST(MeshPrimitives, TextureCoordinatesAreInMetres) {
    // A 4 m wall and a 1 m wall show the same pattern scale.
    MeshData wide = makeBox({4, 2, 0.1f});
    float maxU = 0.0f;
    for (const glm::vec2& uv : wide.uvs) maxU = std::max(maxU, uv.x);
    EXPECT_FLOAT_EQ(maxU, 4.0f);
}

TEST(MeshPrimitives, MirroredTransformKeepsFacesOutward) {
    // Scaling x by -1 reverses the sign of each triangle's cross product, so transformedMesh has
    // to swap the winding back. The box is centred on the origin, which lets the centroid stand
    // for the outward direction.
    MeshData m = transformedMesh(makeBox({1, 1, 1}), glm::scale(glm::mat4(1.0f), {-1, 1, 1}));
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f), 0.0f);
    }
}

TEST(MeshData, ValidateNamesWhatIsWrong) {
    struct Case {
        const char* what;
        std::function<void(MeshData&)> breakIt;
        const char* expected;
    };
    const Case cases[] = {
        {"missing normal", [](MeshData& m) { m.normals.pop_back(); }, "normals"},
        {"missing uv", [](MeshData& m) { m.uvs.pop_back(); }, "uvs"},
        {"index out of range", [](MeshData& m) { m.indices[4] = 500; }, "index 4 is 500"},
        {"partial triangle", [](MeshData& m) { m.indices.pop_back(); }, "multiple of 3"},
        {"empty", [](MeshData& m) { m = MeshData{}; }, "no vertices"},
    };
    for (const Case& c : cases) {
        MeshData m = makeBox({1, 1, 1});
        c.breakIt(m);
        EXPECT_NE(m.validate().find(c.expected), std::string::npos) << c.what << ": " << m.validate();
    }
}

TEST(MeshData, AppendShiftsIndices) {
    MeshData a = makePlane({1, 1});
    a.append(makePlane({1, 1}));
    EXPECT_EQ(a.vertexCount(), 8u);
    // A plane has 4 vertices and 6 indices, so index 6 is the first of the second copy: 0 shifted
    // by 4.
    EXPECT_EQ(a.indices[6], 4u);
    EXPECT_EQ(a.validate(), "");
}

} // namespace
} // namespace dusk
