/*
 * Start hides the bar, then the enter and exit callbacks switch it through Show, which does
 * nothing without a display object.
 */
#include "game/core/GamePlay/DisplayHPNew.h"

void DisplayHPNew::Start() {
    Show(false);
}

void DisplayHPNew::OnPlayerEnter(PlayerQXNew&) {
    Show(true);
}

void DisplayHPNew::OnPlayerExit(PlayerQXNew&) {
    Show(false);
}

void DisplayHPNew::Show(bool visible) {
    if (engine::GameObject* display = healthBarDisplay.Get()) display->SetActive(visible);
}
