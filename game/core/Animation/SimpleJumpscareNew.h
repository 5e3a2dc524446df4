#pragma once
// A scare that plays once per scene load, the first time the player walks into its trigger
// volume from the front (the side its forward axis points to): a pooled scare object under
// main and a one-shot animation, after which the object goes back to the pool. The player
// is any collider tagged "Player".
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "modules/zem/Animations/SingleAnimation.h"
#include "modules/zem/Pool/RecyclableObject.h"

class SimpleJumpscareNew : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> main;  // the scare object's parent
    engine::Ref<ZemExtension::SingleAnimation> singleAnimation;
    engine::Ref<ZemExtension::RecyclableObject> mainPrefab;  // a template
    bool prepare = false;  // spawn the scare object at start rather than at the scare
    engine::Ref<ZemExtension::RecyclableObject> jumpscareObject;
    bool isDone = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    virtual void OnPlayerEnter(const engine::Transform& player);

    void Fields(engine::FieldVisitor& v) {
        v.Field("main", main);
        v.Field("singleAnimation", singleAnimation);
        v.Field("mainPrefab", mainPrefab);
        v.Field("prepare", prepare);
        v.Field("jumpscareObject", jumpscareObject);
        v.Field("isDone", isDone);
    }

private:
    void Spawn();
};
