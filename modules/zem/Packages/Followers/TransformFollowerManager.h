/*
 * Spawns pooled followers and prepares them for use, and declares the conversion that they call
 * back into on each update. A follower therefore depends on this manager for its position as long
 * as it lives.
 */
#pragma once
// The scene's place for UI followers of world points, and the world-to-UI conversion.
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "modules/zem/Extensions/Singleton.h"
#include "modules/zem/Packages/Followers/TransformFollowerUI.h"
#include "modules/zem/Pool/PoolObjects.h"

namespace ZemExtension {

class TransformFollowerManager : public Singleton<TransformFollowerManager> {
public:
    engine::Ref<engine::RectTransform> worldFollowerParent;
    engine::Ref<engine::Canvas> mainCavas;

    // T needs the methods of TransformFollowerUI. Returns null when the pool gives no object.
    template <class T>
    T* SpawnControlPositionUI(const T& prefab, engine::Transform& followTarget) {
        T* follower = PoolObjects::Ins()->Spawn(
            prefab, worldFollowerParent ? &worldFollowerParent->transform() : nullptr);
        if (!follower) return nullptr;
        // Target and parent must be set before ResetPos, which computes the position from both.
        // Without worldFollowerParent a new follower has no parent yet and is put at (100, 100)
        // until its Start has looked one up.
        follower->SetFollowTarget(followTarget);
        if (worldFollowerParent) follower->SetParent(*worldFollowerParent);
        follower->ResetTransform().ResetPos();
        return follower;
    }

    // The world point in parent's space.
    engine::Vector2 GetAnchorPos(const engine::RectTransform& parent, engine::Vector3 world);
    engine::Vector3 GetWorldPos(const engine::RectTransform& parent, engine::Vector3 world);
    engine::Camera* TryGetCamera();

    void Fields(engine::FieldVisitor& v) {
        v.Field("worldFollowerParent", worldFollowerParent);
        v.Field("mainCavas", mainCavas);
    }

private:
    // Filled by TryGetCamera on first use.
    engine::Ref<engine::Camera> mCamera;
};

}  // namespace ZemExtension
