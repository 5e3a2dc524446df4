#pragma once
// An on/off control: a click flips it; its check graphic shows while on.
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    void Fields(FieldVisitor& v) {
        Selectable::Fields(v);
        v.Field("isOn", isOn_);
        v.Field("graphic", graphic_);
    }

    Toggle() = default;
    Toggle(const Toggle&) = default;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);  // raises onValueChanged when it changes
    void SetIsOnWithoutNotify(bool on);
    // The check mark, shown (enabled) only while on.
    Graphic* CheckGraphic() const;
    void SetCheckGraphic(Graphic* graphic);

    Event<bool> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    void ShowCheck() const;

    bool isOn_ = true;
    Ref<Graphic> graphic_;
};

}  // namespace engine
