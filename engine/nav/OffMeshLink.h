#pragma once
// A hand-made connection between two points of the mesh (a jump, a ladder). Its end points
// are read when the mesh builds; switching Activated takes effect at once.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshHit.h"

namespace engine {

class OffMeshLink : public Behaviour {
public:
    void Fields(FieldVisitor& v) {
        v.Field("startTransform", start_);
        v.Field("endTransform", end_);
        v.Field("width", width_);
        v.Field("biDirectional", biDirectional_);
        v.Field("area", area_);
        v.Field("activated", activated_);
    }

    Transform* StartTransform() const { return start_.Get(); }
    void SetStartTransform(Transform* start);
    Transform* EndTransform() const { return end_.Get(); }
    void SetEndTransform(Transform* end);
    float Width() const { return width_; }
    void SetWidth(float metres);  // how far from its ends an agent may enter, > 0
    bool BiDirectional() const { return biDirectional_; }
    void SetBiDirectional(bool both);
    int Area() const { return area_; }
    void SetArea(int area);  // 0-15
    bool Activated() const { return activated_; }
    void SetActivated(bool on);

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Transform> start_;
    Ref<Transform> end_;
    float width_ = 0.5f;
    bool biDirectional_ = true;
    int area_ = NavAreas::kJump;
    bool activated_ = true;
};

}  // namespace engine
