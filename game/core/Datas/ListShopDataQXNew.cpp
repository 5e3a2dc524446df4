/*
 * Tracks which item of a shop list is in use through a saved ID, and filters the entries by lock
 * and ownership state. Using resolves the saved ID to an entry, with the first non-null entry as
 * its fallback. The filters share Where, which skips null entries and keeps list order.
 */
#include "game/core/Datas/ListShopDataQXNew.h"

#include "engine/data/Prefs.h"

engine::Event<const std::string&, ShopDataQXNew&>& ListShopDataQXNew::OnChangeUsing() {
    // One event serves all the shop lists, so handlers tell them apart by the list ID passed
    // first.
    static engine::Event<const std::string&, ShopDataQXNew&> event;
    return event;
}

std::string ListShopDataQXNew::UsingID() const {
    const std::shared_ptr<ShopDataQXNew> first = First();
    // The default is returned but not saved, so it follows the list's order until an item is put
    // in use.
    return engine::Prefs::GetString(usingKey(), first ? first->ID : "");
}

void ListShopDataQXNew::SetUsingID(std::string_view id) {
    engine::Prefs::SetString(usingKey(), id);
}

std::shared_ptr<ShopDataQXNew> ListShopDataQXNew::Using() const {
    std::shared_ptr<ShopDataQXNew> data = GetData(UsingID());
    return data ? data : First();
}

void ListShopDataQXNew::Use(ShopDataQXNew& data) {
    // The ID is saved before the event is raised, so a handler that calls UsingID already sees the
    // new item.
    SetUsingID(data.ID);
    OnChangeUsing().Raise(ID, data);
}

std::shared_ptr<ShopDataQXNew> ListShopDataQXNew::LockedSkin() const {
    const std::vector<std::shared_ptr<ShopDataQXNew>> locked = GetLockedSkins();
    return locked.empty() ? nullptr : locked.front();
}

std::vector<std::shared_ptr<ShopDataQXNew>> ListShopDataQXNew::GetLockedSkins() const {
    return Where([](const ShopDataQXNew& data) { return !data.IsUnlocked(); });
}

std::vector<std::shared_ptr<ShopDataQXNew>> ListShopDataQXNew::GetCanOwnSkins() const {
    return Where([](const ShopDataQXNew& data) { return data.IsUnlocked() && !data.IsOwned(); });
}

std::vector<std::shared_ptr<ShopDataQXNew>> ListShopDataQXNew::OwnedSkins() const {
    return Where([](const ShopDataQXNew& data) { return data.IsOwned(); });
}

std::shared_ptr<ShopDataQXNew> ListShopDataQXNew::First() const {
    for (const auto& data : Datas) {
        if (data) return data;
    }
    return nullptr;
}

template <class Predicate>
std::vector<std::shared_ptr<ShopDataQXNew>> ListShopDataQXNew::Where(Predicate predicate) const {
    std::vector<std::shared_ptr<ShopDataQXNew>> found;
    for (const auto& data : Datas) {
        if (data && predicate(*data)) found.push_back(data);
    }
    return found;
}
