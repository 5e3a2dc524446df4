#pragma once
// Something sold in the shop (a skin, a hat), kept in a list that remembers which item is
// in use. Owning one always puts it in use.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "modules/zem/Datas/LockedFeatureData.h"

class ListShopDataQXNew;

class ShopDataQXNew : public ZemExtension::LockedFeatureData {
public:
    std::shared_ptr<engine::Sprite> NameSprite;  // the item's name art
    std::shared_ptr<engine::Sprite> BGSprite;    // its card's background
    std::shared_ptr<ListShopDataQXNew> Manager;  // the list that holds it
    int Price = 0;                               // coins

    void Use();
    bool IsUsing() const;
    // Unlocks and owns (with its chains), sends "own" with its ID, then puts it in use.
    void Own(const std::string& placement) override;

    void Fields(engine::FieldVisitor& v) override;
};
