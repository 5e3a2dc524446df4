/*
 * Aims the whole transform at the point, then zeroes the two local angles that are not kept: local
 * angles (20, 50, 0) with Y kept become (0, 50, 0).
 */
#include "game/player/GrabPack/RotateToPlaneNew.h"

#include "engine/core/Transform.h"

void RotateToPlaneNew::LookAt(engine::Vector3 point, engine::Axis kept) {
    transform().LookAt(point);
    const engine::Vector3 euler = transform().LocalEulerAngles();
    engine::Vector3 masked = engine::Vec3::zero;
    switch (kept) {
        case engine::Axis::X:
            masked.x = euler.x;
            break;
        case engine::Axis::Y:
            masked.y = euler.y;
            break;
        case engine::Axis::Z:
            masked.z = euler.z;
            break;
    }
    transform().SetLocalEulerAngles(masked);
}
