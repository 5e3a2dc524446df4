#pragma once
// Multicast event. Handlers run in subscription order; a handler may subscribe or
// unsubscribe anything during a raise (a removed handler that has not run yet is skipped,
// an added one waits for the next raise). A subscription made with an owner ends by
// itself when the owner is destroyed. A throwing handler is logged with its owner, or else
// with the object whose call subscribed it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Object.h"

namespace engine {

struct EventToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Copying an object that holds an event gives it an event without subscribers.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    EventToken Subscribe(Handler handler) { return Add(std::move(handler), nullptr); }
    EventToken Subscribe(const Object& owner, Handler handler) { return Add(std::move(handler), &owner); }

    bool Unsubscribe(EventToken token) {
        for (auto& slot : slots_) {
            if (slot->id == token.id && !slot->removed) {
                slot->removed = true;
                Compact();
                return true;
            }
        }
        return false;
    }

    void UnsubscribeAll(const Object& owner) {
        for (auto& slot : slots_) {
            if (slot->hasOwner && slot->owner == owner.Handle()) slot->removed = true;
        }
        Compact();
    }

    void Clear() {
        for (auto& slot : slots_)
            slot->removed = true;
        Compact();
    }

    bool HasListeners() const {
        for (const auto& slot : slots_) {
            if (Live(*slot)) return true;
        }
        return false;
    }

    template <class... A>
    void Raise(A&&... args) {
        ++raising_;
        const size_t count = slots_.size();
        for (size_t i = 0; i < count; ++i) {
            std::shared_ptr<Slot> slot = slots_[i];  // held: the list may grow during the call
            if (!Live(*slot)) {
                slot->removed = true;
                continue;
            }
            Guarded(slot->subscriber, "event handler", [&] { slot->handler(args...); });
        }
        --raising_;
        Compact();
    }

    template <class... A>
    void operator()(A&&... args) {
        Raise(std::forward<A>(args)...);
    }

private:
    struct Slot {
        uint64_t id;
        Handler handler;
        ObjectHandle owner;
        bool hasOwner;
        ObjectHandle subscriber;  // named when the handler throws
        bool removed = false;
    };

    static bool Live(const Slot& slot) {
        return !slot.removed && (!slot.hasOwner || Object::Resolve(slot.owner) != nullptr);
    }

    EventToken Add(Handler handler, const Object* owner) {
        EventToken token{++lastId_};
        const ObjectHandle ownerHandle = owner ? owner->Handle() : ObjectHandle{};
        slots_.push_back(
            std::make_shared<Slot>(Slot{token.id, std::move(handler), ownerHandle, owner != nullptr,
                                        owner ? ownerHandle : CallingObject()}));
        return token;
    }

    void Compact() {
        if (raising_ > 0) return;
        std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !Live(*s); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    uint64_t lastId_ = 0;
    int raising_ = 0;
};

}  // namespace engine
