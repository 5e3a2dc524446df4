/*
 * The count drops in OnClosed rather than Close, so a popup still counts while its hide animation
 * plays.
 */
#include "modules/zem/GUI/BasePopupGUI.h"

namespace ZemExtension {

void BasePopupGUI::SetUp() {
    BaseGUI::SetUp();
    for (const auto& button : closeButtons)
        if (button) button->onClick.Subscribe(*this, [this] { Close(); });
}

void BasePopupGUI::Open() {
    BaseGUI::Open();
    ++OpeningCount;
}

void BasePopupGUI::OnClosed() {
    BaseGUI::OnClosed();
    --OpeningCount;
}

}  // namespace ZemExtension
