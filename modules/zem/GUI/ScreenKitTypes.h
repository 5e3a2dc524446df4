#pragma once

namespace ZemExtension {

// Names the framework's screen, widget, animation and audio components for content files,
// by their class names. Safe to call more than once.
void RegisterScreenKitTypes();

}  // namespace ZemExtension
