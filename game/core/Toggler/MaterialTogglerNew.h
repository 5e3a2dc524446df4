#pragma once
// Gives a renderer onMaterial when open and offMaterial when closed. The renderer takes the
// material as assigned; anything that later writes to its material writes to its own copy.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/core/Toggler/InstantToggler.h"

class MaterialTogglerNew : public InstantToggler {
public:
    engine::Ref<engine::Renderer> _renderer;
    std::shared_ptr<engine::Material> offMaterial;
    std::shared_ptr<engine::Material> onMaterial;

    void SetState(bool isOpen) override;

    void Fields(engine::FieldVisitor& v) {
        TogglerNew::Fields(v);
        v.Field("_renderer", _renderer);
        v.Field("offMaterial", offMaterial);
        v.Field("onMaterial", onMaterial);
    }

protected:
    std::string_view MissingReference() const override { return _renderer ? "" : "_renderer"; }
};
