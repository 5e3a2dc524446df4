#include "engine/app/EngineSystems.h"

#include "engine/app/EngineLoaders.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/data/SceneFiles.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/LocalServices.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void InstallEngineSystems(Engine& engine, DisplayMode mode) {
    RegisterEngineLoaders();
    Input::Install(engine);
    EventSystem::Install(engine);
    TweenSystem::Install(engine);
    PhysicsWorld::Current();
    AudioSystem::Of(engine);
    AddLocalServices(engine, mode);
    UseSceneFiles(engine.Scenes());
}

}  // namespace engine
