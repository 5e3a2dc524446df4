#pragma once
// Keeps the HUD's action buttons and the normal button set shown, and the fly set hidden,
// once play runs.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/player/Input/GameObjectActivatorNew.h"

class ActionGroupUINew : public engine::Behaviour {
public:
    std::vector<engine::Ref<GameObjectActivatorNew>> actionButton;
    engine::Ref<GameObjectActivatorNew> leftHandButton;  // authored references; not switched here
    engine::Ref<GameObjectActivatorNew> rightHandButton;
    engine::Ref<engine::GameObject> flyGroup;
    engine::Ref<engine::GameObject> normalGroup;

    void ToggleFly(bool isFly);
    void Start() override;
    void Update() override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("actionButton", actionButton);
        v.Field("leftHandButton", leftHandButton);
        v.Field("rightHandButton", rightHandButton);
        v.Field("flyGroup", flyGroup);
        v.Field("normalGroup", normalGroup);
    }

private:
    void ActivateActions(bool isActive);
};
