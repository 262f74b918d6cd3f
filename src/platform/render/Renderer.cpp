/*
 * Draws a frame's draw list with OpenGL. create() builds the shaders, font and stream buffers in
 * Impl; renderInto() then has the RenderQueue cull and sort, draws the world pass and the held
 * pass into the scene framebuffer, copies or smooths that into the destination, and draws the
 * overlay on top. The draw methods share GL state: each one puts back the blending, culling or
 * depth settings that the next relies on. The GL calls need the context to be current on the
 * calling thread.
 */
#include "platform/render/Renderer.h"

#include "platform/base/Log.h"
#include "platform/render/GlFramebuffer.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlStreamBuffer.h"
#include "platform/render/GpuStore.h"
#include "platform/render/RenderQueue.h"

#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <future>

namespace dusk {

namespace {

float srgbToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
glm::vec3 linear(const glm::vec3& c) { return {srgbToLinear(c.r), srgbToLinear(c.g), srgbToLinear(c.b)}; }
// Alpha is a blend weight, not a colour, and stays as it is.
glm::vec4 linear(const glm::vec4& c) { return {linear(glm::vec3(c)), c.a}; }

// Uniform locations shared by the world programs (absent ones are -1, and
// setting -1 does nothing).
struct WorldProgram {
    GlProgram program;
    GLint model = -1, viewProj = -1, normalMatrix = -1, tiling = -1;
    GLint cameraPos = -1, ambient = -1, pointCount = -1, pointPosRange = -1, pointColour = -1;
    GLint spotPosRange = -1, spotDir = -1, spotColour = -1, spotRing = -1, fog = -1, fogMode = -1, gamma = -1;
    GLint texture = -1, colour = -1, emission = -1, specular = -1, shininess = -1, darkness = -1;
    GLint normal = -1, lit = -1;

    bool build(std::string_view name, GlslDialect dialect, std::string_view defines, std::string_view vertex,
               std::string_view fragment) {
        // The lighting source goes in front, so that the fragment source can use what it declares.
        std::string body = std::string(shader_source::lighting) + std::string(fragment);
        if (!program.build(name, dialect, defines, vertex, body)) return false;
        model = program.uniform("uModel");
        viewProj = program.uniform("uViewProj");
        normalMatrix = program.uniform("uNormalMatrix");
        tiling = program.uniform("uTiling");
        cameraPos = program.uniform("uCameraPos");
        ambient = program.uniform("uAmbient");
        pointCount = program.uniform("uPointCount");
        pointPosRange = program.uniform("uPointPosRange");
        pointColour = program.uniform("uPointColour");
        spotPosRange = program.uniform("uSpotPosRange");
        spotDir = program.uniform("uSpotDirCosOuter");
        spotColour = program.uniform("uSpotColourCosInner");
        spotRing = program.uniform("uSpotRing");
        fog = program.uniform("uFog");
        fogMode = program.uniform("uFogMode");
        gamma = program.uniform("uGamma");
        texture = program.uniform("uTexture");
        colour = program.uniform("uColour");
        emission = program.uniform("uEmission");
        specular = program.uniform("uSpecular");
        shininess = program.uniform("uShininess");
        darkness = program.uniform("uDarkness");
        normal = program.uniform("uNormal");
        lit = program.uniform("uLit");
        // glUniform calls act on the program in use, so it must be bound before the constants are
        // set. The samplers stay on texture unit 0 from here on; gamma is only a starting value,
        // which setEnvironment() replaces.
        program.use();
        glUniform1f(gamma, 1.0f);
        glUniform1i(texture, 0);
        glUniform1i(program.uniform("uAtlas"), 0);
        return true;
    }
};

// The layout must agree with the attribute list given to particleStream in init(). The corner runs
// from -1 to 1 on both axes and tells the shader where in the quad a pixel lies.
struct ParticleVertex {
    glm::vec3 position;
    glm::vec2 corner;
    glm::vec4 colour;
};

struct TextVertex {
    glm::vec3 position;
    glm::vec2 uv;
};

} // namespace

// Holds the GPU state and the scratch lists behind Renderer. The vectors are cleared but keep
// their capacity, so steady frames reuse their memory. Destruction deletes a GL object and
// therefore needs the context still current.
struct Renderer::Impl {
    GpuStore store;
    std::unique_ptr<Font> font;
    RenderQueue queue;
    QualitySettings quality;
    float gamma = 1.0f;
    int antiAliasing = 0;  // above 1: the edge-smoothing pass runs after the frame
    RenderStats stats;

    WorldProgram lit, darkness, unlit, particles, text;
    GlProgram overlay;
    GLint overlayScreen = -1, overlayMode = -1, overlaySoftness = -1;
    GlProgram edgeSmooth;
    GLint edgeSmoothTexel = -1;
    GLuint emptyVertices = 0;  // the edge-smoothing pass takes no vertex data
    TextureHandle white;

    GlFramebuffer scene;     // the 3-D passes
    GlFramebuffer offscreen; // renderToImage's destination
    std::unique_ptr<GlStreamBuffer> particleStream, textStream, overlayStream;
    std::vector<ParticleVertex> particleVertices;
    std::vector<TextVertex> textVertices;
    std::vector<std::uint32_t> streamIndices;

    ~Impl() {
        if (emptyVertices != 0) glDeleteVertexArrays(1, &emptyVertices);
    }
    bool init(const RendererConfig& config);
    void renderInto(const DrawList& list, glm::ivec2 size, GLuint destination);
    void drawPass(const DrawList& list, const RenderPassQueue& pass);
    void smoothEdgesInto(GLuint destination, glm::ivec2 size);
    void setEnvironment(WorldProgram& p, const DrawList& list, const CameraView& camera);
    void drawMeshes(const RenderPassQueue& pass, const DrawList& list);
    void drawTexts(const RenderPassQueue& pass, const DrawList& list);
    void drawParticles(const RenderPassQueue& pass, const DrawList& list);
    void drawOverlay(const Batch2D& batch, glm::ivec2 size);
    WorldProgram& programFor(ShaderKind kind);
    void quadIndices(std::size_t quads);
};

bool Renderer::Impl::init(const RendererConfig& config) {
    const GlslDialect d = config.dialect;
    using namespace shader_source;
    // FreeType rasterises the atlas on its own thread while the shaders compile.
    auto fontJob = std::async(std::launch::async, [path = config.fontPath] { return Font::load(path); });
    // The first failed build ends the chain. Leaving early still waits for the font thread,
    // because the destructor of a future from std::async blocks until its task is done.
    if (!lit.build("lit", d, "", worldVertex, litFragment) ||
        !darkness.build("darkness", d, "#define DARKNESS 1\n", worldVertex, litFragment) ||
        !unlit.build("unlit texture", d, "", worldVertex, unlitFragment) ||
        !particles.build("particles", d, "", particleVertex, particleFragment) ||
        !text.build("world text", d, "", textVertex, textFragment) ||
        !overlay.build("overlay", d, "", overlayVertex, overlayFragment) ||
        !edgeSmooth.build("edge smoothing", d, "", edgeSmoothVertex, edgeSmoothFragment))
        return false;
    edgeSmooth.use();
    glUniform1i(edgeSmooth.uniform("uScene"), 0);
    edgeSmoothTexel = edgeSmooth.uniform("uTexel");
    glGenVertexArrays(1, &emptyVertices);
    overlay.use();
    glUniform1i(overlay.uniform("uTexture"), 0);
    overlayScreen = overlay.uniform("uScreenSize");
    overlayMode = overlay.uniform("uMode");
    overlaySoftness = overlay.uniform("uSoftness");

    // Waits for the loader if the shaders were quicker. The texture is created here and not in the
    // job, since the GL context belongs to this thread.
    font = fontJob.get();
    if (!font) return false;
    font->texture = store.createTexture(font->atlas(), {.srgb = false, .repeat = false, .mipmaps = true});
    Image whitePixel(1, 1, 4);
    std::fill(whitePixel.pixels.begin(), whitePixel.pixels.end(), std::uint8_t{255});
    // One white pixel, bound wherever a draw has no texture of its own, so the same shaders serve
    // textured and plain surfaces.
    white = store.createTexture(whitePixel, {.mipmaps = false});

    // Each entry gives attribute index, component count, type, normalising and byte offset. The
    // indices must match the inputs of the vertex shaders, and a changed vertex struct needs its
    // entry changed too.
    particleStream = std::make_unique<GlStreamBuffer>(
        sizeof(ParticleVertex), std::initializer_list<StreamAttribute>{
                                    {0, 3, GL_FLOAT, false, offsetof(ParticleVertex, position)},
                                    {1, 2, GL_FLOAT, false, offsetof(ParticleVertex, corner)},
                                    {2, 4, GL_FLOAT, false, offsetof(ParticleVertex, colour)}});
    textStream = std::make_unique<GlStreamBuffer>(
        sizeof(TextVertex), std::initializer_list<StreamAttribute>{{0, 3, GL_FLOAT, false, offsetof(TextVertex, position)},
                                                                  {1, 2, GL_FLOAT, false, offsetof(TextVertex, uv)}});
    // The overlay colour is four bytes, normalised on the way in, so 255 arrives in the shader as
    // 1.0.
    overlayStream = std::make_unique<GlStreamBuffer>(
        sizeof(Vertex2D), std::initializer_list<StreamAttribute>{
                              {0, 2, GL_FLOAT, false, offsetof(Vertex2D, position)},
                              {1, 2, GL_FLOAT, false, offsetof(Vertex2D, uv)},
                              {2, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex2D, colour)}});
    quality = QualitySettings::forLevel(config.qualityLevel);
    store.applyQuality(quality);
    // One sample means no smoothing and is stored as 0, the same rule as in setAntiAliasing().
    antiAliasing = config.antiAliasingSamples <= 1 ? 0 : config.antiAliasingSamples;
    return true;
}

WorldProgram& Renderer::Impl::programFor(ShaderKind kind) {
    switch (kind) {
    case ShaderKind::Lit: return lit;
    case ShaderKind::UnlitTexture: return unlit;
    case ShaderKind::LitDarkness: return darkness;
    }
    // Reached only by a value outside the enum's listed kinds.
    return lit;
}

// Writes two triangles for every four vertices. Quad 1 starts at vertex 4 and gives 4, 5, 6 and 4,
// 6, 7, so callers must push the corners in order around the edge; a crosswise order would draw a
// bow tie.
void Renderer::Impl::quadIndices(std::size_t quads) {
    streamIndices.clear();
    for (std::size_t q = 0; q < quads; ++q) {
        auto b = static_cast<std::uint32_t>(q * 4);
        streamIndices.insert(streamIndices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
}

void Renderer::Impl::renderInto(const DrawList& list, glm::ivec2 size, GLuint destination) {
    // Reset before the size check, so a frame that is skipped reports zeros and not the numbers of
    // the last one.
    stats = {};
    // A minimised window can have no area; this also keeps the aspect below from dividing by zero.
    if (size.x <= 0 || size.y <= 0) return;
    queue.build(list, quality, static_cast<float>(size.x) / static_cast<float>(size.y));
    stats.culled = queue.culledCount();
    stats.visibleLights = static_cast<int>(queue.lights().size());

    if (!scene.ensure(size, 0, true)) return;
    glBindFramebuffer(GL_FRAMEBUFFER, scene.id());
    glViewport(0, 0, size.x, size.y);
    // glClear obeys both the scissor box and the depth mask, so they are reset before it. A
    // leftover scissor box would clear only a part, and a closed mask would keep the old depths.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // With fog on, the empty background takes the fog's colour, so that far surfaces fade into it
    // without an edge.
    glm::vec3 clear = list.fog.mode != FogMode::Off ? list.fog.colour : list.background;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Clockwise triangles face the viewer; a mesh wound the other way would show only its inside.
    glFrontFace(GL_CW);

    drawPass(list, queue.world());
    if (queue.hasHeldPass()) {
        // Throws away the world's depths but keeps its colours, so a held object is drawn over a
        // wall even when it reaches into it.
        glClear(GL_DEPTH_BUFFER_BIT);
        drawPass(list, queue.held());
    }

    if (antiAliasing > 1) {
        smoothEdgesInto(destination, size);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
        // Source and destination rectangles are equal, so this is a plain copy, pixel for pixel.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // The blit binds separate read and draw targets; this sets both to the destination again. The
    // overlay comes after the smoothing pass, which therefore leaves its text and lines untouched.
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    drawOverlay(list.overlay, size);
    glBindVertexArray(0);
}

// Draws the scene's colour texture over the whole destination through the smoothing shader. It
// relies on the viewport set by renderInto(), and it leaves depth testing and culling off; the
// next frame turns them on again.
void Renderer::Impl::smoothEdgesInto(GLuint destination, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    edgeSmooth.use();
    // The size of one pixel in texture coordinates, for reaching neighbours: 1/1280 and 1/720 on a
    // 1280 by 720 target.
    glUniform2f(edgeSmoothTexel, 1.0f / static_cast<float>(size.x), 1.0f / static_cast<float>(size.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene.colourTexture());
    // A core profile draws nothing without a vertex array bound, even when the three vertices take
    // no attributes.
    glBindVertexArray(emptyVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
}

// Meshes go first because they write depth. Texts and particles only test against it, so they are
// hidden behind meshes but cannot hide anything themselves.
void Renderer::Impl::drawPass(const DrawList& list, const RenderPassQueue& pass) {
    drawMeshes(pass, list);
    drawTexts(pass, list);
    drawParticles(pass, list);
}

// Loads camera, ambient light, flashlight, fog and gamma into one program and leaves that program
// in use, which the callers count on when they set further uniforms.
void Renderer::Impl::setEnvironment(WorldProgram& p, const DrawList& list, const CameraView& camera) {
    p.program.use();
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(camera.viewProjection()));
    glUniform3fv(p.cameraPos, 1, glm::value_ptr(camera.position));
    glm::vec3 ambient = linear(list.ambient);
    glUniform3fv(p.ambient, 1, glm::value_ptr(ambient));

    const SpotLight& s = list.flashlight;
    // The light's angle is the full cone. An angle of 60 with softness 0.5 gives an outer half
    // angle of 30 degrees (cosine 0.866) and an inner one of 15 (cosine 0.966), between which the
    // edge fades.
    float half = glm::radians(std::clamp(s.angle, 1.0f, 179.0f) * 0.5f);
    float cosOuter = std::cos(half);
    float cosInner = std::cos(half * (1.0f - std::clamp(s.softness, 0.0f, 1.0f)));
    glm::vec3 spotColour = linear(s.colour) * s.intensity;
    // Normalising a zero vector would give NaN, so a flashlight without a direction points along
    // +Z.
    glm::vec3 dir = glm::length(s.direction) > 0.0f ? glm::normalize(s.direction) : glm::vec3(0.0f, 0.0f, 1.0f);
    // A switched-off flashlight is passed as range 0; there is no separate uniform for the switch.
    glUniform4f(p.spotPosRange, s.position.x, s.position.y, s.position.z, s.enabled ? s.range : 0.0f);
    glUniform4f(p.spotDir, dir.x, dir.y, dir.z, cosOuter);
    // With softness 0 both cosines are equal; the small gap keeps the fade from having zero width.
    glUniform4f(p.spotColour, spotColour.r, spotColour.g, spotColour.b, std::max(cosInner, cosOuter + 1e-4f));
    glUniform1f(p.spotRing, quality.flashlightRing ? 1.0f : 0.0f);

    glm::vec3 fog = linear(list.fog.colour);
    glUniform4f(p.fog, fog.r, fog.g, fog.b, list.fog.density);
    glUniform1i(p.fogMode, static_cast<int>(list.fog.mode));
    glUniform1f(p.gamma, gamma);
}

void Renderer::Impl::drawMeshes(const RenderPassQueue& pass, const DrawList& list) {
    if (pass.opaque.empty()) return;
    const std::vector<PointLight>& lights = queue.lights();
    // Uniforms stay with their program, so each kind needs the environment once per pass. Items
    // are ordered by depth and kinds may alternate: for Lit, UnlitTexture, Lit the third item only
    // switches the program back. The array is indexed by ShaderKind and must grow with it.
    std::array<bool, 3> environmentSet{};
    ShaderKind current = ShaderKind::Lit;
    bool any = false;
    glActiveTexture(GL_TEXTURE0);
    for (const DrawItem& item : pass.opaque) {
        const MeshDraw& r = *item.renderer;
        const Material& m = *r.material;
        WorldProgram& p = programFor(m.shader);
        auto kindIndex = static_cast<std::size_t>(m.shader);
        if (!environmentSet[kindIndex]) {
            setEnvironment(p, list, pass.camera);
            environmentSet[kindIndex] = true;
        } else if (!any || current != m.shader) {
            p.program.use();
        }
        current = m.shader;
        any = true;

        GLsizei indexCount = store.bindMesh(r.mesh);
        if (indexCount == 0) continue;
        glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(r.world));
        // The inverse transpose keeps normals at right angles to the surface under uneven scaling,
        // where the world matrix itself would tilt them.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(r.world)));
        glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform2fv(p.tiling, 1, glm::value_ptr(m.tiling));
        glm::vec4 colour = linear(m.colour);
        glUniform4fv(p.colour, 1, glm::value_ptr(colour));
        glm::vec3 emission = linear(m.emission);
        glUniform3fv(p.emission, 1, glm::value_ptr(emission));
        // The keyword wins over the float: while it is enabled, the value of _SpecularHighlights
        // is not read.
        float specular = m.isKeywordEnabled("_SPECULARHIGHLIGHTS_OFF") ? 0.0f : m.getFloat("_SpecularHighlights", 1.0f);
        glUniform1f(p.specular, specular);
        float gloss = std::clamp(m.getFloat("_Glossiness", 0.25f), 0.0f, 1.0f);
        // Maps gloss 0..1 to an exponent from 4 to 124, with the square giving finer steps at the
        // dull end. The default 0.25 gives 4 + 0.0625 * 120 = 11.5.
        glUniform1f(p.shininess, 4.0f + gloss * gloss * 120.0f);
        glUniform1f(p.darkness, m.getFloat("_Darkness", 0.45f));

        // Left uninitialised on purpose of use: only the first lightCount entries are written, and
        // only those are uploaded.
        std::array<glm::vec4, kMaxLightsPerObject> posRange;
        std::array<glm::vec3, kMaxLightsPerObject> lightColour;
        for (int i = 0; i < item.lightCount; ++i) {
            // The item's bytes index the queue's light list, so that list must be from the same
            // build() as the pass.
            const PointLight& l = lights[item.lights[static_cast<std::size_t>(i)]];
            posRange[static_cast<std::size_t>(i)] = glm::vec4(l.position, l.range);
            lightColour[static_cast<std::size_t>(i)] = linear(l.colour) * l.intensity;
        }
        glUniform1i(p.pointCount, item.lightCount);
        if (item.lightCount > 0) {
            glUniform4fv(p.pointPosRange, item.lightCount, glm::value_ptr(posRange[0]));
            glUniform3fv(p.pointColour, item.lightCount, glm::value_ptr(lightColour[0]));
        }
        GLuint tex = store.texture(m.texture);
        // A material without a usable texture gets the white pixel; otherwise the texture of the
        // previous item would still be bound.
        glBindTexture(GL_TEXTURE_2D, tex != 0 ? tex : store.texture(white));
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        stats.triangles += indexCount / 3;
    }
}

// Draws each text as its own batch of glyph quads, blended over the meshes. Culling is off, so a
// text can also be seen, mirrored, from behind.
void Renderer::Impl::drawTexts(const RenderPassQueue& pass, const DrawList& list) {
    if (pass.texts.empty()) return;
    setEnvironment(text, list, pass.camera);
    // Point lights are chosen per mesh item and texts have no such choice, so the text program
    // gets none.
    glUniform1i(text.pointCount, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, store.texture(font->texture));
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends; alpha stays opaque where the scene was, so captures
    // of the frame are not see-through under text.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The empty parts of a glyph quad would otherwise write depth and cut holes into what is drawn
    // later.
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the depth slightly towards the camera, so text lying flat on a surface does not
    // flicker against it.
    glPolygonOffset(-1.0f, -2.0f);
    const float unitLine = font->lineHeight(1.0f);
    for (const TextDraw* t : pass.texts) {
        textVertices.clear();
        // The size is the height of a line in the text's own space. If a line at font size 1 is
        // 1.2 high, size 0.3 gives a scale of 0.25.
        float scale = t->size / unitLine;
        float width = font->measure(t->text, 1.0f);
        // Moves the anchor within the whole text: at width 4, centred text is shifted by 2 and
        // runs from -2 to 2 before scaling.
        float shift = t->align == TextAlign::Left ? 0.0f : t->align == TextAlign::Centre ? width * 0.5f : width;
        float ascent = font->ascent(1.0f);
        font->layout(t->text, 1.0f, {0.0f, 0.0f}, [&](const GlyphQuad& q) {
            auto place = [&](float x, float y) {
                // The layout's y grows downwards and the world's upwards, hence the subtraction: y
                // equal to the ascent lands on local height 0.
                glm::vec4 local((x - shift) * scale, (ascent - y) * scale, 0.0f, 1.0f);
                return glm::vec3(t->world * local);
            };
            textVertices.push_back({place(q.min.x, q.min.y), q.uvMin});
            textVertices.push_back({place(q.max.x, q.min.y), {q.uvMax.x, q.uvMin.y}});
            textVertices.push_back({place(q.max.x, q.max.y), q.uvMax});
            textVertices.push_back({place(q.min.x, q.max.y), {q.uvMin.x, q.uvMax.y}});
        });
        if (textVertices.empty()) continue;
        quadIndices(textVertices.size() / 4);
        textStream->upload(textVertices.data(), textVertices.size(), streamIndices.data(), streamIndices.size());
        glm::vec4 colour = linear(t->colour);
        glUniform4fv(text.colour, 1, glm::value_ptr(colour));
        // The text faces its local -Z, so this is the normal its lighting uses.
        glm::vec3 n = glm::normalize(glm::mat3(t->world) * glm::vec3(0.0f, 0.0f, -1.0f));
        glUniform3fv(text.normal, 1, glm::value_ptr(n));
        glUniform1i(text.lit, t->lit ? 1 : 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(streamIndices.size()), GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
    }
    // Particles, and the depth clear before the held pass, expect the state renderInto() set up.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

void Renderer::Impl::drawParticles(const RenderPassQueue& pass, const DrawList& list) {
    if (pass.particles.empty()) return;
    particleVertices.clear();
    glm::vec3 right = pass.camera.right(), up = pass.camera.up();
    for (const ParticleEmitter* e : pass.particles) {
        for (const Particle& p : e->particles()) {
            float h = e->sizeOf(p) * 0.5f;
            glm::vec4 c = linear(e->colourOf(p));
            for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
                particleVertices.push_back({p.position + (right * corner.x + up * corner.y) * h, corner, c});
        }
    }
    if (particleVertices.empty()) return;
    quadIndices(particleVertices.size() / 4);
    setEnvironment(particles, list, pass.camera);
    particleStream->upload(particleVertices.data(), particleVertices.size(), streamIndices.data(), streamIndices.size());
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Purely additive: the result does not depend on drawing order, so the particles need no
    // sorting.
    glBlendFunc(GL_ONE, GL_ONE);
    glDepthMask(GL_FALSE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(streamIndices.size()), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    // Must be open again before the next depth clear, which the mask would block.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

// Draws the 2-D batch in the order of its commands, later ones on top, with depth testing off. The
// geometry is uploaded once and the commands pick index ranges from it.
void Renderer::Impl::drawOverlay(const Batch2D& batch, glm::ivec2 size) {
    if (batch.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    overlay.use();
    glUniform2f(overlayScreen, static_cast<float>(size.x), static_cast<float>(size.y));
    glUniform1f(overlaySoftness, 0.5f / font->spread());
    overlayStream->upload(batch.vertices().data(), batch.vertices().size(), batch.indices().data(),
                          batch.indices().size());
    glActiveTexture(GL_TEXTURE0);
    for (const Batch2DCommand& cmd : batch.commands()) {
        if (cmd.indexCount == 0) continue;
        if (cmd.clipped) {
            glEnable(GL_SCISSOR_TEST);
            auto x = static_cast<GLint>(std::floor(cmd.clip.x));
            // Clip rectangles count y from the top, glScissor from the bottom. On a target 720
            // high, a clip at y 10 with height 100 starts at 720 - 110 = 610.
            auto y = static_cast<GLint>(std::floor(static_cast<float>(size.y) - (cmd.clip.y + cmd.clip.height)));
            glScissor(x, y, static_cast<GLsizei>(std::ceil(cmd.clip.width)), static_cast<GLsizei>(std::ceil(cmd.clip.height)));
        } else {
            // Needed because an earlier command may have left its scissor box on.
            glDisable(GL_SCISSOR_TEST);
        }
        GLuint tex = cmd.mode == Batch2DMode::Colour ? 0 : store.texture(cmd.texture);
        glBindTexture(GL_TEXTURE_2D, tex != 0 ? tex : store.texture(white));
        glUniform1i(overlayMode, static_cast<int>(cmd.mode));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(cmd.firstIndex) * sizeof(std::uint32_t)));
        ++stats.drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

namespace {

// Reads from whatever framebuffer the caller has bound for reading. An empty size fails before the
// image is touched.
bool readFramebuffer(glm::ivec2 size, Image& out) {
    if (size.x <= 0 || size.y <= 0) return false;
    out = Image(size.x, size.y, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    // GL rows run bottom-up; images are top-down.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(size.x) * 4);
    // Swaps rows from the outside in. At height 5 rows 0 and 4 change places, then 1 and 3, and
    // row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::uint8_t* a = out.at(0, y);
        std::uint8_t* b = out.at(0, size.y - 1 - y);
        std::memcpy(row.data(), a, row.size());
        std::memcpy(a, b, row.size());
        std::memcpy(b, row.data(), row.size());
    }
    // GL keeps errors until they are asked for, so one raised by an earlier call also makes this
    // false.
    return glGetError() == GL_NO_ERROR;
}

} // namespace

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, as the unique_ptr needs the full type to delete it.
Renderer::~Renderer() = default;

// Needs a current context. Gives null when the GL version is too low or when any part of init()
// fails; what was built until then is released with Impl.
std::unique_ptr<Renderer> Renderer::create(const RendererConfig& config) {
    if (epoxy_gl_version() < 30) {
        Log::error("Renderer: no current OpenGL 3.3 (or ES 3.0) context");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    if (!impl->init(config)) return nullptr;
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

void Renderer::drawLoadingFrame(glm::ivec2 size, float progress) {
    // Plain clears, so it draws before any shader is built.
    const glm::ivec2 bar{size.x / 3, std::max(size.y / 120, 2)};
    const glm::ivec2 corner{(size.x - bar.x) / 2, (size.y - bar.y) / 2};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, bar.x, bar.y);
    glClearColor(0.12f, 0.11f, 0.10f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The scissor box limits the clear to the finished part: progress 0.5 fills 213 of 426 pixels.
    // Clamping keeps the width from going negative or past the bar.
    glScissor(corner.x, corner.y, static_cast<int>(static_cast<float>(bar.x) * std::clamp(progress, 0.0f, 1.0f)), bar.y);
    glClearColor(0.55f, 0.50f, 0.42f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

MeshHandle Renderer::createMesh(const MeshData& mesh, std::string_view name) { return impl_->store.createMesh(mesh, name); }
void Renderer::destroyMesh(MeshHandle mesh) { impl_->store.destroyMesh(mesh); }
TextureHandle Renderer::createTexture(const Image& image, const TextureOptions& options) {
    return impl_->store.createTexture(image, options);
}
void Renderer::destroyTexture(TextureHandle texture) { impl_->store.destroyTexture(texture); }
const Font& Renderer::font() const { return *impl_->font; }

// The stored settings steer the light count and the flashlight ring from the next frame; the store
// is told at once, for the textures it holds.
void Renderer::setQualityLevel(int level) {
    impl_->quality = QualitySettings::forLevel(level);
    impl_->store.applyQuality(impl_->quality);
}
const QualitySettings& Renderer::quality() const { return impl_->quality; }

void Renderer::setAntiAliasing(int level) { impl_->antiAliasing = level <= 1 ? 0 : level; }
int Renderer::antiAliasing() const { return impl_->antiAliasing; }
// Takes effect when setEnvironment() next loads a program; the overlay does not use it.
void Renderer::setGamma(float gamma) { impl_->gamma = std::clamp(gamma, 0.5f, 2.0f); }
float Renderer::gamma() const { return impl_->gamma; }
const RenderStats& Renderer::stats() const { return impl_->stats; }

void Renderer::render(const DrawList& list, glm::ivec2 size) { impl_->renderInto(list, size, 0); }

// Draws into a framebuffer of its own and reads that back, so the window's picture is untouched.
// Framebuffer 0 is bound again afterwards, also when reading fails.
bool Renderer::renderToImage(const DrawList& list, glm::ivec2 size, Image& out) {
    if (!impl_->offscreen.ensure(size, 0, false)) return false;
    impl_->renderInto(list, size, impl_->offscreen.id());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, impl_->offscreen.id());
    bool ok = readFramebuffer(size, out);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

bool Renderer::captureScreen(glm::ivec2 size, Image& out) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The frame is in the back buffer only until the swap, after which its contents are undefined.
    glReadBuffer(GL_BACK);
    return readFramebuffer(size, out);
}

} // namespace dusk
