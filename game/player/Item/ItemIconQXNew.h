#pragma once
// An item's picture on a level object that asks for it, with a tick once delivered.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Datas/ItemDataQXNew.h"
#include "modules/zem/Animations/SpringAnimation.h"

class ItemIconQXNew : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> avatarRender;
    engine::Ref<engine::GameObject> check;  // the tick
    engine::Ref<ZemExtension::SpringAnimation> checkSpring;

    const std::shared_ptr<ItemDataQXNew>& Data() const { return data; }

    // Shows the item's avatar.
    void SetData(std::shared_ptr<ItemDataQXNew> item);
    void ToggleCheck(bool value);
    void CheckAnimation();
    // The pop, with the tick shown.
    void Check();

    void Fields(engine::FieldVisitor& v) {
        v.Field("avatarRender", avatarRender);
        v.Field("check", check);
        v.Field("checkSpring", checkSpring);
    }

private:
    std::shared_ptr<ItemDataQXNew> data;
};
