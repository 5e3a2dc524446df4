#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "game/player/Input/InputKeyBind.h"
#include "game/player/Input/InputManagerQXNew.h"
#include "game/screens/HUD/InputButtonQXNew.h"
#include "tests/support/EngineFixture.h"

namespace {

struct Seen {
    bool down = false, pressing = false, up = false;
    friend bool operator==(const Seen&, const Seen&) = default;
};

// The player's side: reads the Jump record in its own frame update.
class Reader : public engine::Behaviour {
public:
    std::vector<Seen> frames;
    void Update() override {
        const InputData& data = InputManagerQXNew::Ins()->GetInputData(InputKeyBind::Jump);
        frames.push_back({data.IsPressDown, data.IsPressing, data.IsPressUp});
    }
};

class InputButtonTest : public engine::testing::EngineWith<engine::Input> {
protected:
    InputButtonTest() {
        // Made before the manager and the button: the execution orders decide who runs first.
        reader = &engine::GameObject::Create("Player")->AddComponent<Reader>();
        engine::GameObject::Create("Input")->AddComponent<InputManagerQXNew>();
        button = &engine::GameObject::Create("JumpButton")->AddComponent<InputButtonQXNew>();
        button->ID = std::string(InputKeyBind::Jump);
    }

    Reader* reader = nullptr;
    InputButtonQXNew* button = nullptr;
};

TEST_F(InputButtonTest, AHeldButtonIsPressingEveryFrameAndDownOnlyInTheFrameOfThePress) {
    engine::PointerEventData pointer;
    pointer.pointerId = 0;
    Step();
    button->OnPointerDown(pointer);
    Step(3);
    button->OnPointerUp(pointer);
    Step(2);
    const std::vector<Seen> expected = {
        {false, false, false},                                               // before the press
        {true, true, false},   {false, true, false},  {false, true, false},  // held
        {false, false, true},  {false, false, false},                        // released
    };
    EXPECT_EQ(reader->frames, expected);
}

TEST_F(InputButtonTest, ItsHeldStateIsWrittenOverWhateverTheRecordHeld) {
    // A stale flag from outside the frame's writers does not survive the button's write.
    InputManagerQXNew::Ins()->GetInputData(InputKeyBind::Jump).IsPressing = true;
    Step();
    EXPECT_FALSE(reader->frames.back().pressing);
}

}  // namespace
