#pragma once
// Opens web pages and the application's store page outside the game.
#include <string>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    virtual void OpenUrl(const std::string& url) = 0;  // http:// or https:// only
    virtual void OpenStorePage() = 0;                  // this application's page
};

}  // namespace engine
