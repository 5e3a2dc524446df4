#pragma once
// Feeds a fill level to its renderer's own material every frame: the shader reads the
// world height of the fill's centre from "_YCenter" and how high it fills from "_FillAmount".
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

class FillMaterialNew : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> _renderer;
    float height = 0;     // world units at a full fill
    float offset = 0;     // world units added to this object's height
    float fillAmout = 0;  // 0 to 1

    void Update() override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("_renderer", _renderer);
        v.Field("height", height);
        v.Field("offset", offset);
        v.Field("fillAmout", fillAmout);
    }
};
