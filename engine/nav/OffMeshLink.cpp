/*
 * Setters store the new value, then notify NavWorld: changes to ends, width, direction or area
 * count as a surface change, while activation sends a notice about this link alone.
 */
#include "engine/nav/OffMeshLink.h"

#include "engine/nav/NavWorld.h"

namespace engine {

namespace {
// A disabled link sends nothing; its stored values wait until OnEnable adds it.
void Rebuild(const OffMeshLink& link) {
    if (link.IsActiveAndEnabled()) Engine::System<NavWorld>().SurfacesChanged();
}
}  // namespace

void OffMeshLink::SetStartTransform(Transform* start) {
    start_ = start;
    Rebuild(*this);
}
void OffMeshLink::SetEndTransform(Transform* end) {
    end_ = end;
    Rebuild(*this);
}
void OffMeshLink::SetWidth(float metres) {
    width_ = metres;
    Rebuild(*this);
}
void OffMeshLink::SetBiDirectional(bool both) {
    biDirectional_ = both;
    Rebuild(*this);
}
void OffMeshLink::SetArea(int area) {
    area_ = area;
    Rebuild(*this);
}
void OffMeshLink::SetActivated(bool on) {
    activated_ = on;
    if (IsActiveAndEnabled()) Engine::System<NavWorld>().LinkActivationChanged(*this);
}

void OffMeshLink::OnEnable() {
    Engine::System<NavWorld>().AddLink(*this);
}
// FindSystem's result is tested because NavWorld may be absent here.
void OffMeshLink::OnDisable() {
    if (auto* world = Engine::FindSystem<NavWorld>()) world->RemoveLink(*this);
}

}  // namespace engine
