#pragma once

namespace ZemExtension {

// Names the framework's screen, widget, animation, audio, input and pool components for
// content files, by their class names, and lets the rate flow open the rate window through
// the screen controller.
void RegisterScreenKitTypes();

}  // namespace ZemExtension
