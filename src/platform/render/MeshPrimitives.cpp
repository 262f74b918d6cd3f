/*
 * Builds shapes by appending vertices with outward normals and then joining them by index. Shapes
 * need not care about winding: addTriangle compares each face with its vertices' normals and flips
 * it if needed, so vertices must be in the mesh before the triangles that use them. Curved sides
 * go through addSurface, which samples a point function over a grid, and flat faces through
 * addQuad or addDisc. These helpers start from the current vertex count, so several pieces can
 * share one mesh.
 */
#include "platform/render/MeshPrimitives.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace dusk {

namespace {

void addVertex(MeshData& m, const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
}

// Adds triangle (a, b, c) wound so that it faces along its vertices' normals:
// clockwise seen from outside, which in our left-handed frame means
// cross(b - a, c - a) points outward.
void addTriangle(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    glm::vec3 facing = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    glm::vec3 normal = m.normals[a] + m.normals[b] + m.normals[c];
    // With upward normals, (0,0,0), (1,0,0), (0,0,1) give a cross product of (0,-1,0) and a dot
    // product of -3, so b and c swap. A triangle without area gives 0 and keeps its order.
    if (glm::dot(facing, normal) < 0.0f) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// Splits along the a-c diagonal, so the corners must follow the outline; either direction will do.
void addQuad(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    addTriangle(m, a, b, c);
    addTriangle(m, a, c, d);
}

// A grid of vertices over (u, v) in 0..1 from `point`, joined into quads.
template <typename PointFn>
void addSurface(MeshData& m, int columns, int rows, PointFn point) {
    auto first = static_cast<std::uint32_t>(m.positions.size());
    // Both loops include their end, giving (columns + 1) * (rows + 1) vertices. On a closed shape
    // the last column repeats the place of the first but with u = 1; sharing those vertices would
    // squeeze the whole texture backwards into the last strip.
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= columns; ++c) {
            glm::vec3 p, n;
            glm::vec2 uv;
            point(static_cast<float>(c) / columns, static_cast<float>(r) / rows, p, n, uv);
            addVertex(m, p, n, uv);
        }
    }
    // Row by row: with 24 columns, at(2, 1) is first + 27.
    auto at = [&](int c, int r) { return first + static_cast<std::uint32_t>(r * (columns + 1) + c); };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            std::uint32_t a = at(c, r), b = at(c + 1, r), cc = at(c + 1, r + 1), d = at(c, r + 1);
            // Skip triangles that collapse at a pole.
            if (m.positions[a] == m.positions[b]) addTriangle(m, a, cc, d);
            else if (m.positions[cc] == m.positions[d]) addTriangle(m, a, b, cc);
            else addQuad(m, a, b, cc, d);
        }
    }
}

// A fan around a centre vertex. `facing` is the y of the normal, 1 or -1. The rim gets vertices of
// its own because a cylinder's side needs other normals at the same places.
void addDisc(MeshData& m, float radius, float y, float facing, int segments) {
    auto centre = static_cast<std::uint32_t>(m.positions.size());
    glm::vec3 n(0.0f, facing, 0.0f);
    addVertex(m, {0.0f, y, 0.0f}, n, {0.0f, 0.0f});
    for (int i = 0; i <= segments; ++i) {
        float a = glm::two_pi<float>() * static_cast<float>(i) / segments;
        glm::vec3 p(std::sin(a) * radius, y, std::cos(a) * radius);
        addVertex(m, p, n, {p.x, p.z});
    }
    // The rim holds segments + 1 vertices, so the last triangle needs no wrap back to the first.
    for (int i = 0; i < segments; ++i)
        addTriangle(m, centre, centre + 1 + static_cast<std::uint32_t>(i), centre + 2 + static_cast<std::uint32_t>(i));
}

} // namespace

MeshData makeBox(const glm::vec3& size) {
    MeshData m;
    glm::vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        // The two axes that span the face: axis 0 gives y and z, axis 1 gives z and x, axis 2
        // gives x and y.
        int ua = (axis + 1) % 3, va = (axis + 2) % 3;
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f);
            n[axis] = side;
            auto first = static_cast<std::uint32_t>(m.positions.size());
            for (int corner = 0; corner < 4; ++corner) {
                // Corners run (-,-), (+,-), (+,+), (-,+), the outline order addQuad needs. Each
                // face has its own four, 24 in total, so edges stay sharp.
                float su = (corner == 1 || corner == 2) ? 1.0f : -1.0f;
                float sv = corner >= 2 ? 1.0f : -1.0f;
                glm::vec3 p(0.0f);
                p[axis] = side * h[axis];
                p[ua] = su * h[ua];
                p[va] = sv * h[va];
                // Walls (x and z faces) keep v up the y axis so patterns stand upright.
                glm::vec2 uv = axis == 1 ? glm::vec2(p.x + h.x, p.z + h.z)
                             : axis == 0 ? glm::vec2(p.z + h.z, p.y + h.y)
                                         : glm::vec2(p.x + h.x, p.y + h.y);
                addVertex(m, p, n, uv);
            }
            addQuad(m, first, first + 1, first + 2, first + 3);
        }
    }
    return m;
}

MeshData makePlane(const glm::vec2& size) {
    MeshData m;
    glm::vec2 h = size * 0.5f;
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    addVertex(m, {-h.x, 0.0f, -h.y}, up, {0.0f, 0.0f});
    addVertex(m, {h.x, 0.0f, -h.y}, up, {size.x, 0.0f});
    addVertex(m, {h.x, 0.0f, h.y}, up, {size.x, size.y});
    addVertex(m, {-h.x, 0.0f, h.y}, up, {0.0f, size.y});
    addQuad(m, 0, 1, 2, 3);
    return m;
}

MeshData makeCylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    MeshData m;
    float half = height * 0.5f;
    // The circumference, so u is in metres: radius 0.5 runs from 0 to about 3.14.
    float around = glm::two_pi<float>() * radius;
    addSurface(m, segments, 1, [&](float u, float v, glm::vec3& p, glm::vec3& n, glm::vec2& uv) {
        float a = glm::two_pi<float>() * u;
        n = {std::sin(a), 0.0f, std::cos(a)};
        p = {n.x * radius, -half + v * height, n.z * radius};
        uv = {u * around, v * height};
    });
    addDisc(m, radius, half, 1.0f, segments);
    addDisc(m, radius, -half, -1.0f, segments);
    return m;
}

MeshData makeSphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    MeshData m;
    addSurface(m, segments, rings, [&](float u, float v, glm::vec3& p, glm::vec3& n, glm::vec2& uv) {
        float a = glm::two_pi<float>() * u;
        float polar = glm::pi<float>() * v; // 0 at the bottom pole
        // The angle counts up from the bottom pole, hence the minus: v = 0 gives (0,-1,0) and v =
        // 0.5 the equator.
        n = {std::sin(a) * std::sin(polar), -std::cos(polar), std::cos(a) * std::sin(polar)};
        p = n * radius;
        // u uses the equator's length at every height, so the texture narrows toward the poles.
        uv = {u * glm::two_pi<float>() * radius, v * glm::pi<float>() * radius};
    });
    return m;
}

MeshData makeCapsule(float radius, float height, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 1);
    float straight = std::max(height - 2.0f * radius, 0.0f);
    float half = straight * 0.5f;
    MeshData m;
    // One surface from the bottom pole to the top one: a quarter circle,
    // the straight side, then the upper quarter circle.
    int rows = 2 * rings + 1;
    addSurface(m, segments, rows, [&](float u, float v, glm::vec3& p, glm::vec3& n, glm::vec2& uv) {
        float a = glm::two_pi<float>() * u;
        // v arrives as row / rows in floating point; rounding gets the row back where truncation
        // could land one short.
        int row = static_cast<int>(std::lround(v * rows));
        float polar;
        float centreY;
        // Rows `rings` and `rings` + 1 both lie a quarter turn up, at -half and +half, and the
        // strip between them is the straight side. With 8 rings those are rows 8 and 9 of 0..17.
        if (row <= rings) {
            polar = glm::half_pi<float>() * static_cast<float>(row) / rings;
            centreY = -half;
        } else {
            polar = glm::half_pi<float>() * (1.0f + static_cast<float>(row - rings - 1) / rings);
            centreY = half;
        }
        n = {std::sin(a) * std::sin(polar), -std::cos(polar), std::cos(a) * std::sin(polar)};
        p = n * radius + glm::vec3(0.0f, centreY, 0.0f);
        // Distance from the bottom pole along the surface. Radius 0.5 and height 2 make the lower
        // cap end at 0.785, the upper one start at 1.785 and the top 2.571.
        float along = centreY < 0.0f ? polar * radius : straight + polar * radius;
        uv = {u * glm::two_pi<float>() * radius, along};
    });
    return m;
}

MeshData transformedMesh(const MeshData& mesh, const glm::mat4& m) {
    MeshData out = mesh;
    // Keeps normals perpendicular under uneven scale: scaling x by 2 turns (1,1,0) into (0.5,1,0)
    // before normalizing. The matrix must be invertible.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    for (glm::vec3& p : out.positions) p = glm::vec3(m * glm::vec4(p, 1.0f));
    for (glm::vec3& n : out.normals) n = glm::normalize(normalMatrix * n);
    // A mirroring transform turns faces inside out; swap two corners back.
    if (glm::determinant(glm::mat3(m)) < 0.0f) {
        for (std::size_t i = 0; i + 2 < out.indices.size(); i += 3) std::swap(out.indices[i + 1], out.indices[i + 2]);
    }
    return out;
}

} // namespace dusk
