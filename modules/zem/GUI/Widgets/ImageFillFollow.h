#pragma once
// Rides the fill edge of a horizontally filled bar anchored at its centre.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace ZemExtension {

class ImageFillFollow : public engine::Behaviour {
public:
    engine::Ref<engine::Image> followImage;

    void Update() override;

    void Fields(engine::FieldVisitor& v) { v.Field("followImage", followImage); }
};

}  // namespace ZemExtension
