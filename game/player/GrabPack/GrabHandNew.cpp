/*
 * Moves the hand out with a tween and back with a routine, and times the charge in a second
 * routine. The arm calls MoveTo, later ReturnBack, whose finish reports the docking. While
 * followingTarget is set, LateUpdate overwrites the pose, until UnFollow. Connect and Disconnect
 * take the line from its pool and give it back.
 */
#include "game/player/GrabPack/GrabHandNew.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "modules/zem/Pool/PoolObjects.h"

// One event shared by all hands; a listener gets the seconds but not which hand was charged.
engine::Event<float>& GrabHandNew::OnStartElectric() {
    static engine::Event<float> event;
    return event;
}

engine::Event<>& GrabHandNew::OnOffElectric() {
    static engine::Event<> event;
    return event;
}

void GrabHandNew::Awake() {
    animator_ = GetComponentInChildren<GrabHandAnimatorNew>(true);
    SetElectricVisual(false);
}

void GrabHandNew::Update() {
    if (electricToggler && engine::Input::GetKeyDown(engine::KeyCode::Z)) ActiveElectric(DebugElectricTime);
}

void GrabHandNew::LateUpdate() {
    if (const engine::Transform* target = followingTarget.Get()) {
        transform().SetPositionAndRotation(target->Position(), target->Rotation());
    }
}

void GrabHandNew::OnSpawn() {
    RecyclableObject::OnSpawn();
    // Cleared directly rather than through OffElectric, so a spawn raises no OnOffElectric.
    electricActivated_ = false;
    SetElectricVisual(false);
}

void GrabHandNew::OnRecycled() {
    // Taken off mid-shot: the flight must not carry a pooled hand on, nor call its arm back.
    moveTween_.Kill();
    UnFollow();
    // Only a running charge is ended here, so an uncharged hand raises no event when recycled.
    if (electricActivated_) OffElectric();
}

void GrabHandNew::Connect(engine::Transform& root, engine::Transform& anchor) {
    const auto* prefab =
        connectLinePrefab ? connectLinePrefab->Root().GetComponent<FollowLineNew>() : nullptr;
    if (prefab) {
        FollowLineNew* line = ZemExtension::PoolObjects::Ins()->Spawn(*prefab, &root);
        line->Connect(transform(), anchor);
        connectedLine = line;
    } else {
        engine::Log::Error(DebugName() + ": field \"connectLinePrefab\": not a connection line");
    }
    if (ZemExtension::SpringAnimation* spring = equipAnimation.Get()) spring->Play(nullptr);
}

void GrabHandNew::Disconnect() {
    if (FollowLineNew* line = connectedLine.Get()) line->Recycle();
    connectedLine.Reset();
}

void GrabHandNew::MoveTo(engine::Vector3 position, std::function<void()> finish) {
    // Speed based, so the time follows from the distance: at 30 units per second, 15 units take
    // half a second.
    moveTween_ = engine::Tweens::Move(transform(), position, moveSpeed)
                     .SetSpeedBased()
                     .SetEase(engine::Ease::InOutSine)
                     .OnComplete(std::move(finish));
}

void GrabHandNew::ReturnBack(engine::Transform& target, std::function<void()> finish) {
    StopRoutine(returning_);
    returning_ = StartRoutine(IEReturnBack(target, std::move(finish)));
}

engine::Routine GrabHandNew::IEReturnBack(engine::Ref<engine::Transform> target,
                                          std::function<void()> finish) {
    // A carrying hand keeps its grip on the way back.
    if (GrabHandAnimatorNew* hand = animator_.Get(); hand && !IsCarrying()) {
        hand->SwitchState(HandAnimationState::Returning);
    }
    for (;;) {
        co_await engine::WaitForEndOfFrame{};
        const engine::Transform* slot = target.Get();
        // With the slot gone there is nowhere to dock: the routine ends and finish is not called.
        if (!slot) co_return;
        if (engine::Vec3::Distance(transform().Position(), slot->Position()) <= ReturnedDistance) break;
        // A share of the remaining way, so the hand slows as it nears and needs ReturnedDistance
        // to end the loop. At 60 frames per second the step is 10/60, taking 12 units down to 10.
        // The clamp stops frames longer than 0.1 s from overshooting.
        const float step = std::clamp(moveBackSpeed * engine::Time::DeltaTime(), 0.0f, 1.0f);
        transform().SetPosition(engine::Vec3::Lerp(transform().Position(), slot->Position(), step));
        transform().SetRotation(engine::Quat::Lerp(transform().Rotation(), slot->Rotation(), step));
    }
    if (GrabHandAnimatorNew* hand = animator_.Get(); hand && !IsCarrying()) hand->Back();
    transform().SetParent(target.Get(), false);
    transform().SetLocalPosition(engine::Vec3::zero);
    transform().SetLocalRotation(engine::Quat::identity);
    if (finish) finish();
}

void GrabHandNew::ActiveElectric(float time) {
    // The old timer must go first, or it would end the new charge early. No OnOffElectric is
    // raised for it: a 5 s charge renewed after 3 s ends once, at 8 s.
    StopRoutine(electricTimer_);
    electricTimer_ = StartRoutine(IEElectric(time));
}

engine::Routine GrabHandNew::IEElectric(float time) {
    OnStartElectric().Raise(time);
    electricActivated_ = true;
    SetElectricVisual(true);
    co_await engine::WaitForSeconds{time};
    OffElectric();
}

void GrabHandNew::OffElectric() {
    SetElectricVisual(false);
    // Cleared before the event, so listeners that ask ElectricActivated already see the hand
    // uncharged.
    electricActivated_ = false;
    StopRoutine(electricTimer_);
    OnOffElectric().Raise();
}

void GrabHandNew::SetElectricVisual(bool on) {
    if (TogglerGroupNew* group = electricToggler.Get()) group->SetState(on);
}
