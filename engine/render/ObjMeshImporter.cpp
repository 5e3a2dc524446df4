/*
 * Reads OBJ text line by line into a Mesh. Position, normal and texture lines fill three source
 * lists, and face lines pick from them by index, so data must come before the faces that use it.
 * Each distinct combination of indices becomes one output vertex, because the mesh has a single
 * index per corner where OBJ has up to three. Other kinds of line are skipped, and an error within
 * a line is rethrown with the mesh name and line number.
 */
#include "engine/render/ObjMeshImporter.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace engine {

namespace {

// An OBJ index: 1-based, or negative counting back from the end.
int ResolveIndex(const std::string& text, size_t count) {
    int index = std::stoi(text);
    // With four entries, both 4 and -1 resolve to 3. The count is what has been read so far, so a
    // negative index depends on where the face stands in the text.
    int resolved = index > 0 ? index - 1 : static_cast<int>(count) + index;
    if (index == 0 || resolved < 0 || resolved >= static_cast<int>(count)) throw std::out_of_range(text);
    return resolved;
}

}  // namespace

std::shared_ptr<const Mesh> ParseObjMesh(std::string_view text, std::string name) {
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> texcoords;
    std::vector<Vector3> outPositions, outNormals;
    std::vector<Vector2> outUv;
    std::vector<int> triangles;
    // One output vertex per distinct position/uv/normal triple.
    std::map<std::tuple<int, int, int>, int> vertexOf;
    bool anyNormal = false, anyUv = false;

    std::istringstream input{std::string(text)};
    std::string line;
    for (int lineNumber = 1; std::getline(input, line); ++lineNumber) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        try {
            if (kind == "v" || kind == "vn") {
                Vector3 v;
                if (!(words >> v.x >> v.y >> v.z)) throw std::invalid_argument("three numbers expected");
                (kind == "v" ? positions : normals).push_back(v);
            } else if (kind == "vt") {
                Vector2 t;
                if (!(words >> t.x >> t.y)) throw std::invalid_argument("two numbers expected");
                texcoords.push_back(t);
            } else if (kind == "f") {
                std::vector<int> polygon;
                for (std::string corner; words >> corner;) {
                    std::string parts[3];
                    std::istringstream fields(corner);
                    // "3//2" splits into "3", "" and "2", while a plain "3" leaves the last two
                    // parts empty.
                    for (std::string& part : parts) {
                        if (!std::getline(fields, part, '/')) break;
                    }
                    int p = ResolveIndex(parts[0], positions.size());
                    int t = parts[1].empty() ? -1 : ResolveIndex(parts[1], texcoords.size());
                    int n = parts[2].empty() ? -1 : ResolveIndex(parts[2], normals.size());
                    // Offers the next free output index. If the triple is already known, the map
                    // keeps its earlier index and the corner shares that vertex.
                    auto [it, added] = vertexOf.try_emplace({p, t, n}, static_cast<int>(outPositions.size()));
                    if (added) {
                        outPositions.push_back(positions[p]);
                        // A corner without uv or normal gets zeros, which keeps the three output
                        // lists the same length as SetGeometry requires.
                        outUv.push_back(t < 0 ? Vector2(0) : texcoords[t]);
                        outNormals.push_back(n < 0 ? Vector3(0) : normals[n]);
                        anyUv |= t >= 0;
                        anyNormal |= n >= 0;
                    }
                    polygon.push_back(it->second);
                }
                if (polygon.size() < 3) throw std::invalid_argument("a face needs three corners");
                // Fans out from the first corner: 0 1 2 3 becomes (0, 1, 2) and (0, 2, 3), which
                // suits convex faces.
                for (size_t i = 1; i + 1 < polygon.size(); ++i) {
                    triangles.insert(triangles.end(), {polygon[0], polygon[i], polygon[i + 1]});
                }
            }
        } catch (const std::exception& e) {
            throw std::runtime_error("mesh " + name + " line " + std::to_string(lineNumber) + ": " +
                                     e.what());
        }
    }
    auto mesh = std::make_shared<Mesh>(name);
    // When no corner named a normal or uv, the list holds nothing but fillers and is replaced by
    // an empty one.
    mesh->SetGeometry(std::move(outPositions), anyNormal ? std::move(outNormals) : std::vector<Vector3>{},
                      anyUv ? std::move(outUv) : std::vector<Vector2>{}, std::move(triangles));
    return mesh;
}

std::shared_ptr<const Mesh> LoadObjMesh(const std::filesystem::path& file) {
    // A binary read keeps carriage returns, but the word splitting in ParseObjMesh treats them as
    // white space.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read mesh file " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return ParseObjMesh(text.str(), file.stem().string());
}

}  // namespace engine
