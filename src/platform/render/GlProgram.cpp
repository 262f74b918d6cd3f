/*
 * Compiles and links vertex and fragment text into one owned GL program and caches its uniform
 * locations. build() works on local handles and replaces id_ only after a successful link, so a
 * failed rebuild keeps the earlier program and its cache. Ownership can move but not be copied,
 * and a moved-from object holds 0. GL calls here need a current context.
 */
#include "platform/render/GlProgram.h"

#include "platform/base/Log.h"

namespace dusk {

GLuint compileShaderStage(GLenum stage, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    // The null length array tells GL the text is null-terminated. GL copies it, so the string may
    // go afterwards.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The driver may report a length of 0; at least one byte keeps the buffer non-empty.
    error.assign(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, length, nullptr, error.data());
    glDeleteShader(shader);
    return 0;
}

GlProgram::~GlProgram() {
    if (id_ != 0) glDeleteProgram(id_);
}

// Leaving 0 in the source stops its destructor from deleting the program that moved here.
GlProgram::GlProgram(GlProgram&& other) noexcept
    : id_(std::exchange(other.id_, 0)), uniforms_(std::move(other.uniforms_)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    // Without this test a self-move would delete the program it is meant to keep.
    if (this != &other) {
        if (id_ != 0) glDeleteProgram(id_);
        id_ = std::exchange(other.id_, 0);
        uniforms_ = std::move(other.uniforms_);
    }
    return *this;
}

bool GlProgram::build(std::string_view name, GlslDialect dialect, std::string_view defines,
                      std::string_view vertexBody, std::string_view fragmentBody) {
    std::string error;
    GLuint vs = compileShaderStage(GL_VERTEX_SHADER, composeShader(dialect, ShaderStage::Vertex, defines, vertexBody),
                                   error);
    if (vs == 0) {
        Log::error("Renderer: vertex shader of '" + std::string(name) + "' does not compile: " + error);
        return false;
    }
    GLuint fs = compileShaderStage(GL_FRAGMENT_SHADER,
                                   composeShader(dialect, ShaderStage::Fragment, defines, fragmentBody), error);
    if (fs == 0) {
        // The vertex shader already exists by now, so this exit has to free it.
        glDeleteShader(vs);
        Log::error("Renderer: fragment shader of '" + std::string(name) + "' does not compile: " + error);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL only marks an attached shader for deletion and frees it along with the program, so
    // neither outcome below needs to clean up the stages.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
        glGetProgramInfoLog(program, length, nullptr, log.data());
        glDeleteProgram(program);
        Log::error("Renderer: program '" + std::string(name) + "' does not link: " + log);
        return false;
    }
    if (id_ != 0) glDeleteProgram(id_);
    id_ = program;
    // Locations belong to one linked program, so those cached for the previous one no longer
    // apply.
    uniforms_.clear();
    return true;
}

GLint GlProgram::uniform(const char* name) {
    for (const auto& [key, location] : uniforms_) {
        if (key == name) return location;
    }
    GLint location = glGetUniformLocation(id_, name);
    // A result of -1 is cached too, so an absent uniform costs one driver query per build.
    uniforms_.emplace_back(name, location);
    return location;
}

} // namespace dusk
