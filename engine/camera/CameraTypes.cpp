/*
 * Enters the camera components in the type registry, and has to run before data that names them is
 * loaded.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraCollider.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/ThirdPersonFollow.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

void RegisterCameraTypes() {
    // The string is the name data uses, so it must stay the same if the class is renamed.
    TypeRegistry::RegisterType<CameraBrain>("CameraBrain");
    TypeRegistry::RegisterType<CameraCollider>("CameraCollider");
    TypeRegistry::RegisterType<CameraNoise>("CameraNoise");
    TypeRegistry::RegisterType<ThirdPersonFollow>("ThirdPersonFollow");
    TypeRegistry::RegisterType<VirtualCamera>("VirtualCamera");
}

}  // namespace engine
