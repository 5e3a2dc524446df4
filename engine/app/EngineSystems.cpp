/*
 * Builds up a new engine by adding its systems one after another, then the local services, then
 * the scene file reader. The sequence of calls is behaviour, not style: systems that share a stage
 * run in the order they are added here, so moving a line can change what a system sees within a
 * frame.
 */
#include "engine/app/EngineSystems.h"

#include "engine/app/EngineLoaders.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/data/SceneFiles.h"
#include "engine/input/Input.h"
#include "engine/nav/NavWorld.h"
#include "engine/net/WebClient.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/LocalServices.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void InstallEngineSystems(Engine& engine, DisplayMode mode) {
    RegisterEngineLoaders();
    engine.AddSystem<Input>();
    engine.AddSystem<AudioSystem>();
    engine.AddSystem<EventSystem>();
    engine.AddSystem<TweenSystem>();
    engine.AddSystem<PhysicsWorld>();
    engine.AddSystem<NavWorld>();
    engine.AddSystem<AnimatorSystem>();
    engine.AddSystem<VirtualCameraSystem>();
    engine.AddSystem<WebClient>(engine);
    AddLocalServices(engine, mode);
    UseSceneFiles(engine.Scenes());
}

}  // namespace engine
