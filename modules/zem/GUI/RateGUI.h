#pragma once
// The rate window: one pick of one to five stars; a high pick opens the store page. Every
// pick, and a close without one (as 0), is announced on OnRate. The window closes once per
// opening: closing it during a pick's delay drops the pick's store page and close.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "modules/zem/GUI/BasePopupGUI.h"
#include "modules/zem/GUI/RateStar.h"

namespace ZemExtension {

class RateGUI : public BasePopupGUI {
public:
    float timeDelayClose = 0.5f;  // seconds of real time from a pick to the close
    int minStar = 4;
    std::shared_ptr<engine::Sprite> activeSprite;
    std::shared_ptr<engine::Sprite> deactiveSprite;
    std::vector<engine::Ref<RateStar>> stars;
    engine::Ref<engine::Button> closeButton;

    static engine::Event<int>& OnRate();

    void SetUp() override;
    void Open() override;
    void Close() override;
    void OnSelect(int star);
    void OnClickClose();

    void Fields(engine::FieldVisitor& v) {
        BasePopupGUI::Fields(v);
        v.Field("timeDelayClose", timeDelayClose);
        v.Field("minStar", minStar);
        v.Field("activeSprite", activeSprite);
        v.Field("deactiveSprite", deactiveSprite);
        v.Field("stars", stars);
        v.Field("closeButton", closeButton);
    }

private:
    bool rated = false;
    engine::Tween pickedClose;
};

}  // namespace ZemExtension
