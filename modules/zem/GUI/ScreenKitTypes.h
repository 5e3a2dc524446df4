#pragma once

namespace ZemExtension {

// Names the framework's screen, widget, animation, audio, input and pool components for
// content files, by their class names.
void RegisterScreenKitTypes();

}  // namespace ZemExtension
