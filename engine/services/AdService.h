#pragma once
// The ad mediation service as the game calls it: initialise, then per ad unit load, ask
// whether it is ready, show it at a placement, hide a banner; outcomes come back as events
// of the unit's format, on the main thread and never inside the call that caused them.
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
const char* AdFormatName(AdFormat format);  // "BANNER", "INTER", "REWARDED", "APPOPEN"

enum class AdErrorCode { NoFill, NotInitialized, AdNotReady, AlreadyShowing };
const char* AdErrorCodeName(AdErrorCode code);  // "NoFill", ...

enum class BannerPosition { TopCenter, BottomCenter };

struct AdInitSettings {
    std::string sdkKey;  // never logged
    bool hasUserConsent = false;
    bool isAgeRestrictedUser = false;
    bool doNotSell = false;
};

// What the network tells about one ad.
struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Banner;
    std::string networkName;
    std::string placement;  // as given to Show; empty for banners
    double revenue = 0;     // US dollars of this impression
};

struct AdError {
    AdErrorCode code;
    std::string message;
    std::string loadFailureDetails;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

struct AdFormatEvents {
    Event<const AdInfo&> loaded;
    Event<const std::string& /*adUnitId*/, const AdError&> loadFailed;
    Event<const AdInfo&> displayed;
    Event<const AdInfo&, const AdError&> displayFailed;
    Event<const AdInfo&> clicked;
    Event<const AdInfo&> hidden;
    Event<const AdInfo&, const AdReward&> rewardReceived;  // rewarded ads, always before hidden
    Event<const AdInfo&> revenuePaid;
};

class AdService {
public:
    virtual ~AdService() = default;

    // onInitialized runs on a later frame once the service is ready.
    virtual void Initialize(const AdInitSettings& settings, std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    // The network's country for this player, as a two-letter code; empty when unknown.
    virtual std::string CountryCode() const = 0;

    // A banner is created hidden and loads at once.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position, Color background) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    // Load does nothing for a unit that is loading, loaded or showing.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    virtual AdFormatEvents& Events(AdFormat format) = 0;
};

}  // namespace engine
