#include "game/player/GrabPack/RobotArmNew.h"

void RobotArmNew::Update() {
    const engine::Transform* target = followPoint.Get();
    if (!target) return;
    const engine::Vector3 point = target->Position();
    // Yaw first: the pitch joint sits on the yaw joint and aims from its new heading.
    if (RotateToPlaneNew* yaw = yAxis.Get()) yaw->LookAt(point, engine::Axis::Y);
    if (RotateToPlaneNew* pitch = xAxis.Get()) pitch->LookAt(point, engine::Axis::X);
}
