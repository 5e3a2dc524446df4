#pragma once
// The ad service served locally: loads fill at the configured rate after the configured
// latency per format, and a shown full-screen ad stays on screen until closed. Headless, it
// closes itself after the configured show time; in the window the window backend draws the
// placeholder (full screen, or a strip for the banner) and its close button.
#include <cstdint>
#include <map>
#include <optional>
#include <random>

#include "engine/core/Engine.h"
#include "engine/services/AdService.h"
#include "engine/services/DelayedCalls.h"
#include "engine/services/DisplayMode.h"
#include "engine/services/ServiceSettings.h"

namespace engine {

class LocalAdNetwork : public AdService, public EngineSystem {
public:
    // Completions are handed out early in the frame, before the game's updates see them.
    static constexpr FrameStage kStages[] = {FrameStage::Input};

    struct BannerStrip {
        std::string adUnitId;
        BannerPosition position;
        Color background;
    };

    LocalAdNetwork(Engine& engine, ServiceSettings::Ads settings, DisplayMode mode);

    void Initialize(const AdInitSettings& settings, std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return initialized_; }
    std::string CountryCode() const override { return settings_.countryCode; }
    void CreateBanner(const std::string& adUnitId, BannerPosition position, Color background) override;
    void HideBanner(const std::string& adUnitId) override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;
    AdFormatEvents& Events(AdFormat format) override { return events_[static_cast<int>(format)]; }

    // The full-screen ad on screen, or null.
    const AdInfo* ShowingAd() const { return showing_ ? &*showing_ : nullptr; }
    // The close button: a rewarded ad grants its reward, then every ad reports hidden.
    void CloseShowingAd();
    void ClickShowingAd();
    // The banner on screen, if any.
    std::optional<BannerStrip> ShownBanner() const;
    void ClickBanner();
    const ServiceSettings::Ads& Settings() const { return settings_; }

    void Step(FrameStage) override { calls_.Run(); }

private:
    enum class UnitState { Idle, Loading, Ready, Showing };
    struct Unit {
        explicit Unit(AdFormat f) : format(f) {}
        AdFormat format;
        UnitState state = UnitState::Idle;
        BannerPosition position = BannerPosition::BottomCenter;
        Color background;
        bool bannerWanted = false;  // shown once loaded
    };

    AdInfo Info(const std::string& adUnitId, AdFormat format, const std::string& placement) const;
    const AdFormatSettings& FormatSettings(AdFormat format) const;
    void FinishLoad(const std::string& adUnitId);
    void PayBanner(const std::string& adUnitId);
    void Later(std::function<void()> call) { calls_.After(0, std::move(call)); }

    ServiceSettings::Ads settings_;
    DisplayMode mode_;
    DelayedCalls calls_;
    AdFormatEvents events_[4];
    std::map<std::string, Unit> units_;
    std::optional<AdInfo> showing_;
    uint64_t showSerial_ = 0;  // tells a self-close timer whether its ad is still the one showing
    bool initialized_ = false;
    std::mt19937 fillRandom_{1};  // its own stream, so ads never shift the game's random numbers
};

}  // namespace engine
