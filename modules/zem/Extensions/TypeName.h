#pragma once
// Readable class names for log lines, object names and state keys.
#include <string>
#include <typeinfo>

namespace ZemExtension {

// "ns::Outer<int>" style, as the compiler spells the type.
std::string FullTypeName(const std::type_info& type);
// The full name without its namespaces: "engine::Foo" -> "Foo".
std::string ShortTypeName(const std::type_info& type);

}  // namespace ZemExtension
