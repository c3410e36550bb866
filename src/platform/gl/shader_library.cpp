/*
 * Compiles shader programs when they are first used and keeps them by name, variant and shadows.
 * Use makes a program current, and the Set methods then write to that one, so Use has to come
 * first. Limit gives a budget of slow steps, which Use and TakeStep draw on; callers ask Ready
 * before Use, and a refusal is remembered in _heldBack.
 */
#include "platform/gl/shader_library.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/core/files.h"
#include "engine/scene/engine.h"

namespace {

std::string ReadSource(std::string_view name) {
    const Result<std::string> source =
        Files::Read(Engine::Current().AssetFolder() / "shaders" / fmt::format("{}.glsl", name));
    if (!source) throw std::runtime_error(source.Error());
    return *source;
}

GlObject Compile(std::string_view name, int variant, bool shadows) {
    // The line count starts again after the common part, so that the compiler's messages give line
    // numbers in the named file. The directive needs a line to itself, so the common source has to
    // end with a line break.
    const std::string body = ReadSource("common") + "#line 1\n" + ReadSource(name);
    GlObject program = GlObject::Program();
    std::string messages;
    std::array<char, 1024> log{};
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        // One source serves both stages, told apart by VERTEX and FRAGMENT. The version has to
        // come before everything else in it.
        const std::string source =
            fmt::format("#version 300 es\n#define {}\n#define VARIANT {}\n#define SHADOWS {:d}\n{}",
                        stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", variant, shadows, body);
        const char* text = source.c_str();
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        // Compile errors are only collected here; a stage that failed makes the link fail, and the
        // exception then carries its messages.
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        messages += log.data();
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    // Attached, the stages would keep megabytes of the compiler's work alive.
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
    for (const GLuint shader : stages) glDetachShader(program, shader);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("Shader {} (variant {}): {}{}", name, variant, messages, log.data()));
    }
    // A uniform is set on the current program, hence the call first. If the program has no
    // shadowMap, its location is -1 and GL ignores the setting.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "shadowMap"), ShaderLibrary::kShadowMapUnit);
    return program;
}

}  // namespace

void ShaderLibrary::Use(std::string_view name, int variant, bool shadows) {
    // If Compile throws, an empty entry stays behind, and the next Use tries again. Ready
    // therefore checks the program as well as the entry.
    GlObject& program = _programs[{name, variant, shadows}];
    if (!program) {
        program = Compile(name, variant, shadows);
        _compilerInUse = true;
        // With no steps left, Use still compiles; only Ready holds work back.
        if (_stepsLeft && *_stepsLeft > 0) --*_stepsLeft;
    }
    if (std::exchange(_inUse, program) != program) glUseProgram(program);
}

bool ShaderLibrary::ReleaseCompiler() {
    if (!std::exchange(_compilerInUse, false)) return false;
    glReleaseShaderCompiler();
    return true;
}

void ShaderLibrary::Limit(int steps) {
    _stepsLeft = steps;
    _heldBack = false;
}

void ShaderLibrary::Unlimit() { _stepsLeft.reset(); }

// Asking spends nothing. After Limit(1), two missing programs would both be ready until one is
// used; then the other is refused.
bool ShaderLibrary::Ready(std::string_view name, int variant, bool shadows) {
    if (!_stepsLeft || *_stepsLeft > 0) return true;
    const auto found = _programs.find({name, variant, shadows});
    if (found != _programs.end() && found->second) return true;
    _heldBack = true;
    return false;
}

bool ShaderLibrary::TakeStep() {
    if (!_stepsLeft) return true;
    if (*_stepsLeft == 0) {
        _heldBack = true;
        return false;
    }
    --*_stepsLeft;
    return true;
}

void ShaderLibrary::Release(std::string_view name) {
    // GL may give a deleted program's number to a new one, which Use would then take for the one
    // already current.
    glUseProgram(_inUse = 0);
    std::erase_if(_programs, [&](const auto& entry) { return std::get<0>(entry.first) == name; });
}

// Names are looked up on each call, and one that the program lacks is ignored, so callers can set
// the same uniforms for every variant.
void ShaderLibrary::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(_inUse, uniform), value);
}

void ShaderLibrary::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(_inUse, uniform), value);
}

void ShaderLibrary::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(_inUse, uniform), 1, &value.x);
}

void ShaderLibrary::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(_inUse, uniform), 1, &value.x);
}
