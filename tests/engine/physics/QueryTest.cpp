/*
 * Checks casts, overlaps and the layer matrix of PhysicsWorld against boxes at known distances.
 * The fixture lines up a trigger, a wall and a prop along +Z and steps once before any query.
 * Kinds wraps the four cast shapes behind one signature, so the same table of cases runs for each
 * and only the shape's forward reach changes the expected distance. The later tests move or resize
 * static colliders and check whether a query sees the change before or after the next step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using testing::MakeBox;

// The other objects stay on the default layer, so a mask built from this value picks out or leaves
// out just the prop.
constexpr int kPropLayer = 8;

// Along +Z from the origin at y = 1: a trigger at z = 3, a wall at z = 5 and a prop (own
// layer) at z = 10, each 1 m thick and 4 m wide.
class QueryTest : public testing::EngineWith<PhysicsWorld> {
protected:
    QueryTest() {
        // Boxes are placed by their centre, so a 1 m box with its front face at z = 3 is centred
        // at 3.5. The creation order here is the order the overlap test expects.
        MakeBox("Trigger", {0, 1, 3.5f}, {4, 4, 1}).GetComponent<Collider>()->SetIsTrigger(true);
        MakeBox("Wall", {0, 1, 5.5f}, {4, 4, 1});
        MakeBox("Prop", {0, 1, 10.5f}, {4, 4, 1}).SetLayer(kPropLayer);
        Step(1, 0.02);
    }
    PhysicsWorld& world() { return Engine::System<PhysicsWorld>(); }
};

using Cast = std::function<bool(PhysicsWorld&, Vector3 direction, RaycastHit&, float length, QueryFilter)>;
using CastAll =
    std::function<std::vector<RaycastHit>(PhysicsWorld&, Vector3 direction, float length, QueryFilter)>;

// One cast shape with its first-hit and all-hits forms. A shape touches a face before its centre
// gets there, so the hit distance is the face's z minus reach: for the wall at 5, the sphere
// reports 4.5.
struct CastKind {
    const char* name;
    float reach;  // how far the shape reaches forward of the origin
    Cast first;
    CastAll all;
};

// Level with the centres of the three boxes, so casts along +Z meet their front faces head on.
const Vector3 kOrigin{0, 1, 0};

std::vector<CastKind> Kinds() {
    return {
        {"ray", 0,
         [](PhysicsWorld& w, Vector3 d, RaycastHit& h, float l, QueryFilter f) {
             return w.Raycast(kOrigin, d, h, l, f);
         },
         [](PhysicsWorld& w, Vector3 d, float l, QueryFilter f) { return w.RaycastAll(kOrigin, d, l, f); }},
        {"sphere", 0.5f,
         [](PhysicsWorld& w, Vector3 d, RaycastHit& h, float l, QueryFilter f) {
             return w.SphereCast(kOrigin, 0.5f, d, h, l, f);
         },
         [](PhysicsWorld& w, Vector3 d, float l, QueryFilter f) {
             return w.SphereCastAll(kOrigin, 0.5f, d, l, f);
         }},
        {"box", 0.25f,
         [](PhysicsWorld& w, Vector3 d, RaycastHit& h, float l, QueryFilter f) {
             // The size is given as half extents, so this is a cube of 0.5 m that reaches 0.25 m
             // forward.
             return w.BoxCast(kOrigin, {0.25f, 0.25f, 0.25f}, Quat::identity, d, h, l, f);
         },
         [](PhysicsWorld& w, Vector3 d, float l, QueryFilter f) {
             return w.BoxCastAll(kOrigin, {0.25f, 0.25f, 0.25f}, Quat::identity, d, l, f);
         }},
        {"capsule", 0.3f,
         [](PhysicsWorld& w, Vector3 d, RaycastHit& h, float l, QueryFilter f) {
             // The capsule's axis is upright, from y = 0.5 to 1.5, so only its radius of 0.3
             // counts as forward reach.
             return w.CapsuleCast(kOrigin + Vec3::up * 0.5f, kOrigin - Vec3::up * 0.5f, 0.3f, d, h, l, f);
         },
         [](PhysicsWorld& w, Vector3 d, float l, QueryFilter f) {
             return w.CapsuleCastAll(kOrigin + Vec3::up * 0.5f, kOrigin - Vec3::up * 0.5f, 0.3f, d, l, f);
         }},
    };
}

TEST_F(QueryTest, EveryCastKindHonoursLengthMaskAndTriggerMode) {
    struct Case {
        const char* name;
        Vector3 direction;
        float length;
        QueryFilter filter;
        const char* expected;  // null: a miss
        float faceZ;
    };
    const QueryFilter solid{LayerMask::All(), QueryTriggerInteraction::Ignore};
    const QueryFilter withTriggers{LayerMask::All(), QueryTriggerInteraction::Collide};
    const QueryFilter propsOnly{LayerMask::Of(kPropLayer), QueryTriggerInteraction::Ignore};
    const QueryFilter noProps{~LayerMask::Of(kPropLayer), QueryTriggerInteraction::Ignore};
    // The first case passes a direction of length 2 and still expects the distance in metres, so
    // the cast must not scale it by the direction's length. The "too short" length of 3 is less
    // than the 4.5 m that even the sphere, the shape with the longest reach, needs to touch the
    // wall.
    const Case cases[] = {
        {"first solid", Vec3::forward * 2.f, 100, solid, "Wall", 5},
        {"trigger mode collide", Vec3::forward, 100, withTriggers, "Trigger", 3},
        {"mask skips the wall", Vec3::forward, 100, propsOnly, "Prop", 10},
        {"too short", Vec3::forward, 3, solid, nullptr, 0},
        {"masked out", Vec3::back, 100, noProps, nullptr, 0},
        {"aimed away", Vec3::up, 100, solid, nullptr, 0},
    };
    for (const CastKind& kind : Kinds()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
            RaycastHit hit;
            bool found = kind.first(world(), c.direction, hit, c.length, c.filter);
            // Must come before the hit is read: on an expected miss there is nothing to compare,
            // and the loop moves on.
            ASSERT_EQ(found, c.expected != nullptr);
            if (!found) continue;
            EXPECT_EQ(hit.collider->Name(), c.expected);
            EXPECT_NEAR(hit.distance, c.faceZ - kind.reach, 0.01f);
            // The point lies on the struck face, so unlike the distance it does not depend on the
            // shape's reach.
            EXPECT_NEAR(hit.point.z, c.faceZ, 0.01f);
            EXPECT_NEAR(hit.normal.z, -1, 0.01f);
        }
    }
}

TEST_F(QueryTest, EveryColliderKindIsHitOnItsSurface) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        float top;  // height of the top face for an object at y = 5
    };
    // The tops follow from an object at y = 5. The box gives 5 + 2 / 2 = 6 and the capsule 5 + 3 /
    // 2 = 6.5. In the scaled case both the offset and the size double: the centre rises to 5 + 0.5
    // * 2 = 6 and half the height is 1, which gives 7.
    const Case cases[] = {
        {"box",
         [](GameObject& g) {
             g.AddComponent<BoxCollider>().SetSize({2, 2, 2});
         },
         6},
        {"sphere", [](GameObject& g) { g.AddComponent<SphereCollider>().SetRadius(0.75f); }, 5.75f},
        {"capsule", [](GameObject& g) { g.AddComponent<CapsuleCollider>().SetHeight(3); }, 6.5f},
        {"mesh", [](GameObject& g) { g.AddComponent<MeshCollider>().SetCubeMesh(); }, 5.5f},
        {"scaled, off centre",
         [](GameObject& g) {
             g.transform().SetLocalScale({2, 2, 2});
             auto& box = g.AddComponent<BoxCollider>();
             box.SetCenter({0, 0.5f, 0});
         },
         7},
    };
    // Targets are never removed, so they stand 10 m apart, starting well away from the fixture's
    // boxes, which end at x = 2.
    float x = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& target = *GameObject::Create(c.name);
        target.transform().SetPosition({x, 5, 0});
        c.add(target);
        Step(1, 0.02);
        RaycastHit hit;
        ASSERT_TRUE(world().Raycast({x, 20, 0}, Vec3::down, hit, 30));
        EXPECT_EQ(hit.collider->Name(), c.name);
        EXPECT_NEAR(hit.point.y, c.top, 0.01f);
        EXPECT_NEAR(hit.normal.y, 1, 0.01f);
        x += 10;
    }
}

TEST_F(QueryTest, AllHitsComeSortedByDistance) {
    for (const CastKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        std::vector<RaycastHit> hits = kind.all(world(), Vec3::forward, 100, {});
        // An assert rather than an expect, because the next lines index the list.
        ASSERT_EQ(hits.size(), 3u);
        EXPECT_EQ(hits[0].collider->Name(), "Trigger");
        EXPECT_EQ(hits[1].collider->Name(), "Wall");
        EXPECT_EQ(hits[2].collider->Name(), "Prop");
        EXPECT_NEAR(hits[2].distance, 10 - kind.reach, 0.01f);
    }
    // The world's setting applies to queries with a default filter, so the same ray now finds only
    // the wall and the prop.
    world().SetQueriesHitTriggers(false);
    EXPECT_EQ(world().RaycastAll(kOrigin, Vec3::forward, 100).size(), 2u);
}

TEST_F(QueryTest, OverlapsListCollidersInCreationOrder) {
    std::vector<std::string> names;
    // The second argument is half extents: the box covers z from -1 to 11 and so includes the prop
    // at 10.
    for (Collider* c : world().OverlapBox({0, 1, 5}, {1, 1, 6}, Quat::identity))
        names.push_back(c->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Trigger", "Wall", "Prop"}));
    // The sphere covers z from 3.9 to 5.1 and touches both the trigger, which ends at 4, and the
    // wall, which starts at 5. Ignoring triggers leaves one.
    EXPECT_EQ(
        world().OverlapSphere({0, 1, 4.5f}, 0.6f, {LayerMask::All(), QueryTriggerInteraction::Ignore}).size(),
        1u);
    // Covers z from 7.5 to 8.5, the empty gap between the wall's back at 6 and the prop's front at
    // 10.
    EXPECT_TRUE(world().OverlapCapsule({0, 1, 8}, {0, 2, 8}, 0.5f).empty());
    EXPECT_EQ(world().OverlapCapsule({0, 1, 8}, {0, 1, 10.2f}, 0.5f, {LayerMask::Of(kPropLayer)}).size(), 1u);
}

TEST_F(QueryTest, CastsFindCollidersOfBodiesAndLayerMatrixKeepsPairsApart) {
    GameObject& ball = *GameObject::Create("Ball");
    ball.transform().SetPosition({0, 1, -3});
    ball.AddComponent<Rigidbody>().SetUseGravity(false);
    GameObject& part = *GameObject::Create("BallPart", &ball.transform());
    part.AddComponent<SphereCollider>();
    Step(1, 0.02);
    RaycastHit hit;
    ASSERT_TRUE(world().Raycast(kOrigin, Vec3::back, hit, 100));
    EXPECT_EQ(hit.collider->Name(), "BallPart");
    EXPECT_EQ(hit.collider->AttachedRigidbody(), ball.GetComponent<Rigidbody>());
    // The ball's centre is 3 m behind the origin and its radius is 0.5, so the ray travels 2.5 m.
    EXPECT_NEAR(hit.distance, 2.5f, 0.01f);

    // A ball on the prop layer flies through the wall once the matrix says so.
    ball.SetLayer(kPropLayer);
    // The collider is on the child, so the child needs the layer as well as the body.
    part.SetLayer(kPropLayer);
    world().IgnoreLayerCollision(kPropLayer, 0);
    ball.GetComponent<Rigidbody>()->SetVelocity({0, 0, 10});
    for (int i = 0; i < 100; ++i)
        Step(1, 0.02);
    // The wall's back face is at z = 6. Two seconds at 10 m/s would carry the ball 20 m, but the
    // prop shares its layer and can still stop it near z = 10, so the test asks only for more than
    // 6.
    EXPECT_GT(ball.transform().Position().z, 6);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A static collider follows whatever moves it, itself or an object above it, at the next step.
TEST_F(QueryTest, AMovedStaticColliderIsSeenWhereTheNextStepFindsIt) {
    struct Case {
        const char* name;
        void (*move)(Transform& box, Transform& holder, Transform& elsewhere);
        float faceZ;  // of the 1 m box, 5 m ahead before the move
    };
    // The box starts at z = 5.5 with its front at 5. Turned by 180 degrees it sits at -5.5, and
    // the ray along +Z meets it at -6. Stretched by 2, its centre goes to 11 and its half depth to
    // 1, giving 10. Under the other object it keeps its local 5.5 and adds 4, giving 9.
    const Case cases[] = {
        {"moved itself",
         [](Transform& box, Transform&, Transform&) {
             box.SetLocalPosition({0, 0, 7.5f});
         },
         7},
        {"moved by its parent",
         [](Transform&, Transform& holder, Transform&) {
             holder.Translate({0, 0, 2});
         },
         7},
        {"moved by the parent's parent",
         [](Transform&, Transform& holder, Transform&) {
             holder.Parent()->Translate({0, 0, 3});
         },
         8},
        {"turned by its parent",
         [](Transform&, Transform& holder, Transform&) {
             holder.Rotate({0, 180, 0});
         },
         -6},
        {"stretched by its parent",
         [](Transform&, Transform& holder, Transform&) {
             holder.SetLocalScale({1, 1, 2});
         },
         10},
        {"moved under another object",
         [](Transform& box, Transform&, Transform& elsewhere) { box.SetParent(&elsewhere, false); }, 9},
    };
    float x = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own objects 20 m further along x, because those of earlier cases
        // stay in the scene.
        x += 20;
        Transform& root = GameObject::Create("Root")->transform();
        root.SetPosition({x, 0, 0});
        Transform& holder = GameObject::Create("Holder", &root)->transform();
        Transform& elsewhere = GameObject::Create("Elsewhere", &root)->transform();
        elsewhere.SetLocalPosition({0, 0, 4});
        GameObject& box = *GameObject::Create("Box", &holder);
        box.transform().SetLocalPosition({0, 0, 5.5f});
        box.AddComponent<BoxCollider>().SetSize({4, 4, 1});
        Step(1, 0.02);
        const Vector3 origin{x, 1, 0};
        // The ray starts at z = -20 and runs 40 m, so it also finds a box turned behind the
        // origin. A miss returns a huge value, which fails the comparison without reading an unset
        // hit.
        auto faceZ = [&] {
            RaycastHit hit;
            return world().Raycast(origin + Vec3::back * 20.f, Vec3::forward, hit, 40) ? hit.point.z : 1e9f;
        };
        ASSERT_NEAR(faceZ(), 5, 1e-3);
        c.move(box.transform(), holder, elsewhere);
        // No step has run since the move, so the collider must still be found at its old place.
        EXPECT_NEAR(faceZ(), 5, 1e-3) << "queries see the last step's pose";
        Step(1, 0.02);
        EXPECT_NEAR(faceZ(), c.faceZ, 1e-3);
    }
}

// Unlike a moved transform, which waits for the next step, a new size must count at once: no Step
// runs between SetSize and the ray. The wall's centre stays at 5.5, and half of the new depth is
// 2.5.
TEST_F(QueryTest, AResizedColliderIsSeenAtItsNewSizeByTheNextQuery) {
    GameObject* wall = GameObject::Find("Wall");
    ASSERT_NE(wall, nullptr);
    auto* box = wall->GetComponent<BoxCollider>();
    box->SetSize({4, 4, 5});  // now reaches back to z = 3
    RaycastHit hit;
    QueryFilter solidOnly;
    ASSERT_TRUE(world().Raycast(kOrigin, Vec3::forward, hit, 20, solidOnly));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.distance, 3, 1e-3) << "before any physics step";
}

}  // namespace
}  // namespace engine
