/*
 * Ties the life of a pooled UI follower to a component in the world. Enabling the point goes
 * through Follower, which spawns one through TransformFollowerManager if none is held; disabling
 * merely hides it, so the same follower returns on the next enable.
 */
#pragma once
// A world point with one UI follower: spawned on first need, shown and hidden with the
// point, destroyed with it.
#include <concepts>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "modules/zem/Packages/Followers/TransformFollowerManager.h"

namespace ZemExtension {

template <std::derived_from<TransformFollowerUI> T>
class UIFollowPoint : public engine::Behaviour {
public:
    engine::Ref<T> followerPrefab;

    // Null when there is no manager or no prefab; the next call tries again.
    T* Follower() {
        if (!spawnedFollower) RespawnFollower();
        return spawnedFollower.Get();
    }
    void RespawnFollower() {
        DestroyFollower();
        TransformFollowerManager* manager = TransformFollowerManager::Ins();
        if (manager && followerPrefab)
            spawnedFollower = manager->SpawnControlPositionUI(*followerPrefab, transform());
    }
    // Despite its name this gives the follower back to the pool, and the reference is dropped
    // because the pool may hand that object to another user.
    void DestroyFollower() {
        if (spawnedFollower) spawnedFollower->Recycle();
        spawnedFollower.Reset();
    }

    void OnEnable() override {
        if (T* follower = Follower()) follower->gameObject().SetActive(true);
    }
    void OnDisable() override {
        // Uses the field and not Follower(), which would spawn a follower just to hide it.
        if (spawnedFollower) spawnedFollower->gameObject().SetActive(false);
    }
    void OnDestroy() override {
        // Here the object is really destroyed and does not enter the pool's queue.
        if (spawnedFollower) engine::Destroy(&spawnedFollower->gameObject());
    }

    void Fields(engine::FieldVisitor& v) { v.Field("followerPrefab", followerPrefab); }

private:
    engine::Ref<T> spawnedFollower;
};

// A follow point with the plain follower.
class BasicFP : public UIFollowPoint<TransformFollowerUI> {};

}  // namespace ZemExtension
