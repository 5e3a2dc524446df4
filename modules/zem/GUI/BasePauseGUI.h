#pragma once
// A popup that holds one pause of the game while it is open; the game resumes as soon as
// its hide animation starts.
#include "modules/zem/GUI/BasePopupGUI.h"

namespace ZemExtension {

class BasePauseGUI : public BasePopupGUI {
public:
    void Open() override;
    void Close() override;
    bool IsPaused() const { return isPaused; }

private:
    bool isPaused = false;
};

}  // namespace ZemExtension
