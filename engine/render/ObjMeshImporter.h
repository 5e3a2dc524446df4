#pragma once
// Simple imported meshes: Wavefront OBJ text with positions, normals, texture coordinates and
// polygon faces (fanned into triangles). Materials, groups and smoothing lines are ignored.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

// Throws std::runtime_error naming the mesh and the line on malformed input.
std::shared_ptr<const Mesh> ParseObjMesh(std::string_view text, std::string name);
// Throws std::runtime_error naming the file when it cannot be read.
std::shared_ptr<const Mesh> LoadObjMesh(const std::filesystem::path& file);

}  // namespace engine
