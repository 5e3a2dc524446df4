/*
 * Checks how a nested scroll rect decides whether a drag belongs to the scroll rect above it, by
 * comparing the drag's larger axis with the directions the parent allows.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "modules/zem/GUI/NestedChildScrollRect.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class NestedChildScrollRectTest : public engine::testing::EngineFixture {};

TEST_F(NestedChildScrollRectTest, DragsAlongTheParentsOnlyDirectionBelongToTheParent) {
    struct Case {
        bool parentHorizontal, parentVertical;
        engine::Vector2 delta;
        bool parents;
    };
    // For a horizontal-only parent, {5, 1} is mostly sideways and goes to the parent, while {1, 5}
    // stays with the child. With both directions on, or both off, the parent takes the drag.
    for (Case c : {Case{true, false, {5, 1}, true}, Case{true, false, {1, 5}, false},
                   Case{false, true, {1, 5}, true}, Case{false, true, {5, 1}, false},
                   Case{true, true, {1, 5}, true}, Case{false, false, {5, 1}, true}}) {
        engine::GameObject* outer = engine::GameObject::Create("Outer");
        auto& parent = outer->AddComponent<engine::ScrollRect>();
        parent.SetHorizontal(c.parentHorizontal);
        parent.SetVertical(c.parentVertical);
        // The "Row" in between makes the search climb past a direct parent that has no scroll
        // rect.
        engine::GameObject* inner = engine::GameObject::Create(
            "Inner", &engine::GameObject::Create("Row", &outer->transform())->transform());
        auto& child = inner->AddComponent<NestedChildScrollRect>();
        EXPECT_EQ(NestedChildScrollRect::GetScrollParent(inner->transform()), &parent);
        EXPECT_EQ(child.IsPotentialParentDrag(c.delta), c.parents) << c.delta.x << "," << c.delta.y;
    }
    engine::GameObject* alone = engine::GameObject::Create("Alone");
    // With no scroll rect above it, the child keeps the drag.
    EXPECT_FALSE(alone->AddComponent<NestedChildScrollRect>().IsPotentialParentDrag({5, 1}));
}

}  // namespace
}  // namespace ZemExtension
