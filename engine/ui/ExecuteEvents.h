#pragma once
// Sends one event to the handlers of one kind (an interface of EventHandlers.h) on an
// object. Disabled behaviours are skipped; a throwing handler is logged and the rest run.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"

namespace engine::ExecuteEvents {

template <class Handler>
bool CanHandle(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    for (const auto& component : object.Components()) {
        if (!dynamic_cast<Handler*>(component.get())) continue;
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (!behaviour || behaviour->Enabled()) return true;
    }
    return false;
}

// Calls call(handler) on every live handler of the object; false when it has none.
template <class Handler, class Call>
bool Execute(GameObject* object, Call&& call) {
    if (!object || !CanHandle<Handler>(*object)) return false;
    const Ref<GameObject> alive(object);
    for (Component* component : object->GetComponents<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component);
        const auto* behaviour = dynamic_cast<const Behaviour*>(component);
        if (!handler || (behaviour && !behaviour->Enabled())) continue;
        Guarded(*component, "UI event", [&] { call(*handler); });
        if (!alive || !object->ActiveInHierarchy()) break;  // a handler closed its own object
    }
    return true;
}

// The nearest object at or above this one with a handler of this kind, or null.
template <class Handler>
GameObject* GetEventHandler(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->Parent()) {
        if (CanHandle<Handler>(t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

// Sends the event to the nearest handling object at or above this one; returns it.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* object, Call&& call) {
    GameObject* target = GetEventHandler<Handler>(object);
    Execute<Handler>(target, call);
    return target;
}

}  // namespace engine::ExecuteEvents
