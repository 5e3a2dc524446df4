/*
 * Plays an ad network inside the process. A full-screen unit goes from Idle through Loading and
 * Ready to Showing and back to Idle, while a banner stays Ready once loaded and bannerWanted
 * decides whether it is seen. Outcomes are raised from callbacks queued in calls_, which Step runs
 * when due, so no event fires inside the call that caused it. showing_ holds the single
 * full-screen ad on screen, whatever its format.
 */
#include "engine/services/LocalAdNetwork.h"

#include "engine/core/Log.h"

namespace engine {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::AppOpen:
            return "APPOPEN";
    }
    // Reached only by a value outside the enum.
    return "";
}

const char* AdErrorCodeName(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::NoFill:
            return "NoFill";
        case AdErrorCode::NotInitialized:
            return "NotInitialized";
        case AdErrorCode::AdNotReady:
            return "AdNotReady";
        case AdErrorCode::AlreadyShowing:
            return "AlreadyShowing";
    }
    return "";
}

LocalAdNetwork::LocalAdNetwork(Engine& engine, ServiceSettings::Ads settings, DisplayMode mode)
    : settings_(std::move(settings)), mode_(mode), calls_(engine.TimeData()) {}

void LocalAdNetwork::Initialize(const AdInitSettings& settings, std::function<void()> onInitialized) {
    Log::Info(std::string("Ad network initialising (user consent: ") +
              (settings.hasUserConsent ? "yes" : "no") + ")");
    // initialized_ turns true only when this callback runs, so a Load made before then still fails
    // with NotInitialized.
    calls_.After(settings_.initSeconds, [this, onInitialized = std::move(onInitialized)] {
        initialized_ = true;
        Log::Info("Ad network initialised");
        if (onInitialized) onInitialized();
    });
}

AdInfo LocalAdNetwork::Info(const std::string& adUnitId, AdFormat format,
                            const std::string& placement) const {
    return {adUnitId, format, settings_.networkName, placement, FormatSettings(format).revenue};
}

const AdFormatSettings& LocalAdNetwork::FormatSettings(AdFormat format) const {
    // The enum value is the index, so the settings must be in the order of AdFormat.
    return settings_.formats[static_cast<int>(format)];
}

void LocalAdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition position, Color background) {
    // try_emplace keeps a unit that already exists; a second call changes its position and
    // background but not its load state.
    Unit& unit = units_.try_emplace(adUnitId, AdFormat::Banner).first->second;
    unit.position = position;
    unit.background = background;
    Load(AdFormat::Banner, adUnitId);
}

void LocalAdNetwork::HideBanner(const std::string& adUnitId) {
    if (auto found = units_.find(adUnitId); found != units_.end()) found->second.bannerWanted = false;
}

void LocalAdNetwork::Load(AdFormat format, const std::string& adUnitId) {
    if (!initialized_) {
        Later([this, format, adUnitId] {
            Events(format).loadFailed.Raise(
                adUnitId, AdError{AdErrorCode::NotInitialized, "The ad network is not initialised", ""});
        });
        return;
    }
    Unit& unit = units_.try_emplace(adUnitId, format).first->second;
    // A unit that is loading, ready or showing is left alone, so it has at most one load under
    // way.
    if (unit.state != UnitState::Idle) return;
    unit.state = UnitState::Loading;
    calls_.After(FormatSettings(format).loadSeconds, [this, adUnitId] { FinishLoad(adUnitId); });
}

void LocalAdNetwork::FinishLoad(const std::string& adUnitId) {
    // Load made the entry and units_ never drops one, so at() finds it.
    Unit& unit = units_.at(adUnitId);
    std::uniform_real_distribution<double> draw(0, 1);
    // The draw lies from 0 up to but not including 1: a fill rate of 1 fills every load, 0 none,
    // and at 0.7 a draw of 0.7 is already a miss.
    if (draw(fillRandom_) >= FormatSettings(unit.format).fillRate) {
        // Set before the event, so a loadFailed handler can call Load again at once.
        unit.state = UnitState::Idle;
        Events(unit.format)
            .loadFailed.Raise(adUnitId,
                              AdError{AdErrorCode::NoFill, "No fill", "local network: no ad to serve"});
        return;
    }
    // Set before the event, so a handler that asks IsReady gets true.
    unit.state = UnitState::Ready;
    Events(unit.format).loaded.Raise(Info(adUnitId, unit.format, ""));
    if (unit.format == AdFormat::Banner && unit.bannerWanted) PayBanner(adUnitId);
}

bool LocalAdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
    auto found = units_.find(adUnitId);
    return found != units_.end() && found->second.format == format && found->second.state == UnitState::Ready;
}

void LocalAdNetwork::PayBanner(const std::string& adUnitId) {
    Later([this, info = Info(adUnitId, AdFormat::Banner, "")] {
        Events(AdFormat::Banner).revenuePaid.Raise(info);
    });
}

void LocalAdNetwork::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    AdInfo info = Info(adUnitId, format, placement);
    if (format == AdFormat::Banner) {
        auto found = units_.find(adUnitId);
        // A banner that was never created, or is already wanted, is left as it is; showing it
        // twice does not pay twice.
        if (found == units_.end() || found->second.bannerWanted) return;
        found->second.bannerWanted = true;
        // A banner that is still loading is paid from FinishLoad instead.
        if (found->second.state == UnitState::Ready) PayBanner(adUnitId);
        return;
    }
    auto fail = [&](AdErrorCode code, const char* message) {
        // Copies info because this runs after Show has returned; message points to a string
        // literal, which outlives the call.
        Later([this, info, code, message] {
            Events(info.format).displayFailed.Raise(info, AdError{code, message, ""});
        });
    };
    if (showing_) return fail(AdErrorCode::AlreadyShowing, "Another ad is on screen");
    if (!IsReady(format, adUnitId)) return fail(AdErrorCode::AdNotReady, "No ad is loaded for this unit");
    units_.at(adUnitId).state = UnitState::Showing;
    showing_ = info;
    // Ties the timer below to this ad. If ad 1 is closed early and ad 2 is shown, the timer of ad
    // 1 holds serial 1, finds showSerial_ at 2 and leaves ad 2 open.
    uint64_t serial = ++showSerial_;
    Log::Info(std::string("Showing ") + AdFormatName(format) + " ad " + adUnitId + " at " + placement);
    Later([this, info] {
        Events(info.format).displayed.Raise(info);
        Events(info.format).revenuePaid.Raise(info);
    });
    if (mode_ == DisplayMode::Headless) {
        calls_.After(settings_.showSeconds, [this, serial] {
            if (showing_ && showSerial_ == serial) CloseShowingAd();
        });
    }
}

void LocalAdNetwork::CloseShowingAd() {
    if (!showing_) return;
    // Copied before the reset, which destroys the original.
    AdInfo info = *showing_;
    showing_.reset();
    units_.at(info.adUnitId).state = UnitState::Idle;  // a shown ad is used up
    // Reward and hidden are raised from one callback, which fixes their order. The screen is
    // already free by then, so a hidden handler can show another ad.
    Later([this, info] {
        if (info.format == AdFormat::Rewarded)
            Events(info.format).rewardReceived.Raise(info, AdReward{"reward", 1});
        Events(info.format).hidden.Raise(info);
    });
}

void LocalAdNetwork::ClickShowingAd() {
    if (showing_) Later([this, info = *showing_] { Events(info.format).clicked.Raise(info); });
}

std::optional<LocalAdNetwork::BannerStrip> LocalAdNetwork::ShownBanner() const {
    // The map is sorted by unit id, so with several banners wanted and ready the lowest id is
    // returned.
    for (const auto& [id, unit] : units_) {
        if (unit.format == AdFormat::Banner && unit.bannerWanted && unit.state == UnitState::Ready)
            return BannerStrip{id, unit.position, unit.background};
    }
    return std::nullopt;
}

void LocalAdNetwork::ClickBanner() {
    if (auto banner = ShownBanner())
        Later([this, info = Info(banner->adUnitId, AdFormat::Banner, "")] {
            Events(AdFormat::Banner).clicked.Raise(info);
        });
}

}  // namespace engine
