#pragma once
// A switch for the hand: used once, it opens its toggler group and, once that has opened,
// unlocks its lock object, another toggle collider held locked until then. Init (at creation
// and on debug key I) makes it usable again.
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "game/core/Toggler/TogglerGroupNew.h"
#include "game/player/GrabPack/HandColliderNew.h"

class ToggleColliderNew : public HandColliderNew {
public:
    engine::Ref<TogglerGroupNew> groupToggler;
    engine::Ref<ToggleColliderNew> lockObject;  // may be empty
    engine::Ref<TogglerGroupNew> lockToggler;   // may be empty: the look of the lock
    bool isLocked = false;

    bool CanInteract(GrabArmNew&) override { return !isLocked; }
    engine::Routine IEOnInteract(GrabArmNew& arm, engine::RaycastHit hit) override;
    virtual void Init();

    void Lock();
    void Unlock();

    void Awake() override { Init(); }
    void Start() override;
    void Update() override;

    void Fields(engine::FieldVisitor& v) {
        HandColliderNew::Fields(v);
        v.Field("groupToggler", groupToggler);
        v.Field("lockObject", lockObject);
        v.Field("lockToggler", lockToggler);
        v.Field("isLocked", isLocked);
    }

private:
    void OnOpened();

    bool opened_ = false;
};
