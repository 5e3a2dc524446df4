#include "game/core/GameCoreTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/core/Animation/ChainTransformTogglerNew.h"
#include "game/core/Animation/LoopTransformAnimationQXNew.h"
#include "game/core/Animation/SimpleJumpscareNew.h"
#include "game/core/Animation/SingleTransformAnimationNew.h"
#include "game/core/Datas/BossDataQXNew.h"
#include "game/core/Datas/EnemyDataQXNew.h"
#include "game/core/Datas/InteractDataQXNew.h"
#include "game/core/Datas/ItemDataQXNew.h"
#include "game/core/Datas/ListInteractDataQXNew.h"
#include "game/core/Datas/ListItemDataQXNew.h"
#include "game/core/Datas/ObstacleDataQXNew.h"
#include "game/core/GamePlay/ClickButtonTutorialNew.h"
#include "game/core/GamePlay/DisplayHPNew.h"
#include "game/core/GamePlay/FillMaterialNew.h"
#include "game/core/GamePlay/FloatingDamageNew.h"
#include "game/core/GamePlay/HealthBarNew.h"
#include "game/core/GamePlay/HealthNew.h"
#include "game/core/GamePlay/MoneyNew.h"
#include "game/core/GamePlay/Revie.h"
#include "game/core/Managers/AppRemoteDatasQXNew.h"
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
    engine::TypeRegistry::RegisterType<AppRemoteDatasQXNew>("AppRemoteDatasQXNew");
    engine::TypeRegistry::RegisterType<BossDataQXNew>("BossDataQXNew");
    engine::TypeRegistry::RegisterType<ChainTransformTogglerNew>("ChainTransformTogglerNew");
    engine::TypeRegistry::RegisterType<ClickButtonTutorialNew>("ClickButtonTutorialNew");
    engine::TypeRegistry::RegisterType<DisplayHPNew>("DisplayHPNew");
    engine::TypeRegistry::RegisterType<EnemyDataQXNew>("EnemyDataQXNew");
    engine::TypeRegistry::RegisterType<FillMaterialNew>("FillMaterialNew");
    engine::TypeRegistry::RegisterType<FloatingDamageNew>("FloatingDamageNew");
    engine::TypeRegistry::RegisterType<HealthBarNew>("HealthBarNew");
    engine::TypeRegistry::RegisterType<HealthNew>("HealthNew");
    engine::TypeRegistry::RegisterType<InteractDataQXNew>("InteractDataQXNew");
    engine::TypeRegistry::RegisterType<ItemDataQXNew>("ItemDataQXNew");
    engine::TypeRegistry::RegisterType<LayerTogglerNew>("LayerTogglerNew");
    engine::TypeRegistry::RegisterType<LightTogglerNew>("LightTogglerNew");
    engine::TypeRegistry::RegisterType<ListInteractDataQXNew>("ListInteractDataQXNew");
    engine::TypeRegistry::RegisterType<ListItemDataQXNew>("ListItemDataQXNew");
    engine::TypeRegistry::RegisterType<LoopTransformAnimationQXNew>("LoopTransformAnimationQXNew");
    engine::TypeRegistry::RegisterType<MaterialTogglerNew>("MaterialTogglerNew");
    engine::TypeRegistry::RegisterType<MoneyNew>("MoneyNew");
    engine::TypeRegistry::RegisterType<ObstacleDataQXNew>("ObstacleDataQXNew");
    engine::TypeRegistry::RegisterType<OnOffGroupTogglerNew>("OnOffGroupTogglerNew");
    engine::TypeRegistry::RegisterType<ParticleTogglerNew>("ParticleTogglerNew");
    engine::TypeRegistry::RegisterType<Revie>("Revie");
    engine::TypeRegistry::RegisterType<SimpleJumpscareNew>("SimpleJumpscareNew");
    engine::TypeRegistry::RegisterType<SingleTransformAnimationNew>("SingleTransformAnimationNew");
    engine::TypeRegistry::RegisterType<TogglerGroupNew>("TogglerGroupNew");
    engine::TypeRegistry::RegisterType<TransformTogglerNew>("TransformTogglerNew");
    engine::TypeRegistry::RegisterType<TutorialNew>("TutorialNew");
}
