/*
 * Drives a StateMachine with states that write each callback into their owner's list, so a test
 * can compare the exact order of calls. The tests cover creating and re-entering states, going
 * back, how often the logic step runs, and telling states apart by type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/zem/StateMachine/StateMachine.h"

namespace ZemExtension {
namespace {

struct Bot {
    std::vector<std::string> calls;
};

// Each Tag makes a separate type, which is what the machine tells states apart by; the tag's name
// is the prefix in the recorded calls.
template <class Tag>
class Traced : public BaseState<Bot> {
public:
    void OnCreated() override { Log("OnCreated"); }
    void Enter() override {
        ++entries;
        Log("Enter");
    }
    void HandleLogic() override { Log("HandleLogic"); }
    void FrameUpdate() override { Log("FrameUpdate"); }
    void Exit() override { Log("Exit"); }
    int entries = 0;

private:
    // This also runs from OnCreated, so the machine must set the owner before it makes that call.
    void Log(const char* what) { Owner()->calls.push_back(std::string(Tag::name) + "." + what); }
};

struct AName {
    static constexpr const char* name = "A";
};
struct BName {
    static constexpr const char* name = "B";
};
using StateA = Traced<AName>;
using StateB = Traced<BName>;

namespace other {
class Idle : public BaseState<Bot> {};
}  // namespace other
class Idle : public BaseState<Bot> {};

TEST(StateMachineTest, FirstChangeLeavesThePlaceholderAndCreatesTheStateOnce) {
    Bot bot;
    StateMachine<Bot> machine(&bot, 0);
    BaseState<Bot>* placeholder = machine.CurrentState();
    EXPECT_TRUE(machine.CurrentStateName.empty());
    machine.ChangeState<StateA>();
    EXPECT_EQ(bot.calls, (std::vector<std::string>{"A.OnCreated", "A.Enter"}));
    EXPECT_EQ(machine.PrevState(), placeholder);
    EXPECT_NE(machine.CurrentStateName.find("Traced<"), std::string::npos);

    machine.ChangeState<StateB>();
    machine.ChangeState<StateA>();
    EXPECT_EQ(machine.GetState<StateA>().entries, 2) << "the same object, fields kept";
    EXPECT_EQ(std::count(bot.calls.begin(), bot.calls.end(), "A.OnCreated"), 1);

    bot.calls.clear();
    machine.ChangeState<StateA>();
    // Changing to the state already active still leaves and enters it, and it becomes its own
    // previous state.
    EXPECT_EQ(bot.calls, (std::vector<std::string>{"A.Exit", "A.Enter"}));
    EXPECT_EQ(machine.PrevState(), machine.CurrentState());
}

TEST(StateMachineTest, BackToPrevStateKeepsThePreviousState) {
    Bot bot;
    StateMachine<Bot> machine(&bot, 0);
    machine.ChangeState<StateA>();
    machine.ChangeState<StateB>();
    bot.calls.clear();
    machine.BackToPrevState();
    EXPECT_EQ(bot.calls, (std::vector<std::string>{"B.Exit", "A.Enter"}));
    EXPECT_EQ(machine.CurrentState(), &machine.GetState<StateA>());
    // Going back does not make B the previous state: both pointers now name A, so a second call
    // would not return to B.
    EXPECT_EQ(machine.PrevState(), &machine.GetState<StateA>());
}

TEST(StateMachineTest, LogicRunsOnEveryIntervalPlusOnethFrame) {
    struct Case {
        int interval;
        std::vector<int> logicFrames;  // within frames 1..32
    };
    // An interval of 15 skips 15 frames and runs the logic on the 16th, so on 16 and 32. Zero and
    // negative intervals run it on every frame; their lists are left empty here and filled in
    // below.
    const Case cases[] = {{15, {16, 32}}, {0, {}}, {-3, {}}};
    for (const Case& c : cases) {
        Bot bot;
        StateMachine<Bot> machine(&bot, c.interval);
        machine.ChangeState<StateA>();
        std::vector<int> logic;
        for (int frame = 1; frame <= 32; ++frame) {
            bot.calls.clear();
            machine.FrameUpdate();
            EXPECT_EQ(bot.calls.front(), "A.FrameUpdate");
            // FrameUpdate is recorded on every frame, so a second entry means that HandleLogic ran
            // too.
            if (bot.calls.size() == 2) logic.push_back(frame);
        }
        std::vector<int> expected = c.logicFrames;
        if (c.interval <= 0) {
            for (int frame = 1; frame <= 32; ++frame)
                expected.push_back(frame);
        }
        EXPECT_EQ(logic, expected) << "interval " << c.interval;
    }
}

TEST(StateMachineTest, SameNamedStatesInDifferentNamespacesAreDifferentStates) {
    Bot bot;
    StateMachine<Bot> machine(&bot, 0);
    machine.ChangeState<Idle>();
    const std::string first = machine.CurrentStateName;
    machine.ChangeState<other::Idle>();
    // The two classes are unrelated types, so one pointer is cast to the shared base to make the
    // addresses comparable.
    EXPECT_NE(&machine.GetState<Idle>(), static_cast<BaseState<Bot>*>(&machine.GetState<other::Idle>()));
    EXPECT_NE(machine.CurrentStateName, first);
    EXPECT_NE(machine.CurrentStateName.find("other::Idle"), std::string::npos);
}

}  // namespace
}  // namespace ZemExtension
