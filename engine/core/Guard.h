#pragma once
// The exception boundary around every callback the engine makes: a throw is logged
// as an error naming the object and the call, and the frame goes on.
#include <exception>
#include <string>
#include <string_view>

namespace engine {

void LogCallbackException(std::string_view where, std::string_view what);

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

}  // namespace engine

namespace engine {

class Object;
std::string ObjectCallName(const Object& object, const char* call);

// A call on an object's behalf: a throw is logged with the object's name and the call.
template <class F>
bool Guarded(const Object& object, const char* call, F&& body) noexcept {
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        LogCallbackException(ObjectCallName(object, call), e.what());
    } catch (...) {
        LogCallbackException(ObjectCallName(object, call), "unknown exception");
    }
    return false;
}

}  // namespace engine
