#pragma once
// The pooled damage number that rises from a hit. It fades in, holds and fades out on real
// time, so it also finishes while the game is paused, then goes back to the pool.
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/GamePlay/BigMoneyNew.h"
#include "modules/zem/Pool/RecyclableObject.h"

class FloatingDamageNew : public ZemExtension::RecyclableObject {
public:
    engine::Ref<engine::Text> textMesh;
    engine::Vector3 Offset{0, 2, 0};      // added to the spawn position
    float duration = 2;                   // seconds; the number lives 0.3 s less than this
    engine::Vector3 RandomX{0.5f, 0, 0};  // half-ranges of the random scatter per axis
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // "-" and the amount; moves by Offset, then by a uniform scatter within RandomX per axis.
    void SetText(const BigMoneyNew& damage);

    void OnEnable() override;
    void OnDisable() override;

    void Fields(engine::FieldVisitor& v) {
        RecyclableObject::Fields(v);
        v.Field("textMesh", textMesh);
        v.Field("Offset", Offset);
        v.Field("duration", duration);
        v.Field("RandomX", RandomX);
        v.Field("canvasGroup", canvasGroup);
    }

private:
    // Back to scale 1 and the given alpha, with every fade stopped.
    void Reset(float alpha);
};
