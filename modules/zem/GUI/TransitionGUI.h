#pragma once
// A full-screen curtain that fades in, holds and fades out on real time, with a callback at
// each stage.
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "modules/zem/Extensions/Singleton.h"
#include "modules/zem/GUI/TransitionSettings.h"

namespace ZemExtension {

class TransitionGUI : public Singleton<TransitionGUI> {
public:
    float timeOpen = 0.3f;   // seconds
    float timeWait = 0.5f;   // seconds
    float timeClose = 0.3f;  // seconds
    engine::Ref<engine::Image> curtain;

    void Start() override;
    // Restarts a running transition; set the callbacks on the answer in the same frame.
    TransitionSettings& ShowTransition();
    bool IsShowing() const { return isShowing; }

    void Fields(engine::FieldVisitor& v) {
        v.Field("timeOpen", timeOpen);
        v.Field("timeWait", timeWait);
        v.Field("timeClose", timeClose);
        v.Field("curtain", curtain);
    }

private:
    engine::Routine Transition();
    engine::Tween Fade(float alpha, float seconds);

    TransitionSettings settings;
    engine::RoutineHandle running;
    engine::Tween fade;
    bool isShowing = false;
};

}  // namespace ZemExtension
