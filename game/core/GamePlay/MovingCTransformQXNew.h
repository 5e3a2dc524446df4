#pragma once
// Tweens one object on three independent channels: its position, its graphic child's local
// scale and its rotation, in game time. A new request on a channel kills the tween running
// there, whose finish then never runs. Arriving moves end with a short punch of the graphic.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Toggler/RunningTweens.h"

class MovingCTransformQXNew : public engine::Behaviour {
public:
    static constexpr float timeScaleUp = 0.5f;  // seconds of ScaleUp

    engine::Ref<engine::Transform> graphic;  // the visual child that is punched and scaled

    engine::Transform* Graphic() const { return graphic.Get(); }

    // Positions in units, times in seconds; finish may be empty. Each move runs finish, then
    // the punch, once it arrives.
    void LocalMove(engine::Vector3 target, float time, std::function<void()> finish = {});
    void WorldMove(engine::Vector3 target, float time, std::function<void()> finish = {});
    // force: arc height in units.
    void LocalJump(engine::Vector3 target, float time, float force, std::function<void()> finish = {});
    // A world arc with the graphic swelling to 1.2 and back on the way; no punch at the end.
    void Jump(engine::Vector3 target, float time, float force, std::function<void()> finish = {});
    // Euler angles in degrees, the shortest way.
    void LocalRotate(engine::Vector3 angles, float time);
    void WorldRotate(engine::Vector3 angles, float time);
    void Scale(float scale, float time, std::function<void()> finish = {});
    // From nothing to full size over timeScaleUp.
    void ScaleUp();
    // The punch: 1.2 over 0.1 s, back to 1 over 0.2 s.
    void ImpressScale();
    // At once; a running scale tween goes on.
    void ResetGraphicScale();
    void SetPosition(engine::Vector3 position);
    void SetLocalPosition(engine::Vector3 position);

    void OnDestroy() override;

    void Fields(engine::FieldVisitor& v) { v.Field("graphic", graphic); }

private:
    // Runs finish, then the punch.
    std::function<void()> ThenPunch(std::function<void()> finish);

    RunningTweens movingTween;
    RunningTweens scaleTween;
    RunningTweens rotateTween;
};
