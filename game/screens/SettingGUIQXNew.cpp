/*
 * Pairs one pause on opening with one release on closing, the release coming after the
 * interstitial step and the base close.
 */
#include "game/screens/SettingGUIQXNew.h"

#include "game/screens/CloseAfterInter.h"
#include "modules/zem/Extensions/ZemEManager.h"

void SettingGUIQXNew::Open() {
    BasePopupGUI::Open();
    ZemExtension::ZemEManager::Ins()->Pause();
}

void SettingGUIQXNew::Close() {
    CloseAfterInter(*this, ExitPlacement, [](SettingGUIQXNew& self) {
        self.BasePopupGUI::Close();
        ZemExtension::ZemEManager::Ins()->UnPause();
    });
}
