#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/player/Input/InputKeyBind.h"
#include "game/player/Input/InputManagerQXNew.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::InputEvent;
using engine::KeyCode;

struct Seen {
    bool down = false, pressing = false, up = false;
    friend bool operator==(const Seen&, const Seen&) = default;
};

// Copies the flags out, because the manager clears the record at the end of the frame and a kept
// reference would then read all false.
Seen Read(const InputData& data) {
    return {data.IsPressDown, data.IsPressing, data.IsPressUp};
}

// An on-screen button of Jump, writing its record the way the HUD's buttons do: held state
// assigned every frame, press and release raised in their frames.
class JumpButton : public engine::Behaviour {
public:
    bool held = false;
    bool wasHeld = false;

    int ExecutionOrder() const override { return InputManagerQXNew::kButtonOrder; }
    void Update() override {
        InputData& data = InputManagerQXNew::Ins()->GetInputData(InputKeyBind::Jump);
        // Press and release are only ever raised here, never lowered; clearing them is left to the
        // manager. The held state is plainly assigned, so it overwrites whatever the record had.
        if (held && !wasHeld) data.IsPressDown = true;
        if (!held && wasHeld) data.IsPressUp = true;
        data.IsPressing = held;
        wasHeld = held;
    }
};

// The player's side: reads in its frame update and again after the frame's late updates.
class Reader : public engine::Behaviour {
public:
    Seen jump, action, lateJump;

    void Update() override {
        jump = Read(InputManagerQXNew::Ins()->GetInputData(InputKeyBind::Jump));
        action = Read(InputManagerQXNew::Ins()->GetInputData(InputKeyBind::Action));
    }
    void LateUpdate() override {
        lateJump = Read(InputManagerQXNew::Ins()->GetInputData(InputKeyBind::Jump));
    }
};

class InputManagerTest : public engine::testing::EngineWith<engine::Input> {
protected:
    InputManagerTest() {
        // Made in the reverse of their run order: the execution orders decide.
        reader = &engine::GameObject::Create("Player")->AddComponent<Reader>();
        button = &engine::GameObject::Create("JumpButton")->AddComponent<JumpButton>();
        engine::GameObject* go = engine::GameObject::Create("Input");
        // The object stays inactive until its bindings are filled in, so the manager does not wake
        // up with an empty list.
        go->SetActive(false);
        manager = &go->AddComponent<InputManagerQXNew>();
        // Jump has two separate bindings, Space and W, and either one is enough. Action has one
        // binding whose main key E counts only while LeftShift is held too.
        manager->keyBinds = {
            {std::string(InputKeyBind::Jump), KeyCode::Space, {}},
            {std::string(InputKeyBind::Action), KeyCode::E, {KeyCode::LeftShift}},
            {std::string(InputKeyBind::Jump), KeyCode::W, {}},
        };
        go->SetActive(true);
    }
    void Key(KeyCode key, bool down) {
        engine.System<engine::Input>().PushEvent(InputEvent::KeyEvent(key, down));
    }

    Reader* reader;
    JumpButton* button;
    InputManagerQXNew* manager;
};

TEST_F(InputManagerTest, KeysCombinationsAndButtonsMergeIntoOneRecordPerFrame) {
    struct Frame {
        const char* what;
        std::vector<std::pair<KeyCode, bool>> keys;
        bool buttonHeld;
        Seen jump, action;
    };
    // Each row lists only the changes of its frame, so keys carry over: Space pressed in the first
    // row stays down until the third lets it go. Letting a key go shows only as pressing turning
    // false; the single release expected in the table comes from the button. In the last row Space
    // is still down from the row before, so pressing stays true beside that release.
    const Frame frames[] = {
        {"key down", {{KeyCode::Space, true}}, false, {true, true, false}, {}},
        {"key held", {}, false, {false, true, false}, {}},
        {"main key without its combination", {{KeyCode::Space, false}, {KeyCode::E, true}}, false, {}, {}},
        {"combination key alone", {{KeyCode::E, false}, {KeyCode::LeftShift, true}}, false, {}, {}},
        {"main key with its combination", {{KeyCode::E, true}}, false, {}, {true, true, false}},
        {"both held", {}, false, {}, {false, true, false}},
        {"combination let go", {{KeyCode::LeftShift, false}}, false, {}, {}},
        {"second binding and button in one frame",
         {{KeyCode::E, false}, {KeyCode::W, true}},
         true,
         {true, true, false},
         {}},
        {"button held, its key up", {{KeyCode::W, false}}, true, {false, true, false}, {}},
        {"key down under a held button", {{KeyCode::Space, true}}, true, {true, true, false}, {}},
        // The button's assignment runs before the merge, so it cannot clear a held key.
        {"button released, key held", {}, false, {false, true, true}, {}},
    };
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.what);
        for (auto [key, down] : frame.keys)
            Key(key, down);
        // Set before the Step, since the button compares it with its previous state during that
        // frame's Update.
        button->held = frame.buttonHeld;
        Step();
        EXPECT_EQ(reader->jump, frame.jump);
        EXPECT_EQ(reader->action, frame.action);
        // The late read must match the earlier one, so the clearing may not happen before the late
        // updates are done.
        EXPECT_EQ(reader->lateJump, frame.jump);
        // Cleared once the frame is over.
        EXPECT_EQ(Read(manager->GetInputData(InputKeyBind::Jump)), Seen{});
        EXPECT_EQ(Read(manager->GetInputData(InputKeyBind::Action)), Seen{});
    }
}

TEST_F(InputManagerTest, AnUnusedNameGetsOneAllFalseRecord) {
    // The first request for a name without a binding creates its record. Comparing the address
    // after a frame shows that later requests return the same one, so a caller may hold on to the
    // reference across frames.
    InputData& first = manager->GetInputData(InputKeyBind::LeftHand);
    EXPECT_EQ(Read(first), Seen{});
    Step();
    EXPECT_EQ(&manager->GetInputData(InputKeyBind::LeftHand), &first);
    EXPECT_FALSE(manager->IsPressing(InputKeyBind::LeftHand));
}

}  // namespace
