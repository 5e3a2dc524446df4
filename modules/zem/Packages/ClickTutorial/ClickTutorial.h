#pragma once
// A pooled full-screen overlay with a hole over one button: the player must press that
// button, and the tutorial then reports its finish once.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "modules/zem/Pool/RecyclableObject.h"

namespace ZemExtension {

class ClickTutorial : public RecyclableObject {
public:
    engine::Ref<engine::RectTransform> root;
    engine::Ref<engine::RectTransform> mask;
    engine::Ref<engine::Animator> handAnim;

    // Lets the framework manager show this overlay from "Prefabs/ClickTutorial".
    static void RegisterOverlay();

    // An inactive button finishes at once without showing anything.
    void Show(engine::Button& button, std::function<void()> finish);
    void FinishTutorial();
    void OnDisable() override;

    void Fields(engine::FieldVisitor& v) {
        RecyclableObject::Fields(v);
        v.Field("root", root);
        v.Field("mask", mask);
        v.Field("handAnim", handAnim);
    }

private:
    std::function<void()> onFinish;
    engine::Ref<engine::Button> currentButton;
    engine::EventToken clickToken;
    bool showing = false;
};

}  // namespace ZemExtension
