/*
 * Checks the text and fill of a health bar when some of its image and two text parts are missing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GamePlay/HealthBarNew.h"

namespace {

// Any of the parts may be absent. When both texts are set, the rich one is written and the plain
// one stays empty; without an image the text is still updated.
TEST(HealthBarTest, WritesTheRichTextWhenSetElseThePlainOne) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    struct Case {
        bool fill, rich, plain;
    };
    const Case cases[] = {{true, true, true}, {true, false, true}, {false, true, false}};
    for (const Case& c : cases) {
        engine::GameObject* go = engine::GameObject::Create("Bar");
        HealthBarNew& bar = go->AddComponent<HealthBarNew>();
        if (c.fill) bar.fillImage = go->AddComponent<engine::Image>();
        if (c.rich) bar.healthText = engine::GameObject::Create("Rich")->AddComponent<engine::Text>();
        if (c.plain) bar.healthTextP = engine::GameObject::Create("Plain")->AddComponent<engine::Text>();

        bar.UpdateFill(BigMoneyNew(1.5, 1), BigMoneyNew(2, 1));
        const std::string written = c.rich ? bar.healthText->GetText() : bar.healthTextP->GetText();
        EXPECT_EQ(written, "1.50K / 2K");
        if (c.rich && c.plain) {
            EXPECT_EQ(bar.healthTextP->GetText(), "");
        }
        if (c.fill) {
            EXPECT_FLOAT_EQ(bar.fillImage->FillAmount(), 0.75f);
            // 3K over 2K is 1.5, beyond a full bar, so the image must stop at 1.
            bar.UpdateFill(BigMoneyNew(3, 1), BigMoneyNew(2, 1));
            EXPECT_EQ(bar.fillImage->FillAmount(), 1) << "clamped";
        }
    }
}

}  // namespace
