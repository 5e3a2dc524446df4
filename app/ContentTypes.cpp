/*
 * Gathers the component and data-asset registration of the engine, the two modules and the game
 * into one call. It runs each library's own function in turn, engine first and game last, and
 * keeps no state. StartGame calls it before it registers or loads a scene.
 */
#include "app/ContentTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/ik/IkTypes.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/core/GameCoreTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/screens/GameScreenTypes.h"
#include "modules/publisher/PublisherTypes.h"
#include "modules/zem/GUI/ScreenKitTypes.h"

void RegisterContentTypes() {
    engine::RegisterAnimTypes();
    engine::RegisterAudioTypes();
    engine::RegisterCameraTypes();
    engine::RegisterIkTypes();
    engine::RegisterNavTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
    ZemExtension::RegisterScreenKitTypes();
    Publisher::RegisterPublisherTypes();
    RegisterGameCoreTypes();
    RegisterPlayerTypes();
    RegisterGameScreenTypes();
}
