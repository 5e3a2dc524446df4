/*
 * Counts timeRemaining down frame by frame and calls onFinish on the frame it runs out. After that
 * Update returns at once until a new time is set.
 */
#include "game/core/GamePlay/PotionNew.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Time.h"

void PotionNew::SetUp(std::shared_ptr<engine::Sprite> icon, float durationInSeconds,
                      std::function<void()> onFinishCallback) {
    image->SetSprite(std::move(icon));
    onFinish = std::move(onFinishCallback);
    timeRemaining = durationInSeconds;
}

std::shared_ptr<engine::Sprite> PotionNew::Icon() const {
    return image->GetSprite();
}

void PotionNew::Update() {
    if (timeRemaining <= 0) return;
    timeRemaining -= engine::Time::DeltaTime();
    // Rounded up, so 2.3 s left reads 3s and 0.4 s still reads 1s.
    timeText->SetText(engine::ToText(static_cast<int>(std::ceil(timeRemaining))) + "s");
    if (timeRemaining <= 0) {
        // Zeroed before the callback, so a new time that onFinish gives through SetTimeRemaining
        // is kept.
        timeRemaining = 0;
        if (onFinish) onFinish();
    }
}
