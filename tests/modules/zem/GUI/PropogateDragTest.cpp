#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "modules/zem/GUI/PropogateDrag.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

// Notes which events reach it: i(nitialise), b(egin), d(rag), e(nd), s(croll).
class RecordingScroll : public engine::ScrollRect {
public:
    void OnInitializePotentialDrag(engine::PointerEventData&) override { calls += 'i'; }
    void OnBeginDrag(engine::PointerEventData&) override { calls += 'b'; }
    void OnDrag(engine::PointerEventData&) override { calls += 'd'; }
    void OnEndDrag(engine::PointerEventData&) override { calls += 'e'; }
    void OnScroll(engine::PointerEventData&) override { calls += 's'; }
    std::string calls;
};

class PropogateDragTest : public engine::testing::EngineFixture {};

TEST_F(PropogateDragTest, EachDragGoesWhollyToTheViewOfItsFirstDirection) {
    engine::GameObject* go = engine::GameObject::Create("Pages");
    auto& propagate = go->AddComponent<PropogateDrag>();
    auto& across = engine::GameObject::Create("Across")->AddComponent<RecordingScroll>();
    auto& down = engine::GameObject::Create("Down")->AddComponent<RecordingScroll>();
    propagate.SetHorizontalScroll(&across);
    propagate.SetVerticalScroll(&down);

    struct Case {
        engine::Vector2 begin;  // the first movement of the drag
        const char* across;     // what each view heard of the press, the drag and a wheel step
        const char* down;
    };
    // A press reaches the view of the drag before it; only the vertical one takes it (as a scroll).
    const Case cases[] = {
        {{5, 1}, "bdes", "is"},
        {{-5, -1}, "ibdes", ""},
        {{1, 5}, "i", "bdes"},
        {{3, 3}, "", "isbdes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.begin.x) + "," + std::to_string(c.begin.y));
        across.calls.clear();
        down.calls.clear();
        engine::PointerEventData press;
        propagate.OnInitializePotentialDrag(press);
        propagate.OnPointerDown(press);
        engine::PointerEventData drag;
        drag.delta = c.begin;
        propagate.OnBeginDrag(drag);
        drag.delta = {-c.begin.y, c.begin.x};  // later movement does not change the view
        propagate.OnDrag(drag);
        propagate.OnEndDrag(drag);
        propagate.OnScroll(drag);
        EXPECT_EQ(across.calls, c.across);
        EXPECT_EQ(down.calls, c.down);
    }
}

}  // namespace
}  // namespace ZemExtension
