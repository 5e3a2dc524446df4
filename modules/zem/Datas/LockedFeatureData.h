#pragma once
// A data asset with saved unlocked and owned flags ("FEATURE_UNLOCKED_" / "FEATURE_OWNED_"
// followed by the ID), chained unlocks and owns, and static events with the ID.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "modules/zem/Datas/BaseData.h"

namespace ZemExtension {

class LockedFeatureData : public BaseData {
public:
    bool DefaultUnlocked = false;
    bool DefaultOwned = false;
    std::vector<std::shared_ptr<LockedFeatureData>> FeaturesToUnlock;  // unlocked when this is owned
    std::vector<std::shared_ptr<LockedFeatureData>> FeaturesToOwn;     // owned when this is owned

    static engine::Event<const std::string&>& OnUnlocked();
    static engine::Event<const std::string&>& OnOwned();

    std::string UNLOCK_KEY() const { return "FEATURE_UNLOCKED_" + ID; }
    std::string OWNED_KEY() const { return "FEATURE_OWNED_" + ID; }

    // Read from the store on every access; the defaults while nothing is saved.
    bool IsUnlocked() const;
    void SetIsUnlocked(bool value);  // no event
    bool IsOwned() const;
    void SetIsOwned(bool value);  // no event

    // Raises OnUnlocked on every call.
    void Unlock();
    // Back to DefaultUnlocked, silently.
    void Lock();
    // Unlocks itself when locked, then its chains, then saves owned and raises OnOwned.
    // placement names the caller for analytics.
    virtual void Own(const std::string& placement);
    void UnlockNextFeatures();
    // Both flags back to their defaults, silently.
    void ResetData();

    void Fields(engine::FieldVisitor& v) override {
        BaseData::Fields(v);
        v.Field("DefaultUnlocked", DefaultUnlocked);
        v.Field("DefaultOwned", DefaultOwned);
        v.Field("FeaturesToUnlock", FeaturesToUnlock);
        v.Field("FeaturesToOwn", FeaturesToOwn);
    }
};

}  // namespace ZemExtension
