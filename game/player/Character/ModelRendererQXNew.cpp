/*
 * Applies MaterialExtension to each material of the listed renderers, skipping empty entries. The
 * flicker is a routine that makes the materials transparent, writes a new alpha every frame and
 * ends by restoring the opaque mode.
 */
#include "game/player/Character/ModelRendererQXNew.h"

#include <cmath>
#include <memory>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "game/player/Character/MaterialExtension.h"

template <class F>
void ModelRendererQXNew::ForEachMaterial(F&& apply) {
    for (const engine::Ref<engine::Renderer>& renderer : renderers) {
        if (!renderer) continue;
        for (const std::shared_ptr<engine::Material>& material : renderer->GetMaterials()) {
            if (material) apply(*material);
        }
    }
}

void ModelRendererQXNew::Opaque() {
    ForEachMaterial([](engine::Material& m) { MaterialExtension::SetOpaque(m); });
}

void ModelRendererQXNew::Transparent() {
    ForEachMaterial([](engine::Material& m) { MaterialExtension::SetTransparent(m); });
}

void ModelRendererQXNew::SetAlpha(float alpha) {
    ForEachMaterial([alpha](engine::Material& m) { MaterialExtension::SetAlpha(m, alpha); });
}

void ModelRendererQXNew::DoFlicker(float time) {
    // The fade count divides by timeDo.
    if (timeDo <= 0) {
        engine::Log::Warning(DebugName() + ": field \"timeDo\": must be above 0 to flicker");
        return;
    }
    // An older flicker left running would write its own alpha and switch to opaque in the middle
    // of the new one.
    StopAllRoutines();
    // With timeDo 0.25, a time of 1.1 gives 4.4 and so 4 fades; a time shorter than timeDo gives
    // none.
    StartRoutine(Flicker(static_cast<int>(std::floor(time / timeDo))));
}

engine::Routine ModelRendererQXNew::Flicker(int cycles) {
    engine::Log::Info(engine::Format("Do flicker in {0}s", timeDo * static_cast<float>(cycles)));
    Transparent();
    for (int i = 0; i < cycles; ++i) {
        // Even fades run from startAlpha to endAlpha and odd ones back, so each begins where the
        // last was heading.
        const float from = i % 2 == 0 ? startAlpha : endAlpha;
        const float to = i % 2 == 0 ? endAlpha : startAlpha;
        float elapsed = 0;
        while (elapsed < timeDo) {
            elapsed += engine::Time::DeltaTime();
            SetAlpha(engine::Mathf::Lerp(from, to, elapsed / timeDo));
            co_await engine::NextFrame{};
        }
    }
    Opaque();
}
