#pragma once
// Named parameterless events, several subscribers each, run in subscription order.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace ZemExtension {

class Observer {
public:
    using Callback = std::function<void()>;

    // Unregister takes back the token Register gave; the name's entry stays.
    engine::EventToken RegisterEvent(const std::string& eventName, Callback callback);
    void UnregisterEvent(const std::string& eventName, engine::EventToken token);
    void PatchEvent(std::string_view eventName);
    void ClearEvents() { events.clear(); }

private:
    std::map<std::string, engine::Event<>, std::less<>> events;
};

}  // namespace ZemExtension
