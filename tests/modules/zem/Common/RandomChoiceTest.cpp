/*
 * Tests three ways of choosing at random: a biased coin, a weighted pick and a bag that empties
 * before it refills. The first two are judged by frequencies over many draws from a fixed seed,
 * the bag by the exact set of elements in each pass.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "modules/zem/Common/RandomExtension.h"
#include "modules/zem/Common/UniquePopList.h"
#include "modules/zem/Common/WeightRandomer.h"

namespace ZemExtension {
namespace {

TEST(RandomChoiceTest, BiasedCoinClampsItsRatio) {
    engine::Random::InitState(3);
    int zero = 0, one = 0, two = 0;
    for (int i = 0; i < 20000; ++i) {
        zero += RandomExtension::Bool(0);
        one += RandomExtension::Bool(1);
        two += RandomExtension::Bool(2);
    }
    // A ratio of 2 must behave like 1. The margin of 10 in 20000 leaves room for rare draws at the
    // edge of the range.
    EXPECT_LE(zero, 10);
    EXPECT_GE(one, 19990);
    EXPECT_GE(two, 19990);
}

TEST(RandomChoiceTest, WeightsSetTheOdds) {
    struct Case {
        std::vector<int> weights;
        std::vector<double> shares;
    };
    // A share is the weight over the sum, so {3, 1} gives 3/4 and 1/4. When no weight is positive,
    // all items become equally likely.
    const Case cases[] = {
        {{1, 1}, {0.5, 0.5}},
        {{3, 1}, {0.75, 0.25}},
        {{0, 5}, {0, 1}},
        {{0, 0, -2}, {1 / 3.0, 1 / 3.0, 1 / 3.0}},
    };
    engine::Random::InitState(11);
    for (const Case& c : cases) {
        WeightRandomer<int> randomer;
        for (size_t i = 0; i < c.weights.size(); ++i)
            randomer.AddItem(static_cast<int>(i) + 1, c.weights[i]);
        std::map<int, int> picks;
        const int draws = 8000;
        for (int i = 0; i < draws; ++i)
            ++picks[randomer.GetRandomItem()];
        // Indexing the map creates a zero count for an item that was not drawn, so a weight of 0
        // reads as share 0. With 8000 draws the standard deviation is at most about 0.006, well
        // inside the tolerance of 0.03.
        for (size_t i = 0; i < c.shares.size(); ++i)
            EXPECT_NEAR(picks[static_cast<int>(i) + 1] / double(draws), c.shares[i], 0.03);
    }
    EXPECT_EQ(WeightRandomer<std::string>().GetRandomItem(), "");
}

TEST(RandomChoiceTest, ShuffleBagHandsOutEachElementOncePerPass) {
    std::vector<int> source{1, 2, 3};
    UniquePopList<int> bag(source);
    for (int pass = 0; pass < 3; ++pass) {
        std::multiset<int> seen;
        for (int i = 0; i < 3; ++i)
            seen.insert(bag.Pop());
        EXPECT_EQ(seen, (std::multiset<int>{1, 2, 3}));
    }
    // Starts a fourth pass, so the bag has copied the source before 4 is added. The two pops that
    // finish this pass must come from 1, 2 and 3.
    bag.Pop();
    source.push_back(4);
    std::set<int> rest{bag.Pop(), bag.Pop()};
    EXPECT_EQ(rest.count(4), 0u) << "the running pass works on its copy";
    const std::vector<int> other{9};
    bag.SetSource(other);
    EXPECT_EQ(bag.Pop(), 9);
    const std::vector<int> none;
    UniquePopList<int> empty(none);
    EXPECT_EQ(empty.Pop(), 0);
    EXPECT_EQ(empty.Pop(), 0);
}

}  // namespace
}  // namespace ZemExtension
