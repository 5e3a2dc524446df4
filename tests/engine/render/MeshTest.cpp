/*
 * Checks mesh data from two sources, the built-in primitives and the OBJ text parser, and then the
 * world bounds of a renderer that uses a primitive. The primitive checks run once per shape and
 * compare size, centre and triangle winding. The parser checks use small inline texts whose index
 * lists can be worked out by hand, and texts that must be refused with the mesh name and line in
 * the error.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ObjMeshImporter.h"
#include "engine/render/Primitive.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// One row of the primitive table; size is the full width of the bounds along each axis, not the
// half extents.
struct Shape {
    PrimitiveType type;
    const char* name;
    Vector3 size;
};

class PrimitiveMeshTest : public ::testing::TestWithParam<Shape> {};

TEST_P(PrimitiveMeshTest, HasItsSizeAndFacesOutwards) {
    auto mesh = GetPrimitiveMesh(GetParam().type);
    EXPECT_EQ(mesh->Name(), GetParam().name);
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(mesh->GetBounds().Size()[axis], GetParam().size[axis], 1e-4f);
    EXPECT_NEAR(Vec3::Magnitude(mesh->GetBounds().center), 0, 1e-4f);

    const auto& v = mesh->Vertices();
    const auto& n = mesh->Normals();
    const auto& t = mesh->Triangles();
    ASSERT_EQ(n.size(), v.size());
    ASSERT_FALSE(t.empty());
    for (size_t i = 0; i < t.size(); i += 3) {
        // The cross product of two edges points to the side from which the corners run
        // counterclockwise. Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1), and normals pointing
        // the same way make the dot product below positive.
        Vector3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        if (Vec3::SqrMagnitude(face) < 1e-12f) continue;  // a sliver at a pole
        // Left as a sum, since dividing by three would not change the sign that is tested.
        Vector3 averageNormal = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
        ASSERT_GT(glm::dot(face, averageNormal), 0) << "triangle " << i / 3 << " winds against its normals";
    }
}

// The size has a zero where a shape is flat: y for the plane, z for the quad. The names also
// become the test names, so they must stay unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest,
                         ::testing::Values(Shape{PrimitiveType::Cube, "Cube", {1, 1, 1}},
                                           Shape{PrimitiveType::Sphere, "Sphere", {1, 1, 1}},
                                           Shape{PrimitiveType::Capsule, "Capsule", {1, 2, 1}},
                                           Shape{PrimitiveType::Cylinder, "Cylinder", {1, 2, 1}},
                                           Shape{PrimitiveType::Plane, "Plane", {10, 0, 10}},
                                           Shape{PrimitiveType::Quad, "Quad", {1, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ObjMeshTest, FansPolygonsAndSharesRepeatedCorners) {
    auto mesh = ParseObjMesh(
        "# a unit square and a triangle on it\n"
        "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0.5 2 0\n"
        "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
        "vn 0 0 -1\n"
        "f 1/1/1 2/2/1 3/3/1 4/4/1\n"
        "f 4/4/1 3/3/1 -1//1\n",
        "Sign");

    // The square's corners 0 1 2 3 fan out from the first one into 0 1 2 and 0 2 3. The second
    // face reuses corners 3 and 2, and its last corner is new and becomes vertex 4.
    EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3, 3, 2, 4}));
    EXPECT_EQ(mesh->Vertices().size(), 5u) << "corners with the same indices are one vertex";
    EXPECT_EQ(mesh->Vertices()[4], Vector3(0.5f, 2, 0)) << "a negative index counts from the end";
    EXPECT_EQ(mesh->Uv()[2], Vector2(1, 1));
    EXPECT_EQ(mesh->Normals()[0], Vector3(0, 0, -1));
    EXPECT_FLOAT_EQ(mesh->GetBounds().Max().y, 2);
}

TEST(ObjMeshTest, MalformedLinesNameTheMeshAndLine) {
    struct Case {
        const char* text;
        const char* line;
    };
    // In order: a position with two coordinates, a face naming a third vertex when two exist, a
    // face with two corners, and indices that are not numbers.
    for (const Case& c : {Case{"v 0 0 0\nv 1 0\n", "line 2"}, Case{"v 0 0 0\nv 1 0 0\nf 1 2 3\n", "line 3"},
                          Case{"v 0 0 0\nf 1 1\n", "line 2"}, Case{"v 0 0 0\nf a b c\n", "line 2"}}) {
        // Caught by hand because EXPECT_THROW checks the type alone, and the message has to be
        // examined too.
        try {
            ParseObjMesh(c.text, "Broken");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("mesh Broken ") + c.line), std::string::npos)
                << e.what();
        }
    }
    EXPECT_THROW(LoadObjMesh("/nonexistent/mesh.obj"), std::runtime_error);
}

class MeshRendererTest : public testing::EngineFixture {};

TEST_F(MeshRendererTest, PrimitiveObjectsCarryTheSharedMeshAndWorldBounds) {
    GameObject* cube = CreatePrimitive(PrimitiveType::Cube, "Crate");
    cube->transform().SetPosition({10, 0, 0});
    cube->transform().SetLocalScale({2, 4, 2});
    cube->transform().SetEulerAngles({0, 45, 0});

    EXPECT_EQ(cube->Name(), "Crate");
    // Compares pointers, so the object must carry the very mesh that GetPrimitiveMesh hands out,
    // not an equal one.
    EXPECT_EQ(cube->GetComponent<MeshFilter>()->GetMesh(), GetPrimitiveMesh(PrimitiveType::Cube));
    auto* renderer = cube->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer->SharedMaterial(), nullptr);
    Bounds bounds = renderer->WorldBounds();
    EXPECT_NEAR(bounds.center.x, 10, 1e-4f);
    // The scaled cube has half sizes 1, 2, 1. Turned 45 degrees about y, its x reach is cos 45 +
    // sin 45, about 1.414, while the y reach stays 2.
    EXPECT_NEAR(bounds.extents.x, std::sqrt(2.0f), 1e-4f) << "a turned square's corners reach farther";
    EXPECT_NEAR(bounds.extents.y, 2, 1e-4f);
}

}  // namespace
}  // namespace engine
