#pragma once
// The exception boundary around every callback the engine makes: a throw is logged
// as an error naming the object and the call, and the frame goes on.
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

void LogCallbackException(std::string_view where, std::string_view what);
std::string ObjectCallName(const Object& object, const char* call);
// Names the object behind the handle when it is still there, else the call alone.
void LogCallbackException(ObjectHandle object, const char* call, std::string_view what);

namespace detail {
inline thread_local ObjectHandle callingObject;
}

// The object whose call runs now on this thread, or the null handle. Work asked for during
// the call (posted work, service callbacks, event subscriptions) keeps it, so that a throw
// there is logged with the object that asked.
inline ObjectHandle CallingObject() {
    return detail::callingObject;
}

template <class F>
bool Guarded(std::string_view where, F&& call) noexcept {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        LogCallbackException(where, e.what());
    } catch (...) {
        LogCallbackException(where, "unknown exception");
    }
    return false;
}

// A call on behalf of the object behind a handle (the null handle: of no object).
template <class F>
bool Guarded(ObjectHandle object, const char* call, F&& body) noexcept {
    const ObjectHandle outer = std::exchange(detail::callingObject, object);
    bool ok = false;
    try {
        body();
        ok = true;
    } catch (const std::exception& e) {
        LogCallbackException(object, call, e.what());
    } catch (...) {
        LogCallbackException(object, call, "unknown exception");
    }
    detail::callingObject = outer;
    return ok;
}

template <class F>
bool Guarded(const Object& object, const char* call, F&& body) noexcept {
    return Guarded(object.Handle(), call, std::forward<F>(body));
}

}  // namespace engine
