/*
 * Checks that an egg's price text gives matching values in both number forms, and a warning when
 * it cannot be read.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/Datas/ListPetDataQXNew.h"

namespace {

TEST(PetDataTest, AnEggsPriceReadsAsABigNumberAndAsADouble) {
    struct Case {
        const char* price;
        BigMoneyNew big;
        double plain;
        bool warns;
    };
    // "1.5K" is 1.5 one step of a thousand up, so 1500 as a double. Text that is no number gives
    // zero in both forms.
    const Case cases[] = {
        {"1.5K", BigMoneyNew(1.5, 1), 1500, false},
        {"250", BigMoneyNew(250, 0), 250, false},
        {"cheap", BigMoneyNew(), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        ListPetDataQXNew egg;
        egg.ID = "forest_egg";
        egg.priceString = c.price;
        engine::LogCapture log;
        EXPECT_EQ(egg.priceBigMoney(), c.big);
        EXPECT_DOUBLE_EQ(egg.priceDouble(), c.plain);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "'forest_egg' field 'priceString'"), c.warns);
    }
}

}  // namespace
