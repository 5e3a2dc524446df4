#pragma once
// A pausing offer paid with a rewarded video: accepting plays the video under the offer's
// placement and, when it was watched, runs the offer's action and closes. A video that was not
// watched leaves the offer open.
#include <functional>
#include <string>

#include "modules/zem/GUI/BasePauseGUI.h"

class RewardedOfferGUI : public ZemExtension::BasePauseGUI {
public:
    std::string placement;

    // An empty action only closes on success.
    void SetOffer(std::string offerPlacement, std::function<void()> onSuccess);
    void Accept();

    void Fields(engine::FieldVisitor& v) {
        BasePauseGUI::Fields(v);
        v.Field("placement", placement);
    }

private:
    std::function<void()> success;
};
