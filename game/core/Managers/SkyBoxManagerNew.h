#pragma once
// Sets the sky of its scene when the scene starts; a world load puts the gameplay manager's
// sky back afterwards.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/render/Material.h"

class SkyBoxManagerNew : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> skyboxMaterial;

    void Start() override;

    void Fields(engine::FieldVisitor& v) { v.Field("skyboxMaterial", skyboxMaterial); }
};
