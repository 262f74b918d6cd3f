#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Font.h"
#include "platform/render/Image.h"
#include "platform/render/MeshData.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/ShaderSources.h"
#include "platform/render/TextureOptions.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace dusk {

struct RendererConfig {
    GlslDialect dialect = GlslDialect::Core330;
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    int qualityLevel = 2;
    int antiAliasingSamples = 0;
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int culled = 0;
    int visibleLights = 0;
};

// Draws a DrawList with OpenGL 3.3 core (shaders that also build as GLSL ES
// 3.00). Needs a current context (the Window's, or a hidden one in tests).
// Light is computed in linear space and written gamma-encoded.
//
// A frame: the world pass into an internal buffer cleared to the fog
// colour, the held-object pass over it after a depth clear, the copy into
// the destination (through the edge-smoothing pass when anti-aliasing is
// on), then the 2-D overlay.
class Renderer {
public:
    // Null, with a logged error, when a shader, the font or the context fails.
    static std::unique_ptr<Renderer> create(const RendererConfig& config = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // A black frame with a progress bar (0..1) into the default framebuffer
    // of the current context; needs no renderer, so it shows while one starts.
    static void drawLoadingFrame(glm::ivec2 size, float progress);

    // An empty handle (logged, naming `name`) for malformed data.
    MeshHandle createMesh(const MeshData& mesh, std::string_view name = "mesh");
    void destroyMesh(MeshHandle mesh);
    TextureHandle createTexture(const Image& image, const TextureOptions& options = {});
    void destroyTexture(TextureHandle texture);

    // The UI font, its atlas already on the GPU.
    const Font& font() const;

    void setQualityLevel(int level);
    const QualitySettings& quality() const;
    // 0 or 1: off; above (4 is the game's "on"): an edge-smoothing pass
    // over the finished 3-D picture, far cheaper on a software driver than
    // shading several samples a pixel.
    void setAntiAliasing(int level);
    int antiAliasing() const;
    // The player's brightness: 1 as authored, above 1 brighter (0.5..2).
    void setGamma(float gamma);
    float gamma() const;

    // Draws into the default framebuffer of `size` pixels (swap afterwards).
    void render(const DrawList& list, glm::ivec2 size);
    // Draws off screen and reads the frame back (RGBA, top row first).
    bool renderToImage(const DrawList& list, glm::ivec2 size, Image& out);
    // Reads the default framebuffer after render() and before the swap.
    bool captureScreen(glm::ivec2 size, Image& out);

    const RenderStats& stats() const;

    struct Impl;

private:
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace dusk
