/*
 * Builds hats in code, puts them on through one manager and follows where each one ends up. A hat
 * is made from a detached object wrapped in a template, so no asset is loaded. The test keeps one
 * manager throughout, so each change starts from the hat the last one left on.
 */
#include "game/player/Character/HatManagerQXNew.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Template.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

std::shared_ptr<HatDataQXNew> MakeHat(const std::string& id, HatSlot slot) {
    auto root = GameObject::CreateDetached(id);
    // The manager reports the worn hat as this component, and its pool state shows whether the hat
    // was taken off.
    root->AddComponent<ZemExtension::RecyclableObject>();
    auto hat = std::make_shared<HatDataQXNew>();
    hat->ID = id;
    hat->Slot = slot;
    hat->ModelPrefab = std::make_shared<engine::Template>(std::move(root));
    return hat;
}

TEST(HatManagerTest, OneHatAtATimeAndAHatWithoutASlotChangesNothing) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    GameObject* head = GameObject::Create("Head");
    auto& hats = head->AddComponent<HatManagerQXNew>();
    hats.slots = {&GameObject::Create("Top", &head->transform())->transform(),
                  &GameObject::Create("Eyes", &head->transform())->transform()};

    hats.ChangeHat(*MakeHat("Cap", HatSlot::Hat));
    ZemExtension::RecyclableObject* cap = hats.CurrentHat();
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->transform().Parent(), hats.slots[0].Get());
    hats.ChangeHat(*MakeHat("Shades", HatSlot::Glass));
    EXPECT_TRUE(cap->IsInPool());
    EXPECT_EQ(hats.CurrentHat()->transform().Parent(), hats.slots[1].Get());

    // Glass goes to the second slot, so with one slot left the Monocle has nowhere to go.
    hats.slots.pop_back();
    ZemExtension::RecyclableObject* shades = hats.CurrentHat();
    engine::LogCapture log;
    hats.ChangeHat(*MakeHat("Monocle", HatSlot::Glass));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(hats.CurrentHat(), shades) << "the hat worn stays on";
    EXPECT_FALSE(shades->IsInPool());
}

}  // namespace
