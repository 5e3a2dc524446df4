/*
 * Holds references to enabled cameras and brains, picks the live camera on request and updates the
 * brains each step. List order matters: it settles ties between equal priorities.
 */
#include "engine/camera/VirtualCameraSystem.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
template <class T>
void Remove(std::vector<Ref<T>>& list, T& item) {
    // Empty references are swept out along with the item.
    std::erase_if(list, [&](const Ref<T>& r) { return r.Get() == &item || !r; });
}
}  // namespace

void VirtualCameraSystem::Step(FrameStage) {
    std::erase_if(brains_, [](const Ref<CameraBrain>& b) { return !b; });
    auto brains = brains_;  // a brain's update may enable or disable others
    for (const auto& brain : brains) {
        // Tested again, since an earlier brain's update may have emptied the reference.
        if (brain) brain->UpdateCamera(Time::DeltaTime());
    }
}

VirtualCamera* VirtualCameraSystem::LiveCamera() const {
    VirtualCamera* live = nullptr;
    for (const auto& ref : cameras_) {
        VirtualCamera* camera = ref.Get();
        // Equality lets the later entry win: priorities 10, 20, 20 give the third camera.
        if (camera && (!live || camera->Priority() >= live->Priority())) live = camera;
    }
    return live;
}

void VirtualCameraSystem::Enabled(VirtualCamera& camera) {
    // Removing first avoids a duplicate and moves a re-enabled camera to the end.
    Remove(cameras_, camera);
    cameras_.push_back(Ref<VirtualCamera>(camera));
}
void VirtualCameraSystem::Disabled(VirtualCamera& camera) {
    Remove(cameras_, camera);
}
void VirtualCameraSystem::Enabled(CameraBrain& brain) {
    Remove(brains_, brain);
    brains_.push_back(Ref<CameraBrain>(brain));
}
void VirtualCameraSystem::Disabled(CameraBrain& brain) {
    Remove(brains_, brain);
}

}  // namespace engine
