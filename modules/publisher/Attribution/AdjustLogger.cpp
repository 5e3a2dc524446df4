/*
 * Ties the attribution service to AdManager's static events: one starts it, the other passes on
 * the revenue of each paid impression. Start both subscribes and checks the current state, so the
 * order in which this behaviour and the ads get ready does not matter.
 */
#include "modules/publisher/Attribution/AdjustLogger.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/AttributionService.h"
#include "modules/publisher/Ads/AdManager.h"

namespace Publisher {

namespace {

engine::AttributionService* Attribution() {
    return engine::Engine::FindSystem<engine::AttributionService>();
}

}  // namespace

void AdjustLogger::Start() {
    AdManager::OnApplovinAdsRevenuePaid().Subscribe(*this, [](const engine::AdInfo& info) {
        // Looked up for each impression; without the service the report is skipped.
        if (engine::AttributionService* attribution = Attribution())
            attribution->TrackAdRevenue(
                {MediationSource, info.revenue, "USD", info.networkName, info.adUnitId, info.placement});
    });
    AdManager::OnInitilized().Subscribe(*this, [this] { StartAttribution(); });
    // Ads that finished initialising before this start would otherwise never start it.
    if (AdManager* ads = AdManager::Ins(); ads && ads->IsAdsInited()) StartAttribution();
}

void AdjustLogger::StartAttribution() {
    // Both the event and the direct check in Start lead here, so the flag lets only the first call
    // through.
    if (started) return;
    started = true;
    engine::Log::Info("Starting attribution");
    if (engine::AttributionService* attribution = Attribution())
        attribution->Start(AdjustAppToken, engine::AttributionEnvironment::Production);
}

}  // namespace Publisher
