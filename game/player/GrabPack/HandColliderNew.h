#pragma once
// Base of what a fired grab hand can act on. The arm accepts it (with CanInteract), lets it
// steer the landing (Prepare), then Interact runs the target's routine with its sounds and
// waits and tells the arm when the hand may go back. A finishSoon target lets the hand go
// after timeFinishSoon and still ends at the end of its routine, so OnFinishInteraction
// runs twice: at the release and at the end.
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/Datas/GrabHandDataQXNew.h"
#include "game/core/Datas/ItemDataQXNew.h"
#include "game/player/GrabPack/HandAnimationState.h"

class GrabArmNew;

class HandColliderNew : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> actionPoint;  // where the hand lands or sticks
    HandAnimationState InteractState = HandAnimationState::Punch;
    bool needFollowPointPosition = false;            // fly to actionPoint instead of the hit point
    bool needFollowPointRotation = false;            // take actionPoint's rotation
    bool stickHand = false;                          // follow actionPoint while the interaction runs
    bool finishSoon = false;                         // let the hand go after timeFinishSoon
    float timeWaitFinish = 0;                        // seconds after the target's routine
    float timeFinishSoon = 0;                        // seconds after the start
    std::shared_ptr<GrabHandDataQXNew> requireHand;  // empty: any hand
    std::shared_ptr<ItemDataQXNew> requireItem;      // empty: any; cleared from the hand at the end
    std::shared_ptr<engine::AudioClip> startInteractSound;
    std::shared_ptr<engine::AudioClip> finishInteractSound;

    bool Interactable = true;

    virtual bool CanInteract(GrabArmNew& arm) = 0;
    // The target's own reaction; the hit is the shot's, as the arm found it.
    virtual engine::Routine IEOnInteract(GrabArmNew& arm, engine::RaycastHit hit) = 0;
    // Before the hand flies; a target may move or choose actionPoint here.
    virtual void Prepare(GrabArmNew& /*arm*/, const engine::RaycastHit& /*hit*/) {}
    virtual void OnFinishInteraction(GrabArmNew& arm);

    // finish sends the hand back.
    void Interact(GrabArmNew& arm, engine::RaycastHit hit, std::function<void()> finish);

    void Fields(engine::FieldVisitor& v) {
        v.Field("actionPoint", actionPoint);
        v.Field("InteractState", InteractState);
        v.Field("needFollowPointPosition", needFollowPointPosition);
        v.Field("needFollowPointRotation", needFollowPointRotation);
        v.Field("stickHand", stickHand);
        v.Field("finishSoon", finishSoon);
        v.Field("timeWaitFinish", timeWaitFinish);
        v.Field("timeFinishSoon", timeFinishSoon);
        v.Field("requireHand", requireHand);
        v.Field("requireItem", requireItem);
        v.Field("startInteractSound", startInteractSound);
        v.Field("finishInteractSound", finishInteractSound);
    }

protected:
    static void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);

private:
    engine::Routine IEInteract(engine::Ref<GrabArmNew> arm, engine::RaycastHit hit,
                               std::function<void()> finish);
    engine::Routine IEFinishSoon(engine::Ref<GrabArmNew> arm, std::function<void()> finish);
};
