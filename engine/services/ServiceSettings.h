#pragma once
// How the local services behave, from services.json in the data folder; the file bundled in
// content/Services/ holds the defaults. A missing, malformed or mistyped data-folder file
// is reported as one error and the bundled defaults are used instead.
#include <array>
#include <filesystem>
#include <string>

namespace engine {

struct AdFormatSettings {
    double fillRate = 1;     // [0, 1]: share of loads that get an ad
    double loadSeconds = 1;  // >= 0, real seconds from load request to the outcome
    double revenue = 0;      // US dollars paid per impression, >= 0
};

struct ServiceSettings {
    struct Ads {
        double initSeconds = 0.5;  // >= 0, real seconds until initialisation completes
        double showSeconds = 5;    // >= 0: headless, a shown ad closes itself after this; in the
                                   // window its close button appears after this
        std::string networkName = "Local";
        std::string countryCode = "US";
        std::array<AdFormatSettings, 4> formats{};  // by AdFormat
    } ads;
    struct RemoteConfig {
        bool dependenciesAvailable = true;
        double fetchSeconds = 1;  // >= 0
        bool fetchFails = false;  // every fetch fails, as without a network
    } remoteConfig;
    struct Urls {
        std::string opener = "xdg-open";  // program run with the address as its only argument
        // The store's web site; the page of this application on it is fixed (see UrlOpener).
        std::string storeScheme = "https";  // "http" or "https"
        std::string storeHost;              // a bare host name, as "store.example"
    } urls;

    static constexpr const char* FileName = "services.json";

    // The bundled defaults overlaid by the data folder's file.
    static ServiceSettings Load(const std::filesystem::path& dataFolder,
                                const std::filesystem::path& contentFolder);
};

}  // namespace engine
