#pragma once
// A pooled grab hand: flies out on a tween, comes back to its slot after each frame, can stick
// to a target, and carries an electric charge on game time that the HUD's timer hears about.
// A hand always leaves the pool uncharged, and a charge cut short by a recycle still ends
// with OnOffElectric.
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"
#include "engine/tween/Tween.h"
#include "game/core/Datas/GrabHandDataQXNew.h"
#include "game/core/Toggler/TogglerGroupNew.h"
#include "game/player/GrabPack/FollowLineNew.h"
#include "game/player/GrabPack/GrabHandAnimatorNew.h"
#include "game/player/Item/ItemHolderQXNew.h"
#include "modules/zem/Animations/SpringAnimation.h"
#include "modules/zem/Pool/RecyclableObject.h"

class GrabHandNew : public ZemExtension::RecyclableObject {
public:
    static constexpr float ReturnedDistance = 1.0f;  // closer than this the hand docks
    static constexpr float DebugElectricTime = 5;    // seconds, debug key Z

    std::shared_ptr<GrabHandDataQXNew> Data;
    float moveSpeed = 30;                                 // units per second
    float moveBackSpeed = 10;                             // fraction of the way back per second
    engine::Ref<ItemHolderQXNew> holder;                  // what the hand carries
    std::shared_ptr<engine::Template> connectLinePrefab;  // a FollowLineNew
    engine::Ref<ZemExtension::SpringAnimation> equipAnimation;
    bool isElectric = false;
    engine::Ref<TogglerGroupNew> electricToggler;  // may be empty

    engine::Ref<FollowLineNew> connectedLine;
    engine::Ref<engine::Transform> followingTarget;

    static engine::Event<float>& OnStartElectric();  // seconds of the charge
    static engine::Event<>& OnOffElectric();

    bool ElectricActivated() const { return electricActivated_; }
    GrabHandAnimatorNew* Animator() const { return animator_.Get(); }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnSpawn() override;
    void OnRecycled() override;

    // A line from the prefab under root, from this hand to anchor; the spring plays.
    void Connect(engine::Transform& root, engine::Transform& anchor);
    void Disconnect();
    void MoveTo(engine::Vector3 position, std::function<void()> finish);
    // Back to target after each frame, then docked under it; finish once docked.
    void ReturnBack(engine::Transform& target, std::function<void()> finish);
    void Follow(engine::Transform& target) { followingTarget = target; }
    void UnFollow() { followingTarget.Reset(); }
    // A new charge replaces a running one, restarting its time.
    void ActiveElectric(float time);
    void OffElectric();

    void Fields(engine::FieldVisitor& v) {
        RecyclableObject::Fields(v);
        v.Field("Data", Data);
        v.Field("moveSpeed", moveSpeed);
        v.Field("moveBackSpeed", moveBackSpeed);
        v.Field("holder", holder);
        v.Field("connectLinePrefab", connectLinePrefab);
        v.Field("equipAnimation", equipAnimation);
        v.Field("isElectric", isElectric);
        v.Field("electricToggler", electricToggler);
    }

private:
    engine::Routine IEReturnBack(engine::Ref<engine::Transform> target, std::function<void()> finish);
    engine::Routine IEElectric(float time);
    void SetElectricVisual(bool on);
    bool IsCarrying() const { return holder && holder->IsHoldingItem(); }

    engine::Ref<GrabHandAnimatorNew> animator_;
    engine::Tween moveTween_;
    engine::RoutineHandle returning_;
    engine::RoutineHandle electricTimer_;
    bool electricActivated_ = false;
};
