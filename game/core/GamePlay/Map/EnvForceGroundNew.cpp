/*
 * Scales the direction object's forward axis by the constant force, giving zero without one.
 */
#include "game/core/GamePlay/Map/EnvForceGroundNew.h"

engine::Vector3 EnvForceGroundNew::Force() const {
    const engine::Transform* direction = directionObject.Get();
    return direction ? direction->Forward() * constForce : engine::Vector3{0, 0, 0};
}
