/*
 * Adds to the texture offset every frame while the flag is set; Stop only clears the flag, so the
 * texture halts in place.
 */
#include "modules/zem/Animations/MaterialOffsetAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace ZemExtension {

void MaterialOffsetAnim::Update() {
    if (!isPlaying) return;
    auto* renderer = gameObject().GetComponent<engine::Renderer>();
    if (!renderer) return;
    std::shared_ptr<engine::Material> material = renderer->GetMaterial();
    if (!material) return;
    // Frame time makes the speed independent of frame rate: 0.5 over 0.02 s adds 0.01.
    material->SetTextureOffset(
        "_MainTex", material->GetTextureOffset("_MainTex") + deltaSpeed * engine::Time::DeltaTime());
}

}  // namespace ZemExtension
