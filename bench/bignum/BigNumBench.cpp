// The big number's everyday operations: parsing authored amounts, adding money, comparing
// prices and printing the money text. Each should stay well under 300 ns.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "game/core/GamePlay/BigMoneyNew.h"
#include "game/core/GamePlay/ConvertNumber.h"

namespace {

// A mix of authored texts: suffixed, two-letter suffixes, plain numbers, spaces.
constexpr std::array<std::string_view, 8> kTexts = {"2.5M", "1500", " 12.75K ", "1.5bb",
                                                    "999",  "3.2T", "0.5K",     "42ff"};
const std::array<BigMoneyNew, 8> kAmounts = {BigMoneyNew(2.5, 2), BigMoneyNew(1.5, 1), BigMoneyNew(12.75, 1),
                                             BigMoneyNew(1.5, 8), BigMoneyNew(999, 0), BigMoneyNew(3.2, 4),
                                             BigMoneyNew(500, 0), BigMoneyNew(42, 11)};

void BM_Parse(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MoneyNew::ConvertNumber::ParseToBigMoney(kTexts[i]));
        i = (i + 1) % kTexts.size();
    }
}
BENCHMARK(BM_Parse);

void BM_Add(benchmark::State& state) {
    size_t i = 0;
    BigMoneyNew money(1, 1);
    for (auto _ : state) {
        money.Add(kAmounts[i]);
        benchmark::DoNotOptimize(money);
        i = (i + 1) % kAmounts.size();
    }
}
BENCHMARK(BM_Add);

void BM_Compare(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kAmounts[i] >= kAmounts[(i + 3) % kAmounts.size()]);
        i = (i + 1) % kAmounts.size();
    }
}
BENCHMARK(BM_Compare);

void BM_ToString(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kAmounts[i].ToString());
        i = (i + 1) % kAmounts.size();
    }
}
BENCHMARK(BM_ToString);

}  // namespace
