/*
 * Checks how the character graphic swaps skins and vehicles while keeping what belongs to the
 * character: the grab pack, the current vehicle, the view, the move speed and the animation clock.
 * The fixture builds skins and vehicles as templates, and the graphic makes its models from them.
 * Replaced models go back to a pool instead of being destroyed, so what they carried must be
 * handed over or given back first. Tests look at the hierarchy, the slots and the animator's
 * VehicleType parameter.
 */
#include "game/player/Character/CharacterGraphicQXNew.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Template.h"
#include "engine/tween/TweenSystem.h"
#include "game/player/Character/CharacterModelQXNew.h"
#include "tests/game/player/Character/HumanoidFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Transform;

// Stands in for the grab pack's arms: a routine that counts the frames it keeps running.
class ArmRoutine : public engine::Behaviour {
public:
    // Grows by one per frame while the routine runs, so a stopped routine shows up as a count that
    // stands still.
    int frames = 0;
    void Start() override { StartRoutine(Count()); }

private:
    // The loop has no exit of its own and ends only when the routine is stopped from outside.
    engine::Routine Count() {
        for (;;) {
            ++frames;
            co_await engine::NextFrame{};
        }
    }
};

class CharacterGraphicTest : public engine::testing::EngineWith<engine::AnimatorSystem, engine::TweenSystem> {
protected:
    // The grab pack starts under the graphic's root and moves to a model's backpack slot with the
    // first skin. The two vehicles differ in type, slot kind and flying, so a mix-up between them
    // is visible.
    CharacterGraphicTest() {
        GameObject* root = GameObject::Create("Graphic");
        graphic = &root->AddComponent<CharacterGraphicQXNew>();
        graphic->main = &GameObject::Create("Main", &root->transform())->transform();
        GameObject* pack = GameObject::Create("GrabPack", &root->transform());
        arms = &pack->AddComponent<ArmRoutine>();
        graphic->grabPack = &pack->transform();
        skinA = MakeSkin("SkinA");
        skinB = MakeSkin("SkinB");
        jetpack = MakeVehicle("Jetpack", VehicleType::Jetpack, VehicleSlot::Jetpack, true);
        hoverBike = MakeVehicle("HoverBike", VehicleType::Crouch, VehicleSlot::HoverBike, false);
    }

    // A skin template: the model on its root, the humanoid on a body child, one slot of each kind
    // and a hair object shown in third person only.
    static std::shared_ptr<SkinDataQXNew> MakeSkin(const std::string& name) {
        auto root = GameObject::CreateDetached(name);
        auto& model = root->AddComponent<CharacterModelQXNew>();
        GameObject* body = GameObject::Create("Body", &root->transform());
        model.animator = &humanoid_fixture::AddHumanoid(*body, humanoid_fixture::Controller());
        // Captures root by reference, so the slots must be made before root is moved into the
        // template below.
        auto slot = [&](const char* slotName) {
            return &GameObject::Create(slotName, &root->transform())->transform();
        };
        model.footSlots = {slot("LeftFoot"), slot("RightFoot")};
        model.jetpackSlots = {slot("Back")};
        model.hoverBikeSlots = {slot("Seat")};
        model.BackPackSlot = slot("BackPack");
        model.HandSlot = slot("Hand");
        model.graphics = {GameObject::Create("Hair", &root->transform())};
        auto skin = std::make_shared<SkinDataQXNew>();
        skin->ID = name;
        // The template takes over the whole object tree. The pointers stored in the model stay
        // valid, because only ownership moves and not the objects.
        skin->ModelPrefab = std::make_shared<engine::Template>(std::move(root));
        return skin;
    }
    static std::shared_ptr<VehicleDataQXNew> MakeVehicle(const std::string& name, VehicleType type,
                                                         VehicleSlot slot, bool fly) {
        auto root = GameObject::CreateDetached(name);
        root->AddComponent<ZemExtension::RecyclableObject>();
        auto vehicle = std::make_shared<VehicleDataQXNew>();
        vehicle->ID = name;
        vehicle->Type = type;
        vehicle->Slot = slot;
        vehicle->IsFly = fly;
        vehicle->Model = std::make_shared<engine::Template>(std::move(root));
        return vehicle;
    }
    static int VehicleType(const CharacterModelQXNew& model) {
        return model.animator->Animator()->GetInteger("VehicleType");
    }
    // The names of the vehicle models sitting in the slots.
    static std::vector<std::string> Mounted(const std::vector<engine::Ref<Transform>>& slots) {
        std::vector<std::string> names;
        for (const auto& slot : slots) {
            for (int i = 0; i < slot->ChildCount(); ++i) {
                Transform* child = slot->GetChild(i);
                if (child->gameObject().ActiveInHierarchy())
                    names.push_back(slot->Name() + ":" + child->Name());
            }
        }
        return names;
    }

    CharacterGraphicQXNew* graphic = nullptr;
    ArmRoutine* arms = nullptr;
    std::shared_ptr<SkinDataQXNew> skinA, skinB;
    std::shared_ptr<VehicleDataQXNew> jetpack, hoverBike;
};

TEST_F(CharacterGraphicTest, ASkinChangeOnAVehiclePutsTheVehicleOnTheNewModelAtOnce) {
    graphic->ChangeModel(*skinA);
    graphic->SetVehicle(jetpack);
    // The pointer stays usable after the skin change because the old model is recycled, not
    // destroyed. The checks at the end of the test depend on that.
    CharacterModelQXNew* oldModel = graphic->Model();
    EXPECT_EQ(Mounted(oldModel->jetpackSlots), std::vector<std::string>{"Back:Jetpack(Clone)"});
    EXPECT_EQ(VehicleType(*oldModel), 1);

    std::vector<std::string> heard;
    graphic->OnDestroyOldModel.Subscribe([&] { heard.push_back("old gone"); });
    graphic->OnChangeModel.Subscribe([&](CharacterModelQXNew& m) { heard.push_back("new " + m.Name()); });
    graphic->ChangeModel(*skinB);
    CharacterModelQXNew* model = graphic->Model();
    ASSERT_NE(model, oldModel);
    // The old model is announced as gone before the new one is announced, so listeners can let go
    // of the first before they take up the second. No frame is run in this test, so the vehicle
    // must move within the call.
    EXPECT_EQ(heard, (std::vector<std::string>{"old gone", "new " + model->Name()}));
    EXPECT_EQ(model->transform().Parent(), graphic->main.Get());
    EXPECT_EQ(Mounted(model->jetpackSlots), std::vector<std::string>{"Back:Jetpack(Clone)"});
    EXPECT_EQ(VehicleType(*model), 1);
    EXPECT_EQ(model->CurrentVehicle(), jetpack);

    // The old model must give up its vehicle, or it would come out of the pool later still wearing
    // a jetpack. The graphic keeps its own record of the vehicle, which is how the new model gets
    // it.
    EXPECT_TRUE(oldModel->IsInPool());
    EXPECT_TRUE(oldModel->VehicleModels().empty()) << "a recycled model gives its vehicle back";
    EXPECT_EQ(oldModel->CurrentVehicle(), nullptr);
    EXPECT_EQ(graphic->CurrentVehicle(), jetpack);
}

TEST_F(CharacterGraphicTest, TheGrabPackMovesOntoEachNewBackpackAndKeepsRunning) {
    graphic->ChangeModel(*skinA);
    EXPECT_EQ(graphic->grabPack->Parent(), graphic->Model()->BackPackSlot.Get());
    // Two frames let the routine start and count, so the comparison below begins from a running
    // one.
    Step(2);
    const int before = arms->frames;
    ASSERT_GT(before, 0);

    // An offset is set on purpose, so the zero position below proves that the pack is realigned to
    // the new slot and not just given a new parent.
    graphic->grabPack->SetLocalPosition({0.3f, 0.1f, 0});
    graphic->ChangeModel(*skinB);
    EXPECT_EQ(graphic->grabPack->Parent(), graphic->Model()->BackPackSlot.Get());
    EXPECT_EQ(graphic->grabPack->LocalPosition(), engine::Vec3::zero);
    EXPECT_TRUE(graphic->grabPack->gameObject().ActiveInHierarchy());
    Step(3);
    // One count per frame gives exactly 3 more. The pack has to leave the old model before that is
    // recycled, since deactivation along with it would end the routine.
    EXPECT_EQ(arms->frames, before + 3) << "recycling the old model must not stop the pack's routines";
}

TEST_F(CharacterGraphicTest, VehicleEventsAndTakingTheVehicleOff) {
    graphic->ChangeModel(*skinA);
    std::vector<std::string> heard;
    // These events are shared by all graphics, and passing the graphic limits the subscription to
    // this one.
    CharacterGraphicQXNew::OnEquipVehicle.Subscribe(
        *graphic, [&](const auto& v) { heard.push_back("equip " + v->ID); });
    CharacterGraphicQXNew::OnToggleFly.Subscribe(*graphic,
                                                 [&](bool fly) { heard.push_back(fly ? "fly" : "walk"); });

    graphic->SetVehicle(jetpack);
    graphic->SetVehicle(hoverBike);
    // Each call reports the equip, then "walk" as the previous vehicle comes off, then the new
    // vehicle's own mode. The first "walk" comes even though there was nothing to remove, and the
    // last is the hover bike, which does not fly.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"equip Jetpack", "walk", "fly", "equip HoverBike", "walk", "walk"}));
    CharacterModelQXNew& model = *graphic->Model();
    EXPECT_EQ(Mounted(model.jetpackSlots), std::vector<std::string>{}) << "the first vehicle is taken off";
    EXPECT_EQ(Mounted(model.hoverBikeSlots), std::vector<std::string>{"Seat:HoverBike(Clone)"});
    EXPECT_EQ(VehicleType(model), 2);

    heard.clear();
    graphic->SetVehicle(nullptr);
    EXPECT_EQ(heard, std::vector<std::string>{"walk"}) << "no vehicle is a removal, not an equip";
    EXPECT_FALSE(graphic->HasVehicle());
    EXPECT_EQ(Mounted(model.hoverBikeSlots), std::vector<std::string>{});
    // VehicleType is 0 without a vehicle, 1 for the jetpack and 2 for the hover bike, whose type
    // is Crouch.
    EXPECT_EQ(VehicleType(model), 0);
}

TEST_F(CharacterGraphicTest, ANewModelTakesOverTheViewMoveSpeedAndClock) {
    // Set before the first model is made, so both models have to take their clock from it.
    graphic->unscaleAnimation = true;
    graphic->ChangeModel(*skinA);
    graphic->ToggleView(false);
    graphic->SetMoveSpeed(1);
    // This refers to the first model's hair and is checked before the skin change recycles that
    // model.
    GameObject& hairA = *graphic->Model()->graphics[0];
    EXPECT_FALSE(hairA.ActiveSelf()) << "first person hides the model's graphics";

    graphic->ChangeModel(*skinB);
    CharacterModelQXNew& model = *graphic->Model();
    EXPECT_FALSE(model.graphics[0]->ActiveSelf());
    EXPECT_EQ(model.animator->Animator()->UpdateMode(), engine::AnimatorUpdateMode::UnscaledTime);
    // With game time stopped, the speed can move only on unscaled time. One 0.1 s frame takes the
    // new model from 0 half way to the carried target of 1, hence 0.5.
    engine::Time::SetTimeScale(0);
    Step(1, 0.1);
    EXPECT_FLOAT_EQ(model.animator->MoveSpeed(), 0.5f) << "the target speed carried over, on real time";
    engine::Time::SetTimeScale(1);

    graphic->ToggleView(true);
    EXPECT_TRUE(model.graphics[0]->ActiveSelf());
}

TEST_F(CharacterGraphicTest, VehicleSlotsScaleInWhenShownAndAnAlwaysOnVehicleStaysShown) {
    graphic->ChangeModel(*skinA);
    CharacterModelQXNew& model = *graphic->Model();
    Transform& back = *model.jetpackSlots[0];
    // Hidden by hand, so that a later active state can only come from ActiveVehicle.
    back.gameObject().SetActive(false);
    model.ActiveVehicle(true);
    EXPECT_FALSE(back.gameObject().ActiveSelf()) << "nothing without a vehicle";

    graphic->SetVehicle(jetpack);
    model.ActiveVehicle(true);
    EXPECT_TRUE(back.gameObject().ActiveSelf());
    // The slot is active at once but starts at scale zero, and the tween grows it to 1 over the
    // following frames.
    EXPECT_EQ(back.LocalScale(), engine::Vec3::zero);
    Step(20);  // past the 0.3 s scale-in
    EXPECT_NEAR(back.LocalScale().x, 1, 1e-4);
    EXPECT_TRUE(model.footSlots[0]->gameObject().ActiveSelf()) << "only the vehicle's own slot kind";

    // Hiding takes effect within the call, with no frame for a scale-out.
    model.ActiveVehicle(false);
    EXPECT_FALSE(back.gameObject().ActiveSelf());
    // The vehicle data is shared and not copied into the model, so changing it here affects the
    // mounted vehicle on the next call.
    jetpack->AlwayTurnOn = true;
    model.ActiveVehicle(false);
    EXPECT_TRUE(back.gameObject().ActiveSelf()) << "an always-on vehicle is shown whatever is asked";
}

TEST_F(CharacterGraphicTest, AMissingGraphicIsLoggedAndSkipped) {
    graphic->ChangeModel(*skinA);
    CharacterModelQXNew& model = *graphic->Model();
    // The null goes in front and moves the hair to index 1. The hair can be hidden only if the
    // loop carries on after logging the gap.
    model.graphics.insert(model.graphics.begin(), nullptr);
    engine::LogCapture log;
    model.ToggleGraphic(false);
    EXPECT_TRUE(log.Contains("Toggle graphic: " + model.Name()));
    EXPECT_FALSE(model.graphics[1]->ActiveSelf());
}

}  // namespace
