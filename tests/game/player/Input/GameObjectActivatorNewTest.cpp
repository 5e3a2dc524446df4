/*
 * Checks that the activator switches its own object on and off, and that asking for the state it
 * already has triggers no enable or disable callback.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/player/Input/GameObjectActivatorNew.h"
#include "tests/support/EngineFixture.h"

namespace {

class SwitchCounter : public engine::Behaviour {
public:
    int switches = 0;
    void OnEnable() override { ++switches; }
    void OnDisable() override { ++switches; }
};

TEST(GameObjectActivatorTest, SwitchesItsObjectOnlyWhenTheStateChanges) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine::GameObject& go = *engine::GameObject::Create("Crosshair");
    auto& activator = go.AddComponent<GameObjectActivatorNew>();
    auto& counter = go.AddComponent<SwitchCounter>();
    // Drops any callback from adding the counter to an object that is already active.
    counter.switches = 0;
    struct Call {
        bool isActive;
        int switches;
    };
    // Counts add up over the calls: the object starts active, so true adds nothing, the first
    // false makes 1, its repeat adds nothing and the last true makes 2.
    for (Call call : {Call{true, 0}, Call{false, 1}, Call{false, 1}, Call{true, 2}}) {
        activator.Activate(call.isActive);
        EXPECT_EQ(go.ActiveSelf(), call.isActive);
        EXPECT_EQ(counter.switches, call.switches);
    }
}

}  // namespace
