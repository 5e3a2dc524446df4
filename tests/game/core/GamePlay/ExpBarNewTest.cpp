/*
 * Checks that an experience bar sets its image to current over needed and writes both amounts with
 * a percentage.
 */
#include "game/core/GamePlay/ExpBarNew.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using ExpBarNewTest = engine::testing::EngineFixture;

// The percentage is rounded to two decimals and drops trailing zeros: 2/3 gives 66.67, while
// 91/200 gives 45.5, not 45.50. A needed amount of zero shows 0% and an empty bar.
TEST_F(ExpBarNewTest, ShowsTheFillAndCurrentOverNeededWithAtMostTwoDecimals) {
    struct Case {
        BigMoneyNew current;
        BigMoneyNew max;
        const char* text;
        float fill;
    };
    const Case cases[] = {
        {BigMoneyNew(50), BigMoneyNew(200), "50 / 200 (25%)", 0.25f},
        {BigMoneyNew(91), BigMoneyNew(200), "91 / 200 (45.5%)", 0.455f},
        {BigMoneyNew(1), BigMoneyNew(3), "1 / 3 (33.33%)", 1.0f / 3},
        {BigMoneyNew(2), BigMoneyNew(3), "2 / 3 (66.67%)", 2.0f / 3},
        {BigMoneyNew(1.5, 1), BigMoneyNew(2, 1), "1.50K / 2K (75%)", 0.75f},
        {BigMoneyNew(7), BigMoneyNew(), "7 / 0 (0%)", 0},
    };
    ExpBarNew& bar = engine::GameObject::Create("Bar")->AddComponent<ExpBarNew>();
    bar.UpdateFill(BigMoneyNew(1), BigMoneyNew(2));  // without its parts it draws nothing
    bar.fillImage = &engine::GameObject::Create("Fill")->AddComponent<engine::Image>();
    bar.expText = &engine::GameObject::Create("Text")->AddComponent<engine::Text>();
    // One bar serves all the cases, so each update must replace the text and fill left by the one
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bar.UpdateFill(c.current, c.max);
        EXPECT_EQ(bar.expText->GetText(), c.text);
        EXPECT_FLOAT_EQ(bar.fillImage->FillAmount(), c.fill);
    }
}

}  // namespace
