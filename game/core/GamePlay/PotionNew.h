/*
 * Holds the state of one countdown: SetUp supplies icon, duration and callback, and Update runs
 * for as long as time is left. The image and text must be assigned beforehand, as they are used
 * without a test.
 */
#pragma once
// The HUD icon of a running reward, counting its time down on game time.
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PotionNew : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> timeText;
    float timeRemaining = 0;  // seconds
    // Called when the time runs out; may be empty.
    std::function<void()> onFinish;

    void SetUp(std::shared_ptr<engine::Sprite> icon, float durationInSeconds,
               std::function<void()> onFinishCallback);
    // Replaces the time left and does not add to it: 12 s left and 30 given makes 30. Icon and
    // callback stay.
    void SetTimeRemaining(float newTime) { timeRemaining = newTime; }
    std::shared_ptr<engine::Sprite> Icon() const;

    void Update() override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("image", image);
        v.Field("timeText", timeText);
    }
};
