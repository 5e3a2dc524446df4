#pragma once
// GPU copies of the rendering model's meshes and textures, made on first use and kept for
// the window's life.
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Mesh;
struct Texture;

struct GpuMesh {
    unsigned vao = 0, vbo = 0, ebo = 0;
    int indexCount = 0;
    const void* source = nullptr;  // the vertex data it was made from; a change uploads again
    size_t vertexCount = 0;
};

class GlResources {
public:
    GlResources();
    ~GlResources();
    GlResources(const GlResources&) = delete;

    const GpuMesh& MeshFor(const Mesh& mesh);
    // The texture's image from content/Resources/<name>.png; white when it can't be read.
    unsigned TextureFor(const Texture* texture);
    unsigned White() const { return white_; }

private:
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<std::string, unsigned> textures_;
    unsigned white_ = 0;
};

}  // namespace engine
