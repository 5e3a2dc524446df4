#pragma once
// A fill bar that runs from empty to full over a given time of game time, for timed waits.
// Each Fill starts its own tween: a second one while the first runs plays beside it.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class ProgressBarQXNew : public engine::Behaviour {
public:
    engine::Ref<engine::Image> bar;  // a filled image

    void ResetFill();
    // Empty at once, then full after time seconds; then finish (may be empty).
    void Fill(float time, std::function<void()> finish);
    // The same, for a routine to wait on: co_await progressBar.Fill(time).
    engine::Routine Fill(float time);

    void Fields(engine::FieldVisitor& v) { v.Field("bar", bar); }

private:
    engine::Tween StartFill(float time);
};
