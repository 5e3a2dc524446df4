#pragma once
// A value that announces every assignment, also one that leaves it unchanged. Subscribers
// unsubscribe themselves (or subscribe with an owner).
#include <utility>

#include "engine/core/Event.h"

template <class T>
class EventVariableQXNew {
public:
    engine::Event<T> OnChangeValue;

    const T& Value() const { return value; }
    void SetValue(T newValue) {
        value = std::move(newValue);
        if (OnChangeValue.HasListeners()) OnChangeValue.Raise(value);
    }

private:
    T value{};
};
