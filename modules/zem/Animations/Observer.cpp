/*
 * Maps names to events, creating an entry on the first subscription.
 */
#include "modules/zem/Animations/Observer.h"

namespace ZemExtension {

engine::EventToken Observer::RegisterEvent(const std::string& eventName, Callback callback) {
    // operator[] adds the missing entry here; the other two methods use find, so an unknown name
    // does nothing and adds nothing.
    return events[eventName].Subscribe(std::move(callback));
}

void Observer::UnregisterEvent(const std::string& eventName, engine::EventToken token) {
    auto entry = events.find(eventName);
    if (entry != events.end()) entry->second.Unsubscribe(token);
}

void Observer::PatchEvent(std::string_view eventName) {
    auto entry = events.find(eventName);
    if (entry != events.end()) entry->second.Raise();
}

}  // namespace ZemExtension
