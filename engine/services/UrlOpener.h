#pragma once
// Opens web pages and the application's store page outside the game.
#include <string>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    virtual void OpenUrl(const std::string& url) = 0;  // http:// or https:// only
    // This application's page: the store's scheme and host (settings), then the path
    // StorePagePath with the application identifier as the query value of "id".
    virtual void OpenStorePage() = 0;
    // That page's address up to the identifier ("https://host/store/apps/details?id="); empty
    // when no store is configured.
    virtual std::string StorePageLink() const = 0;

    static constexpr const char* StorePagePath = "/store/apps/details";
};

}  // namespace engine
