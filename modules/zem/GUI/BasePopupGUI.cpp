#include "modules/zem/GUI/BasePopupGUI.h"

#include "engine/data/RemapFieldReferences.h"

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

void BasePopupGUI::RemapReferences(const engine::CloneMap& map) {
    RemapFieldReferences(*this, map);
}

}  // namespace ZemExtension
