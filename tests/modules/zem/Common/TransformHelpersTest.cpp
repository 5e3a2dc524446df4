/*
 * Runs the scene tree searches, range filters, nearest and furthest picks, look rotations and
 * component list helpers on small hand-built hierarchies. The fixture creates objects with an
 * optional parent or a marker component at a given position, and each test then compares the
 * helpers' results by object identity or by name. Order matters in many of the expected lists,
 * because list searches walk depth first while single finds go level by level. Ties, exact bounds
 * and empty lists are included since callers can depend on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "modules/zem/Common/ComponentExtension.h"
#include "modules/zem/Common/TransformExtension.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

using namespace TransformExtension;

class Marker : public engine::Behaviour {};

// Appends # to the name of a tagged object, so a comparison of names also notices an unexpected
// tag.
std::vector<std::string> Names(const std::vector<engine::GameObject*>& objects) {
    std::vector<std::string> names;
    for (engine::GameObject* go : objects)
        names.push_back(go->Name() + (go->Tag() == "Untagged" ? "" : "#"));
    return names;
}

class TransformHelpersTest : public engine::testing::EngineFixture {
protected:
    // Without a parent the object becomes a root of the scene.
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
    }
    // Returns the component rather than the object, so tests can pass it to component helpers and
    // reach its transform from there.
    Marker& At(engine::Vector3 position) {
        engine::GameObject* go = Make("M");
        go->transform().SetPosition(position);
        return go->AddComponent<Marker>();
    }
};

TEST_F(TransformHelpersTest, DepthFirstListsAndBreadthFirstFinds) {
    // A -> B -> D("x"), A -> C("x")
    engine::GameObject* a = Make("A");
    engine::GameObject* b = Make("B", a);
    engine::GameObject* d = Make("x", b);
    engine::GameObject* c = Make("x", a);
    d->SetTag("Enemy");
    // Depth first goes down through B before it looks at A's second child, so d precedes c. The
    // single find below returns c, which lies one level down, ahead of d at two levels.
    EXPECT_EQ(FindObjectsByName(a->transform(), "x"), (std::vector<engine::GameObject*>{d, c}));
    EXPECT_EQ(FindObjectByName(a->transform(), "x"), c);
    EXPECT_EQ(FindObjectByName(a->transform(), "A"), nullptr) << "the transform itself is not searched";
    EXPECT_EQ(FindObjectWithTag(a->transform(), "Enemy"), d);
    EXPECT_EQ(FindTransformsWithTag(a->transform(), "Enemy"),
              (std::vector<engine::Transform*>{&d->transform()}));
}

TEST_F(TransformHelpersTest, ExcludedNamesAreSkippedButSearchedBelow) {
    engine::GameObject* root = Make("Root");
    engine::GameObject* skipped = Make("door_broken", root);
    Make("door_left", skipped);
    Make("window", root);
    // "door_broken" contains "door" but is ruled out by "broken". Its child is still visited, so
    // excluding a name does not cut off the branch beneath it.
    EXPECT_EQ(Names(FindObjectsByNameContain(root->transform(), {"door"}, {"broken"})),
              (std::vector<std::string>{"door_left"}));
    EXPECT_EQ(Names(FindObjectsByNameContain(root->transform(), std::vector<std::string>{"door", "win"})),
              (std::vector<std::string>{"door_broken", "door_left", "window"}));
}

TEST_F(TransformHelpersTest, ActiveChildsReadTheirOwnFlag) {
    engine::GameObject* parent = Make("P");
    Make("on", parent);
    Make("off", parent)->SetActive(false);
    // Switching off the parent makes both children inactive in the hierarchy. "on" is still listed
    // because the helper reads each child's own flag, and ChildsQueue returns both children
    // whatever their flags.
    parent->SetActive(false);
    ASSERT_EQ(ActiveChilds(parent->transform()).size(), 1u);
    EXPECT_EQ(ActiveChilds(parent->transform())[0]->gameObject().Name(), "on");
    EXPECT_EQ(ChildsQueue(parent->transform()).size(), 2u);
}

TEST_F(TransformHelpersTest, RangeBoundsAreInclusiveOnlyForIsInRange) {
    engine::Transform& at2 = At({2, 0, 0}).transform();
    engine::Transform& at5 = At({5, 0, 0}).transform();
    EXPECT_TRUE(IsInRange(at2, {0, 0, 0}, 2));
    // The object at distance 2 is within range 2, so it is not outside it. InRange leaves out both
    // of its bounds: limits 2 and 5 reject both objects, and lowering the first to 1.9 admits the
    // one at 2 while the one at 5 stays out.
    EXPECT_EQ(OutRange({&at2, &at5}, {0, 0, 0}, 2), (std::vector<engine::Transform*>{&at5}));
    EXPECT_EQ(InRange({&at2, &at5}, {0, 0, 0}, 2, 5), (std::vector<engine::Transform*>{}));
    EXPECT_EQ(InRange({&at2, &at5}, {0, 0, 0}, 1.9f, 5), (std::vector<engine::Transform*>{&at2}));
}

TEST_F(TransformHelpersTest, NearestAndFurthestPreferTheEarlierOnTies) {
    Marker& left = At({-1, 0, 0});
    Marker& right = At({1, 0, 0});
    Marker& far = At({0, 0, 9});
    const std::vector<Marker*> tie{&left, &right};
    // Both markers are at distance 1. The earlier one is kept by the nearest and the furthest
    // search alike, so list order decides a tie.
    EXPECT_EQ(Nearest(tie, engine::Vec3::zero), &left);
    EXPECT_EQ(Furthest(tie, engine::Vec3::zero), &left);
    EXPECT_EQ(ComponentExtension::GetNearest(tie, engine::Vec3::zero), &left);
    EXPECT_EQ(ComponentExtension::GetFurthest(std::vector<Marker*>{&left, &far, &right}, engine::Vec3::zero),
              &far);
    EXPECT_EQ(Furthest(std::vector<Marker*>{&far}, engine::Vec3::zero), &far);
    // An empty list has no winner and gives a null pointer, which callers must check before use.
    EXPECT_EQ(Nearest(std::vector<Marker*>{}, engine::Vec3::zero), nullptr);
    EXPECT_EQ(ComponentExtension::GetNearest(std::vector<Marker*>{}, engine::Vec3::zero), nullptr);
}

TEST_F(TransformHelpersTest, LevelLookIgnoresHeightAndNeverTurnsOnAZeroDirection) {
    engine::Transform& t = At({0, 0, 0}).transform();
    // A vector straight up or down has no horizontal part left once height is dropped. There is no
    // direction to face, so the current rotation, here identity, is returned.
    EXPECT_EQ(GetCharacterLookRotation(t, engine::Vector3{0, 5, 0}), engine::Quat::identity);
    EXPECT_EQ(GetCharacterLookRotation(t, engine::Vector3{0, -5, 0}), engine::Quat::identity);
    // Height is dropped first: {3, 7, 0} becomes {3, 0, 0}, so the object faces +X and stays
    // level.
    CharacterLook(t, engine::Vector3{3, 7, 0});
    EXPECT_NEAR(t.Forward().x, 1, 1e-5);
    EXPECT_NEAR(t.Forward().y, 0, 1e-5);
}

TEST_F(TransformHelpersTest, OneAxisSettersKeepTheOtherAxes) {
    // The three coordinates start out different, so a setter that mixed up or reset an axis would
    // show in the result.
    engine::Transform& t = At({1, 2, 3}).transform();
    SetPositionY(t, 9);
    SetLocalScaleZ(t, 4);
    SetLocalEulerAngleY(t, 90);
    EXPECT_EQ(t.Position(), (engine::Vector3{1, 9, 3}));
    EXPECT_EQ(t.LocalScale(), (engine::Vector3{1, 1, 4}));
    EXPECT_NEAR(t.LocalEulerAngles().y, 90, 1e-3);
}

TEST_F(TransformHelpersTest, ComponentListsCompareByIdentityAndSkipDestroyed) {
    // Both markers share position and type, so only their addresses tell them apart in the lists
    // below.
    Marker& a = At({});
    Marker& b = At({});
    std::vector<Marker*> list;
    ComponentExtension::AddUniqueComponent(list, a);
    ComponentExtension::AddUniqueComponent(list, a);
    EXPECT_EQ(list.size(), 1u);
    list.push_back(&b);
    list.push_back(&a);
    // Removes each occurrence, not just the first: {a, b, a} becomes {b}.
    ComponentExtension::RemoveComponent(list, a);
    EXPECT_EQ(list, (std::vector<Marker*>{&b}));
    EXPECT_EQ(ComponentExtension::PopComponent(list, a), nullptr) << "absent: nothing, list unchanged";
    EXPECT_EQ(ComponentExtension::PopComponent(list, b), &b);
    EXPECT_TRUE(list.empty());

    // Holds Ref handles instead of raw pointers, so an element whose object is destroyed can be
    // recognised and left out. The frame step lets the destruction take effect before the list is
    // read.
    std::vector<engine::Ref<engine::Transform>> transforms{&a.transform(), &b.transform()};
    engine::Destroy(&b.gameObject());
    Step();
    EXPECT_EQ(ToVectors(transforms).size(), 1u);
}

}  // namespace
}  // namespace ZemExtension
