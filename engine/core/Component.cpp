#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::Name() const {
    return gameObject_->Name();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

std::string Component::DebugName() const {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> type(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
    std::string typeName = status == 0 && type ? type.get() : typeid(*this).name();
    if (auto colon = typeName.rfind("::"); colon != std::string::npos) typeName = typeName.substr(colon + 2);
    return (gameObject_ ? gameObject_->Name() : std::string("(no object)")) + " (" + typeName + ")";
}

}  // namespace engine
