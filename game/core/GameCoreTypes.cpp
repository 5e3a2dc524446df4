#include "game/core/GameCoreTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/core/GamePlay/ClickButtonTutorialNew.h"
#include "game/core/GamePlay/DisplayHPNew.h"
#include "game/core/GamePlay/FillMaterialNew.h"
#include "game/core/GamePlay/FloatingDamageNew.h"
#include "game/core/Managers/TutorialNew.h"

void RegisterGameCoreTypes() {
    engine::TypeRegistry::RegisterType<ClickButtonTutorialNew>("ClickButtonTutorialNew");
    engine::TypeRegistry::RegisterType<DisplayHPNew>("DisplayHPNew");
    engine::TypeRegistry::RegisterType<FillMaterialNew>("FillMaterialNew");
    engine::TypeRegistry::RegisterType<FloatingDamageNew>("FloatingDamageNew");
    engine::TypeRegistry::RegisterType<TutorialNew>("TutorialNew");
}
