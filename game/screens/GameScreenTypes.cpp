/*
 * Ties the names written in screen templates to the C++ classes behind them, for whole screens and
 * for the HUD widgets placed inside them. It is one flat list of independent registrations, kept
 * in alphabetical order, and no entry relies on an earlier one.
 */
#include "game/screens/GameScreenTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/screens/CheckPointGUIQXNew.h"
#include "game/screens/CollectionGUINew.h"
#include "game/screens/CurrencyGUIQXNew.h"
#include "game/screens/GiftGUIQXNew.h"
#include "game/screens/HUD/ActionGroupUINew.h"
#include "game/screens/HUD/FireGrabPackButtonNew.h"
#include "game/screens/HUD/InputButtonQXNew.h"
#include "game/screens/HUD/UITouchPanelQXNew.h"
#include "game/screens/JetpackGUINew.h"
#include "game/screens/LevelUpGUIQXNew.h"
#include "game/screens/LoadWorldGUIQXNew.h"
#include "game/screens/MapGUIQXNew.h"
#include "game/screens/PlayGUIQXNew.h"
#include "game/screens/ReviveGUIQXNew.h"
#include "game/screens/RewardGUINew.h"
#include "game/screens/RewardMapGUIQXNew.h"
#include "game/screens/RipGUIQXNew.h"
#include "game/screens/SelectViewGUIQXNew.h"
#include "game/screens/SettingGUIQXNew.h"
#include "game/screens/SkinCollectionNew.h"
#include "game/screens/SkinGUIQXNew.h"
#include "game/screens/TutorialGUINew.h"

// Has to run before a template that uses one of these names is loaded. A new screen or widget
// needs both its include above and a line here.
void RegisterGameScreenTypes() {
    // The name is a plain string that the compiler does not compare with the type. Renaming a
    // class therefore leaves the old string compiling, and changing the string means changing the
    // templates that use it.
    engine::TypeRegistry::RegisterType<ActionGroupUINew>("ActionGroupUINew");
    engine::TypeRegistry::RegisterType<CheckPointGUIQXNew>("CheckPointGUIQXNew");
    engine::TypeRegistry::RegisterType<CollectionGUINew>("CollectionGUINew");
    engine::TypeRegistry::RegisterType<CurrencyGUIQXNew>("CurrencyGUIQXNew");
    engine::TypeRegistry::RegisterType<FireGrabPackButtonNew>("FireGrabPackButtonNew");
    engine::TypeRegistry::RegisterType<GiftGUIQXNew>("GiftGUIQXNew");
    engine::TypeRegistry::RegisterType<InputButtonQXNew>("InputButtonQXNew");
    engine::TypeRegistry::RegisterType<JetpackGUINew>("JetpackGUINew");
    engine::TypeRegistry::RegisterType<LevelUpGUIQXNew>("LevelUpGUIQXNew");
    engine::TypeRegistry::RegisterType<LoadWorldGUIQXNew>("LoadWorldGUIQXNew");
    engine::TypeRegistry::RegisterType<MapGUIQXNew>("MapGUIQXNew");
    engine::TypeRegistry::RegisterType<PlayGUIQXNew>("PlayGUIQXNew");
    engine::TypeRegistry::RegisterType<ReviveGUIQXNew>("ReviveGUIQXNew");
    engine::TypeRegistry::RegisterType<RewardGUINew>("RewardGUINew");
    engine::TypeRegistry::RegisterType<RewardMapGUIQXNew>("RewardMapGUIQXNew");
    engine::TypeRegistry::RegisterType<RipGUIQXNew>("RipGUIQXNew");
    engine::TypeRegistry::RegisterType<SelectViewGUIQXNew>("SelectViewGUIQXNew");
    engine::TypeRegistry::RegisterType<SettingGUIQXNew>("SettingGUIQXNew");
    engine::TypeRegistry::RegisterType<SkinCollectionNew>("SkinCollectionNew");
    engine::TypeRegistry::RegisterType<SkinGUIQXNew>("SkinGUIQXNew");
    engine::TypeRegistry::RegisterType<TutorialGUINew>("TutorialGUINew");
    engine::TypeRegistry::RegisterType<UITouchPanelQXNew>("UITouchPanelQXNew");
}
