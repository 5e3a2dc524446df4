/*
 * One ratio from DividePercent feeds both the fill and the percentage text. It is not clamped
 * here, so a current amount above the maximum prints more than 100%.
 */
#include "game/core/GamePlay/ExpBarNew.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Up to two decimals without trailing zeros, half away from zero: 45.5, 33.33, 100.
std::string TwoDecimalsAtMost(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", std::round(value * 100) / 100);
    std::string result = text;
    // The two printed decimals stop the erasing at the point: "100.00" becomes "100.", then "100".
    result.erase(result.find_last_not_of('0') + 1);
    if (result.back() == '.') result.pop_back();
    return result;
}

}  // namespace

void ExpBarNew::UpdateFill(const BigMoneyNew& current, const BigMoneyNew& max) {
    const double ratio = current.DividePercent(max);
    if (fillImage) fillImage->SetFillAmount(static_cast<float>(ratio));
    if (expText)
        expText->SetText(current.ToString() + " / " + max.ToString() + " (" + TwoDecimalsAtMost(ratio * 100) +
                         "%)");
}
