/*
 * Enters the game core's components and data assets in the engine's type registry, one call per
 * class, pairing the C++ type with the text name that data uses for it. There is no condition and
 * no state of its own: a single call to the function makes the whole list known. It has to run
 * before anything that refers to these classes by name is loaded. Adding a class takes two edits,
 * its header among the includes and its line in the function.
 */
#include "game/core/GameCoreTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/core/Animation/ChainTransformTogglerNew.h"
#include "game/core/Animation/LoopTransformAnimationQXNew.h"
#include "game/core/Animation/SimpleJumpscareNew.h"
#include "game/core/Animation/SingleTransformAnimationNew.h"
#include "game/core/Datas/BossDataQXNew.h"
#include "game/core/Datas/DoubleJumpBoosterQXNew.h"
#include "game/core/Datas/EnemyDataQXNew.h"
#include "game/core/Datas/GameAudioConfigQXNew.h"
#include "game/core/Datas/GameConfigsQXNew.h"
#include "game/core/Datas/GrabHandDataQXNew.h"
#include "game/core/Datas/HatDataQXNew.h"
#include "game/core/Datas/HighJumpBoosterQXNew.h"
#include "game/core/Datas/InteractDataQXNew.h"
#include "game/core/Datas/ItemDataQXNew.h"
#include "game/core/Datas/LevelDataQXNew.h"
#include "game/core/Datas/ListBoosterQXNew.h"
#include "game/core/Datas/ListGrabHandDataNew.h"
#include "game/core/Datas/ListInteractDataQXNew.h"
#include "game/core/Datas/ListItemDataQXNew.h"
#include "game/core/Datas/ListLevelDataQXNew.h"
#include "game/core/Datas/ListPetDataQXNew.h"
#include "game/core/Datas/ListRoomDataQXNew.h"
#include "game/core/Datas/ListShopDataQXNew.h"
#include "game/core/Datas/ListSkinDataQXNew.h"
#include "game/core/Datas/ListWeaponDataNew.h"
#include "game/core/Datas/ListWorldDataQXNew.h"
#include "game/core/Datas/ObstacleDataQXNew.h"
#include "game/core/Datas/PetDataQXNew.h"
#include "game/core/Datas/RoomDataQXNew.h"
#include "game/core/Datas/ShieldBoosterQXNew.h"
#include "game/core/Datas/ShopDataQXNew.h"
#include "game/core/Datas/SkinDataQXNew.h"
#include "game/core/Datas/SpeedBoosterQXNew.h"
#include "game/core/Datas/StateDataQXNew.h"
#include "game/core/Datas/ThemeConfigQXNew.h"
#include "game/core/Datas/TutorialDataNew.h"
#include "game/core/Datas/VehicleBoosterQXNew.h"
#include "game/core/Datas/VehicleDataQXNew.h"
#include "game/core/Datas/WeaponDataNew.h"
#include "game/core/Datas/WorldDataQXNew.h"
#include "game/core/GamePlay/Attackable/DisolveEffectNew.h"
#include "game/core/GamePlay/Attackable/EffectorControllerNew.h"
#include "game/core/GamePlay/Attackable/EmissionAnimNew.h"
#include "game/core/GamePlay/Attackable/RendererEffectorNew.h"
#include "game/core/GamePlay/ClickButtonTutorialNew.h"
#include "game/core/GamePlay/DisplayHPNew.h"
#include "game/core/GamePlay/ExpBarNew.h"
#include "game/core/GamePlay/FillMaterialNew.h"
#include "game/core/GamePlay/FlickingLightNew.h"
#include "game/core/GamePlay/FloatingDamageNew.h"
#include "game/core/GamePlay/FollowCameraObjectQXNew.h"
#include "game/core/GamePlay/FollowTransformObjectQXNew.h"
#include "game/core/GamePlay/HealthBarNew.h"
#include "game/core/GamePlay/HealthNew.h"
#include "game/core/GamePlay/LevelNew.h"
#include "game/core/GamePlay/Map/CheckPointManagerQXNew.h"
#include "game/core/GamePlay/Map/CheckPointQXNew.h"
#include "game/core/GamePlay/Map/ChestItemQXNew.h"
#include "game/core/GamePlay/Map/ChestQXNew.h"
#include "game/core/GamePlay/Map/EnvForceGroundNew.h"
#include "game/core/GamePlay/Map/InteractableTriggerQXNew.h"
#include "game/core/GamePlay/Map/PlayerTriggerAreaQXNew.h"
#include "game/core/GamePlay/Map/ProgressBarQXNew.h"
#include "game/core/GamePlay/Map/RewardMapNew.h"
#include "game/core/GamePlay/MoneyNew.h"
#include "game/core/GamePlay/MovingCTransformQXNew.h"
#include "game/core/GamePlay/PotionNew.h"
#include "game/core/GamePlay/Revie.h"
#include "game/core/Managers/AppManagerQXNew.h"
#include "game/core/Managers/AppRemoteDatasQXNew.h"
#include "game/core/Managers/BoosterManagerQXNew.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "game/core/Managers/GameplayManagerQXNew.h"
#include "game/core/Managers/RaycastManagerQXNew.h"
#include "game/core/Managers/RewardManagerNew.h"
#include "game/core/Managers/SkyBoxManagerNew.h"
#include "game/core/Managers/TutorialNew.h"
#include "game/core/Managers/WorldLoaderQXNew.h"
#include "game/core/Toggler/ActiveTogglerNew.h"
#include "game/core/Toggler/LayerTogglerNew.h"
#include "game/core/Toggler/LightTogglerNew.h"
#include "game/core/Toggler/MaterialTogglerNew.h"
#include "game/core/Toggler/OnOffGroupTogglerNew.h"
#include "game/core/Toggler/ParticleTogglerNew.h"
#include "game/core/Toggler/TogglerGroupNew.h"
#include "game/core/Toggler/TransformTogglerNew.h"

void RegisterGameCoreTypes() {
    // The name is a separate string that the compiler does not compare with the type, so a typing
    // slip still builds. It also means that renaming a class in C++ leaves existing data valid as
    // long as the string stays the same. Each string here equals its class name.
    engine::TypeRegistry::RegisterType<ActiveTogglerNew>("ActiveTogglerNew");
    engine::TypeRegistry::RegisterType<AppManagerQXNew>("AppManagerQXNew");
    engine::TypeRegistry::RegisterType<AppRemoteDatasQXNew>("AppRemoteDatasQXNew");
    engine::TypeRegistry::RegisterType<BoosterManagerQXNew>("BoosterManagerQXNew");
    engine::TypeRegistry::RegisterType<BossDataQXNew>("BossDataQXNew");
    engine::TypeRegistry::RegisterType<ChainTransformTogglerNew>("ChainTransformTogglerNew");
    engine::TypeRegistry::RegisterType<CheckPointManagerQXNew>("CheckPointManagerQXNew");
    engine::TypeRegistry::RegisterType<CheckPointQXNew>("CheckPointQXNew");
    engine::TypeRegistry::RegisterType<ChestItemQXNew>("ChestItemQXNew");
    engine::TypeRegistry::RegisterType<ChestQXNew>("ChestQXNew");
    engine::TypeRegistry::RegisterType<ClickButtonTutorialNew>("ClickButtonTutorialNew");
    engine::TypeRegistry::RegisterType<DataManagerQXNew>("DataManagerQXNew");
    // The spelling with a single s is part of the registered name, so data has to use it too. This
    // component finds the renderer on its own object and reacts to keys, whereas
    // RendererEffectorNew is given its renderer and waits for calls.
    engine::TypeRegistry::RegisterType<DisolveEffectNew>("DisolveEffectNew");
    engine::TypeRegistry::RegisterType<DisplayHPNew>("DisplayHPNew");
    engine::TypeRegistry::RegisterType<DoubleJumpBoosterQXNew>("DoubleJumpBoosterQXNew");
    // The controller only forwards requests to the RendererEffectorNew components in its list, so
    // a setup built from data needs both names registered.
    engine::TypeRegistry::RegisterType<EffectorControllerNew>("EffectorControllerNew");
    // Its base, ZemExtension::SingleAnimation, has no line in this list; the concrete class is
    // what data names. It blinks whatever material the renderer already has, while
    // RendererEffectorNew puts a highlight material in place first.
    engine::TypeRegistry::RegisterType<EmissionAnimNew>("EmissionAnimNew");
    engine::TypeRegistry::RegisterType<EnemyDataQXNew>("EnemyDataQXNew");
    engine::TypeRegistry::RegisterType<EnvForceGroundNew>("EnvForceGroundNew");
    engine::TypeRegistry::RegisterType<ExpBarNew>("ExpBarNew");
    engine::TypeRegistry::RegisterType<FillMaterialNew>("FillMaterialNew");
    engine::TypeRegistry::RegisterType<FlickingLightNew>("FlickingLightNew");
    engine::TypeRegistry::RegisterType<FloatingDamageNew>("FloatingDamageNew");
    engine::TypeRegistry::RegisterType<FollowCameraObjectQXNew>("FollowCameraObjectQXNew");
    engine::TypeRegistry::RegisterType<FollowTransformObjectQXNew>("FollowTransformObjectQXNew");
    engine::TypeRegistry::RegisterType<GameAudioConfigQXNew>("GameAudioConfigQXNew");
    engine::TypeRegistry::RegisterType<GameConfigsQXNew>("GameConfigsQXNew");
    engine::TypeRegistry::RegisterType<GameplayManagerQXNew>("GameplayManagerQXNew");
    engine::TypeRegistry::RegisterType<GrabHandDataQXNew>("GrabHandDataQXNew");
    engine::TypeRegistry::RegisterType<HatDataQXNew>("HatDataQXNew");
    engine::TypeRegistry::RegisterType<HealthBarNew>("HealthBarNew");
    engine::TypeRegistry::RegisterType<HealthNew>("HealthNew");
    engine::TypeRegistry::RegisterType<HighJumpBoosterQXNew>("HighJumpBoosterQXNew");
    // Worlds hold these in SaveDatas, and resetting a world resets each of them.
    engine::TypeRegistry::RegisterType<InteractDataQXNew>("InteractDataQXNew");
    // The list is sorted by character code, where capitals come before small letters, so
    // InteractDataQXNew precedes InteractableTriggerQXNew. Keeping to that order makes a missing
    // or doubled entry easy to spot.
    engine::TypeRegistry::RegisterType<InteractableTriggerQXNew>("InteractableTriggerQXNew");
    // Weapons name these items as crafting materials and compare their quantities by ID, and
    // worlds list them in Items. Resetting a world leaves them alone.
    engine::TypeRegistry::RegisterType<ItemDataQXNew>("ItemDataQXNew");
    engine::TypeRegistry::RegisterType<LayerTogglerNew>("LayerTogglerNew");
    engine::TypeRegistry::RegisterType<LevelDataQXNew>("LevelDataQXNew");
    engine::TypeRegistry::RegisterType<LevelNew>("LevelNew");
    engine::TypeRegistry::RegisterType<LightTogglerNew>("LightTogglerNew");
    // BoosterQXNew, the base of VehicleBoosterQXNew, has no line of its own here, so data names a
    // concrete booster type instead.
    engine::TypeRegistry::RegisterType<ListBoosterQXNew>("ListBoosterQXNew");
    engine::TypeRegistry::RegisterType<ListGrabHandDataNew>("ListGrabHandDataNew");
    engine::TypeRegistry::RegisterType<ListInteractDataQXNew>("ListInteractDataQXNew");
    // A list type and its element type are separate entries: this one and ItemDataQXNew each need
    // their own line, and registering one does not register the other.
    engine::TypeRegistry::RegisterType<ListItemDataQXNew>("ListItemDataQXNew");
    engine::TypeRegistry::RegisterType<ListLevelDataQXNew>("ListLevelDataQXNew");
    engine::TypeRegistry::RegisterType<ListPetDataQXNew>("ListPetDataQXNew");
    engine::TypeRegistry::RegisterType<ListRoomDataQXNew>("ListRoomDataQXNew");
    engine::TypeRegistry::RegisterType<ListShopDataQXNew>("ListShopDataQXNew");
    engine::TypeRegistry::RegisterType<ListSkinDataQXNew>("ListSkinDataQXNew");
    engine::TypeRegistry::RegisterType<ListWeaponDataNew>("ListWeaponDataNew");
    engine::TypeRegistry::RegisterType<ListWorldDataQXNew>("ListWorldDataQXNew");
    engine::TypeRegistry::RegisterType<LoopTransformAnimationQXNew>("LoopTransformAnimationQXNew");
    engine::TypeRegistry::RegisterType<MaterialTogglerNew>("MaterialTogglerNew");
    engine::TypeRegistry::RegisterType<MoneyNew>("MoneyNew");
    engine::TypeRegistry::RegisterType<MovingCTransformQXNew>("MovingCTransformQXNew");
    // Worlds hold these in Obstacles and reset them together with their rooms.
    engine::TypeRegistry::RegisterType<ObstacleDataQXNew>("ObstacleDataQXNew");
    engine::TypeRegistry::RegisterType<OnOffGroupTogglerNew>("OnOffGroupTogglerNew");
    engine::TypeRegistry::RegisterType<ParticleTogglerNew>("ParticleTogglerNew");
    engine::TypeRegistry::RegisterType<PetDataQXNew>("PetDataQXNew");
    engine::TypeRegistry::RegisterType<PlayerTriggerAreaQXNew>("PlayerTriggerAreaQXNew");
    engine::TypeRegistry::RegisterType<PotionNew>("PotionNew");
    engine::TypeRegistry::RegisterType<ProgressBarQXNew>("ProgressBarQXNew");
    engine::TypeRegistry::RegisterType<RaycastManagerQXNew>("RaycastManagerQXNew");
    // This is the component that EffectorControllerNew drives, one for each renderer that shows
    // hits.
    engine::TypeRegistry::RegisterType<RendererEffectorNew>("RendererEffectorNew");
    // The name is registered exactly as the class spells it, without the New ending that the other
    // entries carry.
    engine::TypeRegistry::RegisterType<Revie>("Revie");
    engine::TypeRegistry::RegisterType<RewardManagerNew>("RewardManagerNew");
    engine::TypeRegistry::RegisterType<RewardMapNew>("RewardMapNew");
    // A world keeps its rooms in an ordered list, and the order carries meaning: the first is the
    // fallback and the one reached on unlock, and the unlocked room nearest the end is the last
    // unlocked one.
    engine::TypeRegistry::RegisterType<RoomDataQXNew>("RoomDataQXNew");
    engine::TypeRegistry::RegisterType<ShieldBoosterQXNew>("ShieldBoosterQXNew");
    engine::TypeRegistry::RegisterType<ShopDataQXNew>("ShopDataQXNew");
    engine::TypeRegistry::RegisterType<SimpleJumpscareNew>("SimpleJumpscareNew");
    engine::TypeRegistry::RegisterType<SingleTransformAnimationNew>("SingleTransformAnimationNew");
    engine::TypeRegistry::RegisterType<SkinDataQXNew>("SkinDataQXNew");
    engine::TypeRegistry::RegisterType<SkyBoxManagerNew>("SkyBoxManagerNew");
    engine::TypeRegistry::RegisterType<SpeedBoosterQXNew>("SpeedBoosterQXNew");
    // In a world these records sit under ItemCreators, so the member name and the type name
    // differ.
    engine::TypeRegistry::RegisterType<StateDataQXNew>("StateDataQXNew");
    // The theme is plain data without behaviour of its own; applying its fog colour and materials
    // is up to whatever reads it.
    engine::TypeRegistry::RegisterType<ThemeConfigQXNew>("ThemeConfigQXNew");
    engine::TypeRegistry::RegisterType<TogglerGroupNew>("TogglerGroupNew");
    engine::TypeRegistry::RegisterType<TransformTogglerNew>("TransformTogglerNew");
    // TutorialContent has no entry because it is not a data asset: its pages live by value inside
    // this one.
    engine::TypeRegistry::RegisterType<TutorialDataNew>("TutorialDataNew");
    engine::TypeRegistry::RegisterType<TutorialNew>("TutorialNew");
    // A vehicle booster refers to a VehicleDataQXNew asset, so data that sets one up relies on the
    // next entry as well.
    engine::TypeRegistry::RegisterType<VehicleBoosterQXNew>("VehicleBoosterQXNew");
    // VehicleType and VehicleSlot are enums stored as fields of this asset and need no entries.
    engine::TypeRegistry::RegisterType<VehicleDataQXNew>("VehicleDataQXNew");
    // The material and quantity pairs are values inside the weapon, so only the weapon and the
    // items they point to are registered.
    engine::TypeRegistry::RegisterType<WeaponDataNew>("WeaponDataNew");
    // The saved unlock key is built from the world's ID and not from this type name, so the
    // registered name plays no part in finding a player's progress.
    engine::TypeRegistry::RegisterType<WorldDataQXNew>("WorldDataQXNew");
    engine::TypeRegistry::RegisterType<WorldLoaderQXNew>("WorldLoaderQXNew");
}
