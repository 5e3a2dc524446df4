/*
 * The fill is clamped but the text prints both amounts as they are, so a current amount above the
 * maximum remains visible.
 */
#include "game/core/GamePlay/HealthBarNew.h"

#include <algorithm>

void HealthBarNew::UpdateFill(const BigMoneyNew& current, const BigMoneyNew& max) {
    if (engine::Image* fill = fillImage.Get())
        fill->SetFillAmount(std::clamp(static_cast<float>(current.DividePercent(max)), 0.0f, 1.0f));
    engine::Text* text = healthText ? healthText.Get() : healthTextP.Get();
    if (text) text->SetText(current.ToString() + " / " + max.ToString());
}
