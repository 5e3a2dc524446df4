#pragma once
// The start-up screen: its bar fills over the time the first app-open ad may take to load,
// plus a second, and finishes early once that step is over; then it waits for the caller's
// condition, asks for the banner and closes.
#include <functional>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "modules/zem/GUI/BaseGUI.h"

namespace Publisher {

class LoadingGUI : public ZemExtension::BaseGUI {
public:
    engine::Ref<engine::Image> loadImage;  // a filled image; required
    float endLoadTime = 1;                 // seconds of the early finish
    bool waitFirebase = false;             // the early finish also waits for the remote values

    void Open() override;
    // The caller's extra condition before closing; chain it after opening.
    LoadingGUI& SetWait(std::function<bool()> predicate);
    bool LoadEnded() const { return loadEnded; }

    void Fields(engine::FieldVisitor& v) {
        v.Field("loadImage", loadImage);
        v.Field("endLoadTime", endLoadTime);
        v.Field("waitFirebase", waitFirebase);
    }

private:
    // Fills from the current amount to amount over seconds of real time, replacing the running fill.
    void Load(float seconds, float amount, std::function<void()> finish);
    void EndLoad();
    bool CanFinishEarly() const;
    engine::Routine WatchEarlyFinish();
    engine::Routine EndRoutine();

    engine::Tween loadTween;
    std::function<bool()> Wait;
    bool needWait = false;
    bool loadEnded = false;
};

}  // namespace Publisher
