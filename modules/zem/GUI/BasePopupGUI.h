#pragma once
// A screen with close buttons and a count of open popups.
#include <vector>

#include "engine/ui/Button.h"
#include "modules/zem/GUI/BaseGUI.h"

namespace ZemExtension {

class BasePopupGUI : public BaseGUI {
public:
    std::vector<engine::Ref<engine::Button>> closeButtons;

    // Rises on every open and falls at the end of every close, so closing a popup that
    // was never opened takes it below 0; nothing relies on it staying at 0 or more.
    inline static int OpeningCount = 0;
    static bool HasOpeningPopup() { return OpeningCount > 0; }

    void SetUp() override;
    void Open() override;
    void OnClosed() override;

    void Fields(engine::FieldVisitor& v) { v.Field("closeButtons", closeButtons); }
};

}  // namespace ZemExtension
