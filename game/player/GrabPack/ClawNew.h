#pragma once
// Level machinery: the claw's body opens, then its hooks, then it takes the picked object
// into its slot and the body closes again.
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Toggler/TogglerGroupNew.h"
#include "game/core/Toggler/TogglerNew.h"

class ClawNew : public TogglerNew {
public:
    engine::Ref<TogglerGroupNew> hookToggler;
    engine::Ref<TogglerNew> body;
    engine::Ref<engine::Transform> pickObject;
    engine::Ref<engine::Transform> pickSlot;

    // Body and hooks closed, whatever isOpen asks.
    void SetState(bool isOpen) override;
    void Open(std::function<void()> finish) override;
    // Moves nothing; reports at once.
    void Close(std::function<void()> finish) override { Report(finish); }

    void Fields(engine::FieldVisitor& v) {
        TogglerNew::Fields(v);
        v.Field("hookToggler", hookToggler);
        v.Field("body", body);
        v.Field("pickObject", pickObject);
        v.Field("pickSlot", pickSlot);
    }

protected:
    std::string_view MissingReference() const override;

private:
    void OnHooksOpened(std::function<void()> finish);
};
