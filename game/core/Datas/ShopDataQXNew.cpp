/*
 * Ties a shop item to the list that tracks which one is in use. Own completes the base ownership
 * step first, logs the event when a logger exists, and then calls Use, which passes the item to
 * its Manager list.
 */
#include "game/core/Datas/ShopDataQXNew.h"

#include "engine/core/Log.h"
#include "game/core/Datas/ListShopDataQXNew.h"
#include "modules/publisher/Analytics/FirebaseLogger.h"

void ShopDataQXNew::Use() {
    if (!Manager) {
        engine::Log::Error("Shop item '" + ID + "' has no Manager list, so it cannot be put in use");
        return;
    }
    Manager->Use(*this);
}

bool ShopDataQXNew::IsUsing() const {
    // Before an ID is saved, the list reports its first item, so that item counts as in use
    // without a call to Use.
    return Manager && ID == Manager->UsingID();
}

void ShopDataQXNew::Own(const std::string& placement) {
    LockedFeatureData::Own(placement);
    if (Publisher::FirebaseLogger* logger = Publisher::FirebaseLogger::Ins())
        logger->LogEvent("own", {"id", ID});
    Use();
}

void ShopDataQXNew::Fields(engine::FieldVisitor& v) {
    LockedFeatureData::Fields(v);
    v.Field("NameSprite", NameSprite);
    v.Field("BGSprite", BGSprite);
    v.Field("Manager", Manager);
    v.Field("Price", Price);
}
