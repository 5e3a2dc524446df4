#pragma once
// The error the engine throws where a call cannot go on: an empty or dead handle used
// through -> or *, a system asked for that is not installed. The callback boundary logs it
// with the object and the call, and the frame goes on.
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The type's name without its namespaces ("PhysicsWorld").
std::string ShortTypeName(const std::type_info& type);

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);
[[noreturn]] void ThrowMissingSystem(const std::type_info& type);

}  // namespace engine
