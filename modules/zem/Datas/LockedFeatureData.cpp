/*
 * Keeps a feature's unlocked and owned state in the preference store and spreads ownership to
 * linked features. Own unlocks the feature if needed, runs its links, then saves and announces it;
 * linked features go through their own Own, so chains can run deep. The events and the cycle guard
 * are shared by all assets.
 */
#include "modules/zem/Datas/LockedFeatureData.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "modules/zem/Prefs/PlayerPrefsExtension.h"

namespace ZemExtension {

namespace {
// The assets whose chains are being owned right now, to stop a cycle in authored data.
std::vector<const LockedFeatureData*>& OwningChain() {
    static std::vector<const LockedFeatureData*> chain;
    return chain;
}
}  // namespace

// One event serves every feature, so listeners tell them apart by the ID passed.
engine::Event<const std::string&>& LockedFeatureData::OnUnlocked() {
    static engine::Event<const std::string&> event;
    return event;
}

engine::Event<const std::string&>& LockedFeatureData::OnOwned() {
    static engine::Event<const std::string&> event;
    return event;
}

bool LockedFeatureData::IsUnlocked() const {
    return PlayerPrefsExtension::GetBool(UNLOCK_KEY(), DefaultUnlocked);
}

void LockedFeatureData::SetIsUnlocked(bool value) {
    PlayerPrefsExtension::SetBool(UNLOCK_KEY(), value);
}

bool LockedFeatureData::IsOwned() const {
    return PlayerPrefsExtension::GetBool(OWNED_KEY(), DefaultOwned);
}

void LockedFeatureData::SetIsOwned(bool value) {
    PlayerPrefsExtension::SetBool(OWNED_KEY(), value);
}

void LockedFeatureData::Unlock() {
    SetIsUnlocked(true);
    OnUnlocked().Raise(ID);
}

void LockedFeatureData::Lock() {
    // A feature unlocked by default therefore stays unlocked.
    SetIsUnlocked(DefaultUnlocked);
}

void LockedFeatureData::Own(const std::string& /*placement*/) {
    if (!IsUnlocked()) Unlock();
    // Runs before the flag is saved, so listeners of linked features still read this one's
    // previous owned state, and their OnOwned comes first.
    UnlockNextFeatures();
    SetIsOwned(true);
    OnOwned().Raise(ID);
}

void LockedFeatureData::UnlockNextFeatures() {
    for (const auto& feature : FeaturesToUnlock) {
        if (feature) feature->Unlock();
    }
    std::vector<const LockedFeatureData*>& chain = OwningChain();
    // Pushed before the loop so that a feature listing itself is caught too.
    chain.push_back(this);
    for (const auto& feature : FeaturesToOwn) {
        if (!feature) continue;
        // The chain holds just the current path. If A owns B and B owns A, the second A is found
        // and skipped; a feature reached by two separate branches is owned twice.
        if (std::find(chain.begin(), chain.end(), feature.get()) != chain.end()) {
            engine::Log::Error(
                engine::Format("'{0}' owns '{1}' in a cycle; the cycle is cut", ID, feature->ID));
            continue;
        }
        feature->Own("");
    }
    chain.pop_back();
}

// Linked features keep their state.
void LockedFeatureData::ResetData() {
    SetIsOwned(DefaultOwned);
    SetIsUnlocked(DefaultUnlocked);
}

}  // namespace ZemExtension
