/*
 * Uploads meshes and images to the GPU the first time they are asked for and hands the same
 * objects back afterwards. Meshes are cached by address and uploaded again when their vertex array
 * has another address or length; textures are cached by name. A shared 1x1 white texture stands in
 * wherever there is no picture, so callers can bind the result without a check. The constructor,
 * the destructor and any upload issue GL commands, so the context must be current for them.
 */
#include "engine/window/GlResources.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <stb_image.h>

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
unsigned MakeTexture(int width, int height, const unsigned char* rgba) {
    unsigned id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glGenerateMipmap(GL_TEXTURE_2D);
    // This filter reads the mip levels, so they must have been generated; without them the texture
    // counts as incomplete and does not sample its picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return id;
}
}  // namespace

GlResources::GlResources() {
    const unsigned char white[4] = {255, 255, 255, 255};
    white_ = MakeTexture(1, 1, white);
}

GlResources::~GlResources() {
    for (auto& [mesh, gpu] : meshes_) {
        glDeleteVertexArrays(1, &gpu.vao);
        glDeleteBuffers(1, &gpu.vbo);
        glDeleteBuffers(1, &gpu.ebo);
    }
    for (auto& [name, id] : textures_) {
        // Names whose picture failed to load share white_, which is deleted once after the loop.
        if (id != white_) glDeleteTextures(1, &id);
    }
    glDeleteTextures(1, &white_);
}

const GpuMesh& GlResources::MeshFor(const Mesh& mesh) {
    // A new mesh gets a zeroed entry here, and vao == 0 marks it as not yet uploaded.
    GpuMesh& gpu = meshes_[&mesh];
    const auto& vertices = mesh.Vertices();
    if (gpu.vao && gpu.source == vertices.data() && gpu.vertexCount == vertices.size()) return gpu;
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
    }
    // Interleaved position, normal, uv.
    std::vector<float> data;
    data.reserve(vertices.size() * 8);
    for (size_t i = 0; i < vertices.size(); ++i) {
        // Missing normals point up and missing uvs are zero, so each vertex yields exactly 8
        // floats and the stride below holds.
        Vector3 n = i < mesh.Normals().size() ? mesh.Normals()[i] : Vector3{0, 1, 0};
        Vector2 uv = i < mesh.Uv().size() ? mesh.Uv()[i] : Vector2{0, 0};
        data.insert(data.end(), {vertices[i].x, vertices[i].y, vertices[i].z, n.x, n.y, n.z, uv.x, uv.y});
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    // The element buffer binding is stored in the bound vertex array, so drawing later needs only
    // the vao.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Triangles().size() * sizeof(int)),
                 mesh.Triangles().data(), GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    // Offsets are in bytes: the normal starts at 12, the uv at 24, and the next vertex at 32.
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glBindVertexArray(0);
    gpu.indexCount = static_cast<int>(mesh.Triangles().size());
    gpu.source = vertices.data();
    gpu.vertexCount = vertices.size();
    return gpu;
}

unsigned GlResources::TextureFor(const Texture* texture) {
    if (!texture || texture->name.empty()) return white_;
    auto found = textures_.find(texture->name);
    if (found != textures_.end()) return found->second;
    auto file = Application::ContentPath() / "Resources" / (texture->name + ".png");
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, which the row size below relies on.
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    unsigned id = white_;
    if (pixels) {
        // Pictures store the top row first; texture coordinates count v up from the bottom.
        const size_t row = static_cast<size_t>(width) * 4;
        std::vector<unsigned char> flipped(row * height);
        // With a height of 3, output row 0 comes from picture row 2 and row 2 from row 0.
        for (int y = 0; y < height; ++y)
            std::copy_n(pixels + (height - 1 - y) * row, row, flipped.begin() + y * row);
        id = MakeTexture(width, height, flipped.data());
        stbi_image_free(pixels);
    } else {
        Log::Warning("Texture " + texture->name + " has no image at " + file.string() + "; drawing it white");
    }
    // Failures are stored too, so a missing picture is looked up on disk and warned about once per
    // name.
    textures_.emplace(texture->name, id);
    return id;
}

}  // namespace engine
