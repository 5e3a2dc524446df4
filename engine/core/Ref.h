#pragma once
// A handle to an object that reads null once the object is destroyed. Keep these,
// never raw pointers, across frames. Get() is the null-checking read; -> and * on an empty
// or dead handle throw an EngineError, which the callback boundary logs with the object
// and the call, so only that call is lost.
#include <cstddef>
#include <type_traits>

#include "engine/core/EngineError.h"
#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : handle_(object ? static_cast<const Object*>(object)->Handle() : ObjectHandle{}) {}
    Ref(T& object) : handle_(static_cast<const Object&>(object).Handle()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The object, or null once destroyed. Static cast is safe: the handle was taken from a T.
    T* Get() const { return static_cast<T*>(Object::Resolve(handle_)); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object) ThrowEmptyRef(typeid(T));
        return *object;
    }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectHandle Handle() const { return handle_; }
    void Reset() { handle_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    ObjectHandle handle_;
};

}  // namespace engine
