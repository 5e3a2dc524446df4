/*
 * Maps each concrete rendering type to the string that data uses for it. Renderer has no entry
 * because its constructors are protected and only its subclasses can be created.
 */
#include "engine/render/RenderTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

void RegisterRenderTypes() {
    // These strings are what saved data refers to, so changing one leaves existing data with a
    // name no longer registered here.
    TypeRegistry::RegisterType<Camera>("Camera");
    TypeRegistry::RegisterType<Light>("Light");
    TypeRegistry::RegisterType<LineRenderer>("LineRenderer");
    TypeRegistry::RegisterType<Material>("Material");
    TypeRegistry::RegisterType<MeshFilter>("MeshFilter");
    TypeRegistry::RegisterType<MeshRenderer>("MeshRenderer");
    TypeRegistry::RegisterType<ParticleSystem>("ParticleSystem");
    TypeRegistry::RegisterType<SpriteRenderer>("SpriteRenderer");
    TypeRegistry::RegisterType<TextMesh>("TextMesh");
}

}  // namespace engine
