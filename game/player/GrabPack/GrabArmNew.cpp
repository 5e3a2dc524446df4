/*
 * Takes one arm through equipping and shooting. Equipping removes the old hand, then spawns the
 * new one from the pool, at once in SetHand or after the animation in NewEquip. A shot runs from
 * Fire through the hand's flight to OnHandArrived, then ReturnHand, either directly or when the
 * target's interaction finishes. isFiring spans that whole path and blocks a second shot until the
 * hand docks or is taken off. Callbacks hold a Ref to the arm, so one that arrives after the arm
 * is gone does nothing.
 */
#include "game/player/GrabPack/GrabArmNew.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/data/Prefs.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "game/player/Camera/CameraRayNew.h"
#include "game/player/GrabPack/HandColliderNew.h"
#include "modules/zem/Packages/Audio/AudioManager.h"
#include "modules/zem/Pool/PoolObjects.h"

// Saved hands are found under this exact text, for example "equiped_hand_id_key_Left", so changing
// its spelling loses the player's choice. Side must be set before the key is used.
std::string GrabArmNew::EQUIPED_HAND_ID_KEY() const {
    return std::string(EquipedHandKeyPrefix) + (Side == HandSide::Left ? "Left" : "Right");
}

std::string GrabArmNew::EquipedHandID() const {
    return engine::Prefs::GetString(EQUIPED_HAND_ID_KEY());
}

void GrabArmNew::SetEquipedHandID(const std::string& id) const {
    engine::Prefs::SetString(EQUIPED_HAND_ID_KEY(), id);
}

void GrabArmNew::Init() {
    const std::string id = EquipedHandID();
    std::shared_ptr<GrabHandDataQXNew> handData;
    if (!id.empty()) {
        const DataManagerQXNew* data = DataManagerQXNew::Ins();
        if (data && data->GrabHands) handData = data->GrabHands->GetData(id);
        if (!handData) {
            engine::Log::Warning("\"" + EQUIPED_HAND_ID_KEY() + "\": no grab hand \"" + id +
                                 "\"; the arm stays empty");
        }
    }
    if (handData) SetHand(handData);
    // UnequipHand inside SetHand has hidden the arm, so it is shown again here, and only when a
    // saved hand was found.
    gameObject().SetActive(handData != nullptr);
}

void GrabArmNew::SetHand(const std::shared_ptr<GrabHandDataQXNew>& handData) {
    UnequipHand();
    equipAnimation->ResetTargets();
    SpawnHand(handData);
}

void GrabArmNew::NewEquip(const std::shared_ptr<GrabHandDataQXNew>& handData) {
    PlaySound(configs->equipSound);
    // Saved before the animation, so the choice is kept even if the hand has not appeared yet.
    SetEquipedHandID(handData->ID);
    UnequipHand();
    // UnequipHand has just hidden the arm; it must be visible again for its parts to pop in.
    gameObject().SetActive(true);
    engine::Ref<GrabArmNew> self(this);
    equipAnimation->Play([self, handData] {
        if (GrabArmNew* armOf = self.Get()) armOf->SpawnHand(handData);
    });
}

void GrabArmNew::SpawnHand(const std::shared_ptr<GrabHandDataQXNew>& handData) {
    const auto* prefab = handData->Prefab ? handData->Prefab->Root().GetComponent<GrabHandNew>() : nullptr;
    // Checked before anything is assigned: a bad prefab leaves the arm without a hand, and Fire
    // then does nothing.
    if (!prefab) {
        engine::Log::Error(handData->ID + ": field \"Prefab\": not a grab hand");
        return;
    }
    GrabHandNew* spawned = ZemExtension::PoolObjects::Ins()->Spawn(*prefab, handSlot.Get());
    hand = spawned;
    spawned->Connect(*root, *arm->connectPoint);
    arm->Connect(spawned->transform());
}

// Lets go of the robot arm and the line before the hand goes back to the pool, so neither stays
// tied to a hand that may be reused. The saved ID is not touched.
void GrabArmNew::UnequipHand() {
    if (RobotArmNew* robot = arm.Get()) robot->Disconnect();
    if (GrabHandNew* current = hand.Get()) {
        current->Disconnect();
        current->Recycle();
    }
    hand.Reset();
    isFiring = false;
    gameObject().SetActive(false);
}

void GrabArmNew::Fire() {
    GrabHandNew* current = hand.Get();
    if (isFiring || !current) return;
    PlaySound(configs->fireSound);
    isFiring = true;
    // In flight the hand hangs under root, so the slot's own movement no longer carries it;
    // ReturnBack puts it under the slot again.
    current->transform().SetParent(root.Get(), true);

    const CameraRayNew& ray = *CameraRayNew::Ins();
    engine::Vector3 target = ray.GetRayPoint(transform().Position(), configs->fireDistance);
    Shot shot;
    shot.hasHit = ray.CheckObstacle(target, shot.hit, configs->obstacleLayer);
    engine::Quaternion rotation =
        engine::Quat::LookRotation(target - current->transform().Position(), engine::Vec3::up);
    if (shot.hasHit) {
        target = shot.hit.point;
        shot.collider = shot.hit.collider;
        HandColliderNew* collider =
            shot.hit.collider ? shot.hit.collider->GetComponent<HandColliderNew>() : nullptr;
        if (CanInteract(collider)) {
            // Prepare runs before actionPoint is read, so whatever it changes there already counts
            // for this shot. The two follow flags are independent: a target may fix the landing
            // position, the rotation, both or neither.
            collider->Prepare(*this, shot.hit);
            if (collider->actionPoint) {
                if (collider->needFollowPointPosition) target = collider->actionPoint->Position();
                if (collider->needFollowPointRotation) rotation = collider->actionPoint->Rotation();
            }
            shot.target = collider;
        }
    }
    current->transform().SetRotation(rotation);
    engine::Ref<GrabArmNew> self(this);
    current->MoveTo(target, [self, shot] {
        if (GrabArmNew* armOf = self.Get()) armOf->OnHandArrived(shot);
    });
}

void GrabArmNew::OnHandArrived(const Shot& shot) {
    GrabHandNew* current = hand.Get();
    if (!current) return;
    // Asked again: another arm may have taken the target's item during the flight.
    HandColliderNew* target = shot.target.Get();
    if (target && CanInteract(target)) {
        if (GrabHandAnimatorNew* animator = current->Animator()) animator->SwitchState(target->InteractState);
        engine::RaycastHit hit = shot.hit;
        hit.collider = shot.collider.Get();  // the hit's pointer was good for the shot's frame only
        engine::Ref<GrabArmNew> self(this);
        // The hand stays out until the target calls back, and isFiring stays set for all of that
        // time.
        target->Interact(*this, hit, [self] {
            if (GrabArmNew* armOf = self.Get()) armOf->ReturnHand();
        });
        return;
    }
    // A refused or vanished target still counts as a hit and gets the effect; a shot that met
    // nothing returns without one.
    if (shot.hasHit && configs->interactEffect) {
        if (const auto* effect =
                configs->interactEffect->Root().GetComponent<ZemExtension::RecyclableObject>()) {
            ZemExtension::PoolObjects::Ins()->Spawn(*effect, current->transform().Position());
        }
    }
    ReturnHand();
}

void GrabArmNew::ReturnHand() {
    GrabHandNew* current = hand.Get();
    if (!current) {
        isFiring = false;
        return;
    }
    PlaySound(configs->returnSound);
    engine::Ref<GrabArmNew> self(this);
    // Only docking ends a normal shot, so the arm cannot fire while the hand is still on its way
    // back.
    current->ReturnBack(*handSlot, [self] {
        if (GrabArmNew* armOf = self.Get()) armOf->isFiring = false;
    });
}

// Used both when aiming and on arrival, so it must give an answer without a hand too: a required
// item or hand then refuses. The collider's own condition is asked last, once the general ones
// hold.
bool GrabArmNew::CanInteract(HandColliderNew* collider) {
    if (!collider || !collider->Interactable) return false;
    const GrabHandNew* current = hand.Get();
    const ItemHolderQXNew* holder = current ? current->holder.Get() : nullptr;
    if (collider->requireItem && !(holder && holder->IsHolding(*collider->requireItem))) return false;
    // Hands are matched by ID, not by pointer, and a hand without Data cannot meet the
    // requirement.
    if (collider->requireHand &&
        (!current || !current->Data || !current->Data->HasSameID(*collider->requireHand))) {
        return false;
    }
    return collider->CanInteract(*this);
}

void GrabArmNew::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) const {
    if (auto* audio = ZemExtension::AudioManager::Ins()) audio->PlaySFX(clip);
}
