#pragma once
// A pooled icon of a reward flight.
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "modules/zem/Pool/RecyclableObject.h"

namespace ZemExtension {

class JumpIcon : public RecyclableObject {
public:
    engine::Ref<engine::Image> iconImage;
    float timeCollect = 0.5f;  // seconds; Jump takes its own

    void SetIcon(std::shared_ptr<engine::Sprite> sprite, bool setNative);
    void SetSize(float width, float height);
    // Pops up at collectPosition, then flies to point; game time. Back in the pool after.
    void Jump(engine::Vector3 collectPosition, engine::Transform& point, float timeScaleUp, float timeCollect,
              std::function<void()> finish);

    void Fields(engine::FieldVisitor& v) {
        RecyclableObject::Fields(v);
        v.Field("iconImage", iconImage);
        v.Field("timeCollect", timeCollect);
    }
};

}  // namespace ZemExtension
