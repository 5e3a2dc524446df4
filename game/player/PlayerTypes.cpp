/*
 * Ties the types of the player module to string names in the engine's type registry, through one
 * function that runs straight down without conditions. Camera, character, grab pack, input, item,
 * map and motor types are merged into one list sorted by name. Each call pairs a C++ type with a
 * separate name literal, and nothing here checks one against the other, so a wrong pairing still
 * compiles. A new type needs its header included above and its own line in the list.
 */
#include "game/player/PlayerTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/player/Camera/CameraPreviewPointQXNew.h"
#include "game/player/Camera/CameraRayNew.h"
#include "game/player/Camera/CrosshairNew.h"
#include "game/player/Camera/VirtualCameraControllerQXNew.h"
#include "game/player/Character/AnimationSoundPlayerQXNew.h"
#include "game/player/Character/CharacterAnimatorQXNew.h"
#include "game/player/Character/CharacterGraphicQXNew.h"
#include "game/player/Character/CharacterModelQXNew.h"
#include "game/player/Character/HatManagerQXNew.h"
#include "game/player/Character/ModelRendererQXNew.h"
#include "game/player/Character/ParticlePlayerQXNew.h"
#include "game/player/Character/PlayerConfigQXNew.h"
#include "game/player/Character/PlayerEffectorQXNew.h"
#include "game/player/Character/PlayerIKQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "game/player/Character/PlayerSoundConfigQXNew.h"
#include "game/player/Character/PlayerTriggerManagerQXNew.h"
#include "game/player/Character/RotatorQXNew.h"
#include "game/player/Character/WeaponControllerNew.h"
#include "game/player/Character/WeaponNew.h"
#include "game/player/GrabPack/ClawNew.h"
#include "game/player/GrabPack/CollectGrabHandNew.h"
#include "game/player/GrabPack/ElectricityTransmitterNew.h"
#include "game/player/GrabPack/EquipHandAnimationNew.h"
#include "game/player/GrabPack/FollowLineNew.h"
#include "game/player/GrabPack/GrabArmConfigNew.h"
#include "game/player/GrabPack/GrabArmNew.h"
#include "game/player/GrabPack/GrabHandAnimatorNew.h"
#include "game/player/GrabPack/GrabHandNew.h"
#include "game/player/GrabPack/GrabPackNew.h"
#include "game/player/GrabPack/HandScannerNew.h"
#include "game/player/GrabPack/InteractableColliderNew.h"
#include "game/player/GrabPack/PowerSourceNew.h"
#include "game/player/GrabPack/PullableBoxNew.h"
#include "game/player/GrabPack/RobotArmNew.h"
#include "game/player/GrabPack/RopeSwingingNew.h"
#include "game/player/GrabPack/RotateToPlaneNew.h"
#include "game/player/GrabPack/ToggleColliderNew.h"
#include "game/player/Input/GameInputNew.h"
#include "game/player/Input/GameObjectActivatorNew.h"
#include "game/player/Input/InputManagerQXNew.h"
#include "game/player/Input/KeyboardMoveQXNew.h"
#include "game/player/Input/UIRaycastClickHandlerNew.h"
#include "game/player/Item/BackPackQXNew.h"
#include "game/player/Item/ItemAttachmentQXNew.h"
#include "game/player/Item/ItemCreatorQXNew.h"
#include "game/player/Item/ItemHolderQXNew.h"
#include "game/player/Item/ItemIconQXNew.h"
#include "game/player/Item/ItemQXNew.h"
#include "game/player/Item/StorageManagerQXNew.h"
#include "game/player/Map/EnvironmentForceQXNew.h"
#include "game/player/Map/MoveObjectQXNew.h"
#include "game/player/Map/MovingZoneQXNew.h"
#include "game/player/SimpleCharacterController/SCharacterControllerConfigNew.h"
#include "game/player/SimpleCharacterController/SimpleCharacterControllerNew.h"

// Nothing here runs by itself at static initialisation: these names become known when the function
// is called, so any lookup that relies on them has to come later.
void RegisterPlayerTypes() {
    // Entries follow the character order of their names, capitals before small letters:
    // GrabArmConfigNew precedes GrabArmNew because C sorts before N. Keeping to it makes a missing
    // or doubled entry easy to spot.
    engine::TypeRegistry::RegisterType<AnimationSoundPlayerQXNew>("AnimationSoundPlayerQXNew");
    // The name is a literal, not derived from the type, so renaming a class in C++ leaves its
    // registered name unchanged until the string is edited too.
    engine::TypeRegistry::RegisterType<BackPackQXNew>("BackPackQXNew");
    engine::TypeRegistry::RegisterType<CameraPreviewPointQXNew>("CameraPreviewPointQXNew");
    engine::TypeRegistry::RegisterType<CameraRayNew>("CameraRayNew");
    engine::TypeRegistry::RegisterType<CharacterAnimatorQXNew>("CharacterAnimatorQXNew");
    engine::TypeRegistry::RegisterType<CharacterGraphicQXNew>("CharacterGraphicQXNew");
    engine::TypeRegistry::RegisterType<CharacterModelQXNew>("CharacterModelQXNew");
    engine::TypeRegistry::RegisterType<ClawNew>("ClawNew");
    engine::TypeRegistry::RegisterType<CollectGrabHandNew>("CollectGrabHandNew");
    engine::TypeRegistry::RegisterType<CrosshairNew>("CrosshairNew");
    engine::TypeRegistry::RegisterType<ElectricityTransmitterNew>("ElectricityTransmitterNew");
    // Works only on colliders whose own game object carries the SimpleCharacterControllerNew
    // registered further down.
    engine::TypeRegistry::RegisterType<EnvironmentForceQXNew>("EnvironmentForceQXNew");
    engine::TypeRegistry::RegisterType<EquipHandAnimationNew>("EquipHandAnimationNew");
    engine::TypeRegistry::RegisterType<FollowLineNew>("FollowLineNew");
    engine::TypeRegistry::RegisterType<GameInputNew>("GameInputNew");
    engine::TypeRegistry::RegisterType<GameObjectActivatorNew>("GameObjectActivatorNew");
    engine::TypeRegistry::RegisterType<GrabArmConfigNew>("GrabArmConfigNew");
    engine::TypeRegistry::RegisterType<GrabArmNew>("GrabArmNew");
    engine::TypeRegistry::RegisterType<GrabHandAnimatorNew>("GrabHandAnimatorNew");
    engine::TypeRegistry::RegisterType<GrabHandNew>("GrabHandNew");
    engine::TypeRegistry::RegisterType<GrabPackNew>("GrabPackNew");
    engine::TypeRegistry::RegisterType<HandScannerNew>("HandScannerNew");
    engine::TypeRegistry::RegisterType<HatManagerQXNew>("HatManagerQXNew");
    engine::TypeRegistry::RegisterType<InputManagerQXNew>("InputManagerQXNew");
    engine::TypeRegistry::RegisterType<InteractableColliderNew>("InteractableColliderNew");
    // The base itself can be registered as a usable type because its Attack has an empty body
    // instead of being pure virtual.
    engine::TypeRegistry::RegisterType<ItemAttachmentQXNew>("ItemAttachmentQXNew");
    // Depends on ItemQXNew as well: it spawns the one found on the root of its item data's prefab.
    engine::TypeRegistry::RegisterType<ItemCreatorQXNew>("ItemCreatorQXNew");
    // Its base ItemStorageQXNew has no entry: UpdateSlot is pure virtual there, so no object of
    // the base alone can exist.
    engine::TypeRegistry::RegisterType<ItemHolderQXNew>("ItemHolderQXNew");
    engine::TypeRegistry::RegisterType<ItemIconQXNew>("ItemIconQXNew");
    // Both ItemCreatorQXNew and StorageManagerQXNew look for this component on a prefab's root and
    // log a warning when it is absent, so a carried item's prefab needs it there and not on a
    // child.
    engine::TypeRegistry::RegisterType<ItemQXNew>("ItemQXNew");
    engine::TypeRegistry::RegisterType<KeyboardMoveQXNew>("KeyboardMoveQXNew");
    engine::TypeRegistry::RegisterType<ModelRendererQXNew>("ModelRendererQXNew");
    // Its Fields list leaves out targetQ, tempDir and the tween, which are run state set up again
    // by the movement itself.
    engine::TypeRegistry::RegisterType<MoveObjectQXNew>("MoveObjectQXNew");
    // Can carry the player on an object moved by MoveObjectQXNew when its moveTransform names that
    // object, or when the zone sits on it.
    engine::TypeRegistry::RegisterType<MovingZoneQXNew>("MovingZoneQXNew");
    engine::TypeRegistry::RegisterType<ParticlePlayerQXNew>("ParticlePlayerQXNew");
    engine::TypeRegistry::RegisterType<PlayerConfigQXNew>("PlayerConfigQXNew");
    engine::TypeRegistry::RegisterType<PlayerEffectorQXNew>("PlayerEffectorQXNew");
    engine::TypeRegistry::RegisterType<PlayerIKQXNew>("PlayerIKQXNew");
    engine::TypeRegistry::RegisterType<PlayerQXNew>("PlayerQXNew");
    engine::TypeRegistry::RegisterType<PlayerSoundConfigQXNew>("PlayerSoundConfigQXNew");
    engine::TypeRegistry::RegisterType<PlayerTriggerManagerQXNew>("PlayerTriggerManagerQXNew");
    engine::TypeRegistry::RegisterType<PowerSourceNew>("PowerSourceNew");
    engine::TypeRegistry::RegisterType<PullableBoxNew>("PullableBoxNew");
    engine::TypeRegistry::RegisterType<RobotArmNew>("RobotArmNew");
    engine::TypeRegistry::RegisterType<RopeSwingingNew>("RopeSwingingNew");
    engine::TypeRegistry::RegisterType<RotateToPlaneNew>("RotateToPlaneNew");
    engine::TypeRegistry::RegisterType<RotatorQXNew>("RotatorQXNew");
    // Registered without the SCharacter namespace, so a class of the same name from another
    // namespace would ask for the same registry name.
    engine::TypeRegistry::RegisterType<SCharacter::SCharacterControllerConfigNew>(
        "SCharacterControllerConfigNew");
    // EnvironmentForceQXNew finds its target by this C++ type, not by the registered string, so
    // changing the string would not affect that search.
    engine::TypeRegistry::RegisterType<SCharacter::SimpleCharacterControllerNew>(
        "SimpleCharacterControllerNew");
    // Its backpack and holder fields refer to separate components, registered above under their
    // own names; the manager creates neither of them.
    engine::TypeRegistry::RegisterType<StorageManagerQXNew>("StorageManagerQXNew");
    engine::TypeRegistry::RegisterType<ToggleColliderNew>("ToggleColliderNew");
    engine::TypeRegistry::RegisterType<UIRaycastClickHandlerNew>("UIRaycastClickHandlerNew");
    engine::TypeRegistry::RegisterType<VirtualCameraControllerQXNew>("VirtualCameraControllerQXNew");
    engine::TypeRegistry::RegisterType<WeaponControllerNew>("WeaponControllerNew");
    engine::TypeRegistry::RegisterType<WeaponNew>("WeaponNew");
}
