/*
 * Checks that a fill component writes its position and level into its renderer's own material each
 * frame, leaving the material shared with other renderers as it was.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GamePlay/FillMaterialNew.h"
#include "tests/support/EngineFixture.h"

namespace {

using FillMaterialTest = engine::testing::EngineFixture;

TEST_F(FillMaterialTest, FeedsItsRenderersOwnMaterialEveryFrame) {
    auto shared = std::make_shared<engine::Material>("Water", "Fill");
    auto& tank = engine::GameObject::Create("Tank")->AddComponent<engine::MeshRenderer>();
    auto& other = engine::GameObject::Create("OtherTank")->AddComponent<engine::MeshRenderer>();
    tank.SetSharedMaterial(shared);
    other.SetSharedMaterial(shared);

    auto& fill = engine::GameObject::Create("Fill")->AddComponent<FillMaterialNew>();
    fill._renderer = tank;
    fill.height = 2;
    fill.offset = 1;
    fill.fillAmout = 0.25f;
    fill.transform().SetPosition({3, 5, 0});
    Step();
    // With offset 1 the centre is the object's y plus 1.01, so 5 gives 6.01 and -2 gives -0.99
    // below. The amount scales with height: 0.25 at height 2 gives 0.5.
    EXPECT_FLOAT_EQ(tank.GetMaterial()->GetFloat("_YCenter"), 6.01f);
    EXPECT_FLOAT_EQ(tank.GetMaterial()->GetFloat("_FillAmount"), 0.5f);
    EXPECT_FALSE(shared->HasProperty("_YCenter")) << "the authored material is shared";
    EXPECT_EQ(other.SharedMaterial(), shared);

    // New values without any other call show that the component reads them again on the next
    // frame.
    fill.transform().SetPosition({3, -2, 0});
    fill.fillAmout = 1;
    Step();
    EXPECT_FLOAT_EQ(tank.GetMaterial()->GetFloat("_YCenter"), -0.99f);
    EXPECT_FLOAT_EQ(tank.GetMaterial()->GetFloat("_FillAmount"), 2);
}

}  // namespace
