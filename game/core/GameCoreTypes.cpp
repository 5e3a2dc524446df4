#include "game/core/GameCoreTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/core/GamePlay/ClickButtonTutorialNew.h"
#include "game/core/GamePlay/DisplayHPNew.h"
#include "game/core/GamePlay/FillMaterialNew.h"
#include "game/core/GamePlay/FloatingDamageNew.h"
#include "game/core/GamePlay/HealthBarNew.h"
#include "game/core/Managers/TutorialNew.h"
#include "game/core/Toggler/ActiveTogglerNew.h"
#include "game/core/Toggler/LayerTogglerNew.h"
#include "game/core/Toggler/LightTogglerNew.h"
#include "game/core/Toggler/MaterialTogglerNew.h"
#include "game/core/Toggler/OnOffGroupTogglerNew.h"
#include "game/core/Toggler/ParticleTogglerNew.h"
#include "game/core/Toggler/TogglerGroupNew.h"
#include "game/core/Toggler/TransformTogglerNew.h"

void RegisterGameCoreTypes() {
    engine::TypeRegistry::RegisterType<ActiveTogglerNew>("ActiveTogglerNew");
    engine::TypeRegistry::RegisterType<ClickButtonTutorialNew>("ClickButtonTutorialNew");
    engine::TypeRegistry::RegisterType<DisplayHPNew>("DisplayHPNew");
    engine::TypeRegistry::RegisterType<FillMaterialNew>("FillMaterialNew");
    engine::TypeRegistry::RegisterType<FloatingDamageNew>("FloatingDamageNew");
    engine::TypeRegistry::RegisterType<HealthBarNew>("HealthBarNew");
    engine::TypeRegistry::RegisterType<LayerTogglerNew>("LayerTogglerNew");
    engine::TypeRegistry::RegisterType<LightTogglerNew>("LightTogglerNew");
    engine::TypeRegistry::RegisterType<MaterialTogglerNew>("MaterialTogglerNew");
    engine::TypeRegistry::RegisterType<OnOffGroupTogglerNew>("OnOffGroupTogglerNew");
    engine::TypeRegistry::RegisterType<ParticleTogglerNew>("ParticleTogglerNew");
    engine::TypeRegistry::RegisterType<TogglerGroupNew>("TogglerGroupNew");
    engine::TypeRegistry::RegisterType<TransformTogglerNew>("TransformTogglerNew");
    engine::TypeRegistry::RegisterType<TutorialNew>("TutorialNew");
}
