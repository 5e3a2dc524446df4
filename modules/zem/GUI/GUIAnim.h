#pragma once
// A screen's show/hide driver: plays every collected graphic animation together and reports
// once, when the last has finished. A newer play drops the reports of the older one.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "modules/zem/GUI/BaseGraphicAnim.h"

namespace ZemExtension {

class GUIAnim : public engine::Behaviour {
public:
    bool animatingInteractable = true;  // the group's interactable flag while a play runs
    bool skipOpenAnim = false;
    bool skipCloseAnim = false;

    // Collects the animations on this object and its active children, once.
    void Awake() override;

    // finish (may be empty) runs once all have reported; at once when nothing animates.
    void PlayAnim(GraphicState state, std::function<void()> finish);
    bool NeedPlayAnim(GraphicState state) const;

    engine::CanvasGroup* group() const { return group_.Get(); }
    void SetGroup(engine::CanvasGroup* value) { group_ = value; }
    const std::vector<engine::Ref<BaseGraphicAnim>>& Anims() const { return anims; }

    void Fields(engine::FieldVisitor& v) {
        v.Field("animatingInteractable", animatingInteractable);
        v.Field("skipOpenAnim", skipOpenAnim);
        v.Field("skipCloseAnim", skipCloseAnim);
    }

private:
    std::vector<engine::Ref<BaseGraphicAnim>> anims;
    engine::Ref<engine::CanvasGroup> group_;
};

}  // namespace ZemExtension
