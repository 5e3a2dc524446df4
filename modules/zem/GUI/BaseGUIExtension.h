#pragma once
// The screen classes as a whole.
#include <string>
#include <vector>

namespace ZemExtension::BaseGUIExtension {

// The class names of every registered screen type (BaseGUI and what derives from it), in
// the order they were registered.
std::vector<std::string> AllImplements();

}  // namespace ZemExtension::BaseGUIExtension
