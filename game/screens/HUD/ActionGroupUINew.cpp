/*
 * Switches the action buttons off at start, then sets them and the two button groups to the played
 * state on every frame that finds a gameplay manager.
 */
#include "game/screens/HUD/ActionGroupUINew.h"

#include "game/core/Managers/GameplayManagerQXNew.h"

void ActionGroupUINew::ToggleFly(bool isFly) {
    flyGroup->SetActive(isFly);
    normalGroup->SetActive(!isFly);
}

void ActionGroupUINew::Start() {
    ActivateActions(false);
    ToggleFly(false);
}

void ActionGroupUINew::Update() {
    if (!GameplayManagerQXNew::Ins()) return;
    ActivateActions(true);
    ToggleFly(false);
}

void ActionGroupUINew::ActivateActions(bool isActive) {
    for (const engine::Ref<GameObjectActivatorNew>& button : actionButton)
        button->Activate(isActive);
}
