#pragma once
// Moves main between two local poses over timeOpen seconds of game time: position (a jump
// on Open when doJump), rotation and scale together; only the position reports. A new
// Open, Close or SetState stops a move where it is, and the stopped move never reports.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "game/core/Toggler/RunningTweens.h"
#include "game/core/Toggler/TogglerNew.h"
#include "game/core/Toggler/TransformConfigs.h"

class TransformTogglerNew : public TogglerNew {
public:
    engine::Ref<engine::Transform> main;
    float timeOpen = 0;         // seconds; the position's speed in units a second when setSpeedBase
    bool setSpeedBase = false;  // for the position only
    bool doJump = false;
    float jumpForce = 0;               // arc height, units
    engine::AnimationCurve jumpCurve;  // the jump's ease
    engine::Ease ease = engine::Ease::Linear;
    TransformConfigs closeConfig;
    TransformConfigs openConfig;

    // Pastes the pose onto this toggler's own transform.
    void SetState(bool isOpen) override;
    void Open(std::function<void()> finish) override;
    // Always a straight move.
    void Close(std::function<void()> finish) override;

    void SetConfig(const TransformConfigs& config);
    void DoMove(engine::Vector3 position, std::function<void()> finish);
    void DoJump(engine::Vector3 position, std::function<void()> finish);

    void OnDestroy() override;

    void Fields(engine::FieldVisitor& v) {
        TogglerNew::Fields(v);
        v.Field("main", main);
        v.Field("timeOpen", timeOpen);
        v.Field("setSpeedBase", setSpeedBase);
        v.Field("doJump", doJump);
        v.Field("jumpForce", jumpForce);
        v.Field("jumpCurve", jumpCurve);
        v.Field("ease", ease);
        v.Field("closeConfig", closeConfig);
        v.Field("openConfig", openConfig);
    }

protected:
    std::string_view MissingReference() const override { return main ? "" : "main"; }

private:
    void RotateAndScaleTo(const TransformConfigs& config, const std::string& id);

    RunningTweens running;
};
