/*
 * Turns GLSL fragments into complete shader source. composeShader writes the header for the chosen
 * dialect, and the constants below are bodies with no version line of their own. The lighting
 * chunk has no main: it supplies the uniforms and functions that the lit, unlit, particle and text
 * fragment shaders call, so its text has to come before theirs. Vertex and fragment bodies are
 * paired by the names of their out and in variables. The overlay and edge-smoothing bodies use
 * nothing from the lighting chunk.
 */
#include "platform/render/ShaderSources.h"

namespace dusk {

std::string composeShader(GlslDialect dialect, ShaderStage stage, std::string_view defines, std::string_view body) {
    // The version line has to lead the text, since GLSL allows nothing but white space and
    // comments before it. That is why defines are a separate argument and can't simply be put in
    // front of the finished source.
    std::string out = dialect == GlslDialect::Core330 ? "#version 330 core\n" : "#version 300 es\n";
    if (dialect == GlslDialect::Es300) {
        // An ES fragment shader has no default precision for floats, so without this its float
        // declarations would not compile. Integers there default to medium precision and are
        // raised as well. The vertex stage already defaults to high precision, so its line only
        // makes that explicit.
        out += stage == ShaderStage::Fragment ? "precision highp float;\nprecision highp int;\n"
                                               : "precision highp float;\n";
    }
    // Defines go ahead of the body because the preprocessor reads from top to bottom. DARKNESS,
    // for example, is tested both in rangeFalloff and in litFragment's main: at half a light's
    // range the window is 1 - 0.0625 = 0.9375, which gives a factor of about 0.88 normally and
    // 0.77 with the define, before the division by 1 + d^2.
    out += defines;
    // Each body below opens with a line break, so a last define without one still ends before the
    // code begins.
    out += body;
    return out;
}

namespace shader_source {

// The world position is passed on before projection because lighting and fog measure distances
// from uCameraPos in world space. Normals have their own matrix, as uModel would tilt them under
// uneven scaling, and are left unnormalised here since interpolation changes their length anyway;
// litFragment normalises them per pixel. With uTiling (4, 2) a corner at (1, 1) becomes (4, 2), so
// repeating depends on the texture's wrap mode.
const std::string_view worldVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec2 uTiling;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uTiling;
    gl_Position = uViewProj * world;
}
)";

// Lighting in linear light. Point lights and the flashlight fall off as
// 1 / (1 + d^2), windowed to zero at their range; the flashlight's cone has
// a soft edge and, at high quality, the brighter ring and dimmer core of a
// real torch reflector. Fog, then gamma encoding (with the player's
// brightness) and a little dither so the dark gradients do not band.
const std::string_view lighting = R"(
#define MAX_POINT_LIGHTS 8
uniform vec3 uCameraPos;
uniform vec3 uAmbient;
uniform int uPointCount;
uniform vec4 uPointPosRange[MAX_POINT_LIGHTS];
uniform vec3 uPointColour[MAX_POINT_LIGHTS];
uniform vec4 uSpotPosRange;
uniform vec4 uSpotDirCosOuter;
uniform vec4 uSpotColourCosInner;
uniform float uSpotRing;
uniform vec4 uFog;
uniform int uFogMode;
uniform float uGamma;

float rangeFalloff(float d, float range) {
    float x = d / range;
    float window = clamp(1.0 - x * x * x * x, 0.0, 1.0);
#ifdef DARKNESS
    window *= window;
#endif
    return window * window / (1.0 + d * d);
}

vec3 lightTerm(vec3 albedo, vec3 N, vec3 V, vec3 L, vec3 radiance, float specular, float shininess) {
    float ndl = max(dot(N, L), 0.0);
    vec3 H = normalize(L + V);
    // Blinn-Phong normalised so a tight highlight is small but bright; 4 %
    // reflectance at normal incidence, as for paint, wood and plaster.
    float highlight = specular * 0.04 * pow(max(dot(N, H), 0.0), shininess) * (shininess + 8.0) / 8.0;
    return radiance * ndl * (albedo + vec3(highlight));
}

vec3 shade(vec3 albedo, vec3 P, vec3 N, float specular, float shininess, float ambientScale) {
    vec3 V = normalize(uCameraPos - P);
    // Wrap the ambient a little with the normal so shapes read in the dark.
    float hemi = 0.75 + 0.25 * N.y;
    vec3 total = uAmbient * ambientScale * hemi * albedo;
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPosRange[i].xyz - P;
        float d = length(toLight);
        vec3 L = toLight / max(d, 1e-4);
        total += lightTerm(albedo, N, V, L, uPointColour[i] * rangeFalloff(d, uPointPosRange[i].w), specular, shininess);
    }
    if (uSpotPosRange.w > 0.0) {
        vec3 toLight = uSpotPosRange.xyz - P;
        float d = length(toLight);
        vec3 L = toLight / max(d, 1e-4);
        float cosAngle = dot(-L, uSpotDirCosOuter.xyz);
        float cone = smoothstep(uSpotDirCosOuter.w, uSpotColourCosInner.w, cosAngle);
        float t = clamp((1.0 - cosAngle) / max(1.0 - uSpotDirCosOuter.w, 1e-4), 0.0, 1.0);
        float ring = 1.0 + uSpotRing * (0.35 * exp(-pow((t - 0.45) * 5.0, 2.0)) - 0.12 * exp(-t * t * 30.0));
        vec3 radiance = uSpotColourCosInner.rgb * cone * ring * rangeFalloff(d, uSpotPosRange.w);
        total += lightTerm(albedo, N, V, L, radiance, specular, shininess);
    }
    return total;
}

// How much of what is at P reaches the eye through the fog (1: all of it).
float fogKeep(vec3 P) {
    if (uFogMode == 0) return 1.0;
    float x = uFog.a * distance(uCameraPos, P);
    return clamp(uFogMode == 1 ? exp(-x) : exp(-x * x), 0.0, 1.0);
}

vec3 applyFog(vec3 colour, vec3 P) {
    return mix(uFog.rgb, colour, fogKeep(P));
}

// Values above 0.6 roll off smoothly toward 1 instead of clipping, so a
// surface right in front of the flashlight keeps its colour.
vec3 shoulder(vec3 c) {
    vec3 over = max(c - 0.6, vec3(0.0));
    return min(c, vec3(0.6)) + over / (1.0 + over / 0.4);
}

vec4 encodeOutput(vec3 linearColour, float alpha) {
    vec3 c = pow(shoulder(max(linearColour, vec3(0.0))), vec3(1.0 / (2.2 * uGamma)));
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    return vec4(c + (noise - 0.5) / 255.0, alpha);
}
)";

// Back faces flip their normal, so a surface seen from behind is lit on the side facing the
// viewer. The DARKNESS variant scales albedo by uDarkness, halves the ambient and passes zero
// specular, which removes highlights; uSpecular and uShininess are then unread, and a driver may
// report no location for them. Emission is added after shading, so uDarkness doesn't dim it, but
// before fog, so distance still does.
const std::string_view litFragment = R"(
uniform sampler2D uTexture;
uniform vec4 uColour;
uniform vec3 uEmission;
uniform float uSpecular;
uniform float uShininess;
uniform float uDarkness;
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColour;
void main() {
    vec4 texel = texture(uTexture, vUv);
    vec3 albedo = texel.rgb * uColour.rgb;
    vec3 N = normalize(vNormal);
    if (!gl_FrontFacing) N = -N;
#ifdef DARKNESS
    vec3 lit = shade(albedo * uDarkness, vWorldPos, N, 0.0, 1.0, 0.5);
#else
    vec3 lit = shade(albedo, vWorldPos, N, uSpecular, uShininess, 1.0);
#endif
    fragColour = encodeOutput(applyFog(lit + uEmission, vWorldPos), uColour.a * texel.a);
}
)";

// Skips shade but still goes through fog and output encoding, so a texture isn't shown exactly as
// stored. Linear white leaves shoulder as 0.6 + 0.4 / 2 = 0.8, which encodes to about 0.90 at
// uGamma 1.
const std::string_view unlitFragment = R"(
uniform sampler2D uTexture;
uniform vec4 uColour;
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColour;
void main() {
    vec4 texel = texture(uTexture, vUv);
    fragColour = encodeOutput(applyFog(texel.rgb * uColour.rgb, vWorldPos), uColour.a * texel.a);
}
)";

// Positions arrive already in world space, so there is no model matrix. The interpolated corner
// sets the glow: halfway out, at (0.5, 0), it is (1 - 0.25)^2 = 0.56, and it reaches zero at
// length 1. Fog only dims the particle instead of mixing in uFog's colour, because the picture it
// is added to already holds that colour.
const std::string_view particleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProj;
out vec3 vWorldPos;
out vec2 vCorner;
out vec4 vColour;
void main() {
    vWorldPos = aPosition;
    vCorner = aCorner;
    vColour = aColour;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Additive glow: a soft round spot whose light fades into the fog.
const std::string_view particleFragment = R"(
in vec3 vWorldPos;
in vec2 vCorner;
in vec4 vColour;
out vec4 fragColour;
void main() {
    float r2 = dot(vCorner, vCorner);
    float glow = max(1.0 - r2, 0.0);
    glow *= glow;
    vec3 c = vColour.rgb * vColour.a * glow * fogKeep(vWorldPos);
    fragColour = vec4(pow(c, vec3(1.0 / (2.2 * uGamma))), 1.0);
}
)";

// Vertices are in world space and carry no normal; textFragment takes one uNormal per draw, so lit
// text in a draw shares one facing. The glyph edge lies at 0.5 in the atlas and its blend follows
// the on-screen size: an fwidth of 0.04 gives a ramp from 0.47 to 0.53. Nearly clear pixels are
// discarded, so they write no depth either.
const std::string_view textVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uViewProj;
out vec3 vWorldPos;
out vec2 vUv;
void main() {
    vWorldPos = aPosition;
    vUv = aUv;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Writing from the distance-field atlas, lit like a matte surface.
const std::string_view textFragment = R"(
uniform sampler2D uAtlas;
uniform vec4 uColour;
uniform vec3 uNormal;
uniform int uLit;
in vec3 vWorldPos;
in vec2 vUv;
out vec4 fragColour;
void main() {
    float d = texture(uAtlas, vUv).r;
    float w = max(fwidth(d) * 0.75, 1e-3);
    float alpha = smoothstep(0.5 - w, 0.5 + w, d) * uColour.a;
    if (alpha < 0.004) discard;
    vec3 c = uLit != 0 ? shade(uColour.rgb, vWorldPos, normalize(uNormal), 0.1, 8.0, 1.0) : uColour.rgb;
    fragColour = encodeOutput(applyFog(c, vWorldPos), alpha);
}
)";

// Takes pixel positions with the origin at the top left and y pointing down, hence the sign
// change. On an 800 by 600 screen, (200, 150) becomes (-0.5, -0.5) and is placed at (-0.5, 0.5).
// Neither side of uScreenSize may be zero, as both are divisors. overlayFragment encodes with a
// fixed 1 / 2.2 and never reads uGamma, so the player's brightness leaves the overlay unchanged.
const std::string_view overlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    vec2 ndc = aPosition / uScreenSize * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// Screen drawing stays in sRGB: vertex colours are sRGB; colour textures
// decode to linear when sampled, so they are encoded back here.
const std::string_view overlayFragment = R"(
uniform sampler2D uTexture;
uniform int uMode;
uniform float uSoftness;
in vec2 vUv;
in vec4 vColour;
out vec4 fragColour;
void main() {
    if (uMode == 0) {
        fragColour = vColour;
    } else if (uMode == 1) {
        vec4 t = texture(uTexture, vUv);
        fragColour = vec4(pow(t.rgb, vec3(1.0 / 2.2)), t.a) * vColour;
    } else {
        float d = texture(uTexture, vUv).r;
        float w = max(fwidth(d) * 0.75, uSoftness);
        fragColour = vec4(vColour.rgb, vColour.a * smoothstep(0.5 - w, 0.5 + w, d));
    }
}
)";

// One triangle over the whole screen, made from the vertex index alone.
const std::string_view edgeSmoothVertex = R"(
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Anti-aliasing after the frame: where the brightness changes sharply
// between neighbours, the pixel is blended along the edge's direction
// (estimated from its four diagonal neighbours), so stair-stepped edges
// soften at the cost of a few texture reads, instead of shading every
// pixel several times. Flat areas are left alone.
const std::string_view edgeSmoothFragment = R"(
uniform sampler2D uScene;
uniform vec2 uTexel;
out vec4 fragColour;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec2 uv = gl_FragCoord.xy * uTexel;
    vec3 centre = texture(uScene, uv).rgb;
    float lNW = luma(texture(uScene, uv + vec2(-1.0, -1.0) * uTexel).rgb);
    float lNE = luma(texture(uScene, uv + vec2(1.0, -1.0) * uTexel).rgb);
    float lSW = luma(texture(uScene, uv + vec2(-1.0, 1.0) * uTexel).rgb);
    float lSE = luma(texture(uScene, uv + vec2(1.0, 1.0) * uTexel).rgb);
    float lM = luma(centre);
    float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
    float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
    if (lMax - lMin < max(0.0312, lMax * 0.125)) {
        fragColour = vec4(centre, 1.0);
        return;
    }
    vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
    float reduce = max((lNW + lNE + lSW + lSE) * (0.25 / 8.0), 1.0 / 128.0);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 near = 0.5 * (texture(uScene, uv + dir * (1.0 / 3.0 - 0.5)).rgb +
                       texture(uScene, uv + dir * (2.0 / 3.0 - 0.5)).rgb);
    vec3 wide = near * 0.5 + 0.25 * (texture(uScene, uv - dir * 0.5).rgb + texture(uScene, uv + dir * 0.5).rgb);
    float lWide = luma(wide);
    fragColour = vec4((lWide < lMin || lWide > lMax) ? near : wide, 1.0);
}
)";

} // namespace shader_source

} // namespace dusk
