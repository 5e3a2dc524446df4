#pragma once
// An on-screen button of one action: writes its held state into the input manager's record
// before the key bindings add theirs, and marks the press and the release.
#include <string>

#include "engine/core/FieldVisitor.h"
#include "game/player/Input/InputManagerQXNew.h"
#include "modules/zem/GUI/Widgets/ButtonScale.h"

class InputButtonQXNew : public ZemExtension::ButtonScale {
public:
    std::string ID;  // one of the InputKeyBind names

    int ExecutionOrder() const override { return InputManagerQXNew::kButtonOrder; }
    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Fields(engine::FieldVisitor& v) {
        ButtonScale::Fields(v);
        v.Field("ID", ID);
    }
};
