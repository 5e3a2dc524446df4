/*
 * isPaused pairs each Pause with one UnPause, so repeated opens or closes do not shift the shared
 * count.
 */
#include "modules/zem/GUI/BasePauseGUI.h"

#include "modules/zem/Extensions/ZemEManager.h"

namespace ZemExtension {

void BasePauseGUI::Open() {
    BasePopupGUI::Open();
    if (!isPaused) {
        isPaused = true;
        ZemEManager::Ins()->Pause();
    }
}

void BasePauseGUI::Close() {
    BasePopupGUI::Close();
    if (isPaused) {
        isPaused = false;
        ZemEManager::Ins()->UnPause();
    }
}

}  // namespace ZemExtension
