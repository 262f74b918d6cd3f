#pragma once

#include <string>
#include <string_view>

namespace dusk {

// Desktop GL 3.3 core, or GLSL ES 3.00 (phones). Every shader body is
// written to compile under both headers.
enum class GlslDialect { Core330, Es300 };
enum class ShaderStage { Vertex, Fragment };

// The header for the dialect (with precision qualifiers for ES), the
// `defines` lines, then `body`.
std::string composeShader(GlslDialect dialect, ShaderStage stage, std::string_view defines, std::string_view body);

// The bodies of our programs. The world fragment shaders begin with the
// shared lighting code.
namespace shader_source {
extern const std::string_view worldVertex;
extern const std::string_view lighting;
extern const std::string_view litFragment;
extern const std::string_view unlitFragment;
extern const std::string_view particleVertex;
extern const std::string_view particleFragment;
extern const std::string_view textVertex;
extern const std::string_view textFragment;
extern const std::string_view overlayVertex;
extern const std::string_view overlayFragment;
extern const std::string_view edgeSmoothVertex;
extern const std::string_view edgeSmoothFragment;
} // namespace shader_source

} // namespace dusk
