#pragma once

#include "platform/render/ShaderSources.h"

#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dusk {

// A linked GLSL program with its uniform locations looked up once by name.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; on failure logs the stage, `name` and the driver's
    // message, and returns false.
    bool build(std::string_view name, GlslDialect dialect, std::string_view defines,
               std::string_view vertexBody, std::string_view fragmentBody);

    GLuint id() const { return id_; }
    bool valid() const { return id_ != 0; }
    void use() const { glUseProgram(id_); }
    // -1 when the program has no such active uniform.
    GLint uniform(const char* name);

private:
    GLuint id_ = 0;
    std::vector<std::pair<std::string, GLint>> uniforms_;
};

// Compiles one stage; 0 with the driver's log in `error` on failure.
GLuint compileShaderStage(GLenum stage, const std::string& source, std::string& error);

} // namespace dusk
