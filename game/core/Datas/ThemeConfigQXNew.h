/*
 * Bundles a fog colour with shared references to a skybox and a ground material as one data asset,
 * passing the three values to the field visitor under their member names.
 */
#pragma once
// A world's look, carried for the scenes and authoring tools.
#include <memory>

#include "engine/core/Color.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Material.h"

class ThemeConfigQXNew : public engine::DataAsset {
public:
    engine::Color FogColor;
    // Both materials start null, so a theme with no material assigned carries empty pointers and
    // its reader has to allow for that.
    std::shared_ptr<engine::Material> SkyboxMaterial;
    std::shared_ptr<engine::Material> GroundMaterial;

    void Fields(engine::FieldVisitor& v) override {
        v.Field("FogColor", FogColor);
        v.Field("SkyboxMaterial", SkyboxMaterial);
        v.Field("GroundMaterial", GroundMaterial);
    }
};
