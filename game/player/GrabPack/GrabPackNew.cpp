/*
 * Passes pack-wide calls on to the arms: Init sets them up, Equip picks one by the hand's side,
 * and Update lets keys take hands off.
 */
#include "game/player/GrabPack/GrabPackNew.h"

#include "engine/input/Input.h"
#include "game/player/Character/PlayerQXNew.h"

bool GrabPackNew::HasHand() const {
    for (const GrabArmNew* arm : Arms()) {
        if (arm && arm->hand) return true;
    }
    return false;
}

void GrabPackNew::Init(PlayerQXNew& player, engine::Transform& root) {
    // Sides come before arm->Init, which builds the saved hand's key from them.
    if (leftArm) leftArm->Side = HandSide::Left;
    if (rightArm) rightArm->Side = HandSide::Right;
    for (GrabArmNew* arm : Arms()) {
        if (!arm) continue;  // an arm left out of the pack is skipped
        arm->player = player;
        arm->root = root;
        arm->Init();
    }
}

void GrabPackNew::Equip(const std::shared_ptr<GrabHandDataQXNew>& handData) {
    GetArm(handData->Side)->NewEquip(handData);
}

void GrabPackNew::UnEquipAll() {
    for (GrabArmNew* arm : Arms()) {
        if (arm) arm->UnequipHand();
    }
}

void GrabPackNew::Update() {
    // H held with 1 or 2 pressed takes off the left or right hand; its saved ID stays, so the next
    // Init restores it.
    if (!engine::Input::GetKey(engine::KeyCode::H)) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1) && leftArm) leftArm->UnequipHand();
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha2) && rightArm) rightArm->UnequipHand();
}
