#pragma once
// A compiled and linked GLSL 330 program with uniforms set by name.
#include <string>
#include <unordered_map>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace engine {

class GlProgram {
public:
    // Logs the compiler's message and stays invalid when a stage fails.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;

    bool Valid() const { return program_ != 0; }
    void Use() const;
    void Set(const char* name, float value);
    void Set(const char* name, int value);
    void Set(const char* name, Vector2 value);
    void Set(const char* name, Vector3 value);
    void Set(const char* name, Vector4 value);
    void Set(const char* name, Color value);
    void Set(const char* name, const Matrix4x4& value);
    void Set(const char* name, const glm::mat3& value);

private:
    int Location(const char* name);
    unsigned program_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace engine
