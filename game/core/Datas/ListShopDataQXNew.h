#pragma once
// A list of shop items with the saved ID of the one in use ("using_item_" + the list's ID).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/Datas/ShopDataQXNew.h"
#include "modules/zem/Datas/ListBaseData.h"

class ListShopDataQXNew : public ZemExtension::ListBaseData<ShopDataQXNew> {
public:
    // (the list's ID, the item now in use)
    static engine::Event<const std::string&, ShopDataQXNew&>& OnChangeUsing();

    std::string usingKey() const { return "using_item_" + ID; }

    // The first item's ID while none is saved.
    std::string UsingID() const;
    void SetUsingID(std::string_view id);
    // The first item when UsingID names none; null for an empty list.
    std::shared_ptr<ShopDataQXNew> Using() const;
    virtual void Use(ShopDataQXNew& data);

    std::shared_ptr<ShopDataQXNew> LockedSkin() const;  // the first locked item; null when none
    std::vector<std::shared_ptr<ShopDataQXNew>> GetLockedSkins() const;
    std::vector<std::shared_ptr<ShopDataQXNew>> GetCanOwnSkins() const;  // unlocked, not owned
    std::vector<std::shared_ptr<ShopDataQXNew>> OwnedSkins() const;

private:
    std::shared_ptr<ShopDataQXNew> First() const;
    template <class Predicate>
    std::vector<std::shared_ptr<ShopDataQXNew>> Where(Predicate predicate) const;
};
