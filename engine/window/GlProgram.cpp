/*
 * Compiles and links a vertex and fragment shader pair and sets its uniforms by name. A failure is
 * logged and leaves the program id at 0. The setters write to whichever program is in use, so Use
 * must come before Set.
 */
#include "engine/window/GlProgram.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Returns 0 on failure, which GL never gives to a real shader, so callers can test the result. A
// log longer than the buffer is cut off.
GLuint Compile(GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char message[1024];
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        Log::Error(std::string("Shader doesn't compile: ") + message);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so errors in both reach the log in one run.
    if (vertex && fragment) {
        program_ = glCreateProgram();
        glAttachShader(program_, vertex);
        glAttachShader(program_, fragment);
        glLinkProgram(program_);
        GLint ok = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (!ok) {
            char message[1024];
            glGetProgramInfoLog(program_, sizeof message, nullptr, message);
            Log::Error(std::string("Shader program doesn't link: ") + message);
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // Not needed after linking; GL keeps a shader that is still attached until its program is
    // deleted.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

void GlProgram::Use() const {
    glUseProgram(program_);
}

// Looks a name up in GL once. A name the program lacks gives -1, which is cached as well, and GL
// ignores writes to it. Cached locations stay valid because the program is linked only once.
int GlProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    int location = glGetUniformLocation(program_, name);
    locations_.emplace(name, location);
    return location;
}

void GlProgram::Set(const char* name, float value) {
    glUniform1f(Location(name), value);
}
// Also serves samplers, which take their texture unit as an int.
void GlProgram::Set(const char* name, int value) {
    glUniform1i(Location(name), value);
}
void GlProgram::Set(const char* name, Vector2 value) {
    glUniform2f(Location(name), value.x, value.y);
}
void GlProgram::Set(const char* name, Vector3 value) {
    glUniform3f(Location(name), value.x, value.y, value.z);
}
void GlProgram::Set(const char* name, Vector4 value) {
    glUniform4f(Location(name), value.x, value.y, value.z, value.w);
}
void GlProgram::Set(const char* name, Color value) {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void GlProgram::Set(const char* name, const Matrix4x4& value) {
    // GL_FALSE means no transposing: glm already stores matrices column by column, as GL expects.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine

namespace engine {

void GlProgram::Set(const char* name, const glm::mat3& value) {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine
