#pragma once
// Hands a text to the platform's sharing.
#include <string>

namespace engine {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void ShareText(const std::string& text) = 0;
};

}  // namespace engine
