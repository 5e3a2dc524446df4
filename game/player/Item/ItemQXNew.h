#pragma once
// A pooled object of a carried item with its three poses: lying free, held in a hand and
// stacked on the backpack.
#include <memory>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "game/core/Datas/ItemDataQXNew.h"
#include "game/core/GamePlay/MovingCTransformQXNew.h"
#include "game/core/Toggler/TransformConfigs.h"
#include "game/player/Character/CarryType.h"
#include "game/player/Item/ItemAttachmentQXNew.h"
#include "game/player/Item/ItemSlot.h"
#include "modules/zem/Pool/RecyclableObject.h"

class ItemQXNew : public ZemExtension::RecyclableObject {
public:
    ::CarryType CarryType = ::CarryType::Normal;
    ItemSlot Slot = ItemSlot::Hand;
    std::shared_ptr<ItemDataQXNew> Data;
    engine::Ref<MovingCTransformQXNew> Mover;  // the jump onto the backpack
    bool Replace = false;  // collected: everything else goes on the back, this one in hand
    TransformConfigs freeConfig;
    TransformConfigs holdConfig;
    TransformConfigs backPackConfig;
    std::vector<engine::Ref<ItemAttachmentQXNew>> attachments;

    // Under parent at a zero local pose and scale 1.
    void ResetTransform(engine::Transform* parent);
    void BeHold(engine::Transform* parent);
    void Free(engine::Transform* anchor);
    // Lying at a world position, under the gameplay manager so it stays with the play.
    void Free(engine::Vector3 position);
    void SetConfig(const TransformConfigs& config);
    // Every attachment attacks, in list order.
    void Attack(BossQXNew& boss);

    void Fields(engine::FieldVisitor& v) {
        RecyclableObject::Fields(v);
        v.Field("CarryType", CarryType);
        v.Field("Slot", Slot);
        v.Field("Data", Data);
        v.Field("Mover", Mover);
        v.Field("Replace", Replace);
        v.Field("freeConfig", freeConfig);
        v.Field("holdConfig", holdConfig);
        v.Field("backPackConfig", backPackConfig);
        v.Field("attachments", attachments);
    }
};
