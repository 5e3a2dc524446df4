/*
 * Checks the debug keys by pushing key events into the input system and watching how the game
 * reacts. Each row of the parameter list gives a key, optionally a second key held with it, and a
 * predicate that has to turn from false to true. The input system is added in the fixture's
 * constructor, so it is there before the test boots the game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "tests/game/core/Managers/BootFixture.h"

namespace startup::testing {
namespace {

struct DebugKeyCase {
    const char* name;
    engine::KeyCode held;  // None: the key alone
    engine::KeyCode pressed;
    std::function<bool()> happened;
};

class DebugKeysTest : public BootFixture, public ::testing::WithParamInterface<DebugKeyCase> {
protected:
    DebugKeysTest() { engine.AddSystem<engine::Input>(); }
    void Key(engine::KeyCode key, bool down) {
        engine.System<engine::Input>().PushEvent(engine::InputEvent::KeyEvent(key, down));
    }
};

std::shared_ptr<ItemDataQXNew> Item(int index) {
    auto item = std::make_shared<ItemDataQXNew>();
    item->ID = "item" + std::to_string(index);
    item->InfinityQuantity = false;
    return item;
}

TEST_P(DebugKeysTest, ReadEveryFrame) {
    const DebugKeyCase& c = GetParam();
    Boot(true);
    for (int i = 0; i < 4; ++i)
        gameplay->items.push_back(Item(i));
    StepUntil([] { return AppManagerQXNew::Ins()->IsInitialized; });
    // If the predicate already held before the key, the final check would prove nothing.
    ASSERT_FALSE(c.happened());

    if (c.held != engine::KeyCode::None) {
        Key(c.held, true);
        // The held key gets a frame of its own and is not released, so it is still down when the
        // second key arrives.
        Step();
    }
    Key(c.pressed, true);
    Step();
    Key(c.pressed, false);
    // The press lasts one frame; the 30 that follow leave time for screens to open.
    Step(30);
    EXPECT_TRUE(c.happened());
}

using engine::KeyCode;
INSTANTIATE_TEST_SUITE_P(
    StartUp, DebugKeysTest,
    ::testing::Values(DebugKeyCase{"M_room_map", KeyCode::None, KeyCode::M,
                                   [] { return BootFixture::IsOpen("MapGUIQXNew"); }},
                      DebugKeyCase{"O_checkpoint", KeyCode::None, KeyCode::O,
                                   [] {
                                       // A count of exactly 1 also shows that one press is not
                                       // counted on several frames.
                                       return engine::Prefs::GetInt("check_point_count") == 1 &&
                                              BootFixture::IsOpen("CheckPointGUIQXNew");
                                   }},
                      DebugKeyCase{"T_tutorial", KeyCode::None, KeyCode::T,
                                   [] { return BootFixture::IsOpen("TutorialGUINew"); }},
                      DebugKeyCase{"F_1_slow", KeyCode::F, KeyCode::Alpha1,
                                   [] { return engine::Time::TimeScale() == 0.1f; }},
                      DebugKeyCase{"F_3_fast", KeyCode::F, KeyCode::Alpha3,
                                   [] { return engine::Time::TimeScale() == 5; }},
                      DebugKeyCase{"G_2_second_item", KeyCode::G, KeyCode::Alpha2,
                                   [] {
                                       // Items are numbered from 0, so key 2 has to reach item1; a
                                       // quantity stored for item0 would mean an index off by one.
                                       return engine::Prefs::GetInt("item_quantity_item1") == 2 &&
                                              !engine::Prefs::HasKey("item_quantity_item0");
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace startup::testing
