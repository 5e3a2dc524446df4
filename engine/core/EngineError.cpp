/*
 * Builds the messages of both throw helpers from a type's demangled name, cut to its last part.
 */
#include "engine/core/EngineError.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, so the buffer is released with std::free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // "engine::PhysicsWorld" becomes "PhysicsWorld"; a name without "::" stays whole.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

void ThrowEmptyRef(const std::type_info& type) {
    throw EngineError("empty or destroyed Ref<" + ShortTypeName(type) + "> used");
}

void ThrowMissingSystem(const std::type_info& type) {
    throw EngineError("no " + ShortTypeName(type) + " is installed in the engine");
}

}  // namespace engine
