#pragma once
// Sharing on the desktop: in the window the text goes to the clipboard to paste anywhere;
// headless it is only logged. Either way one line names the text.
#include "engine/core/Engine.h"
#include "engine/services/DisplayMode.h"
#include "engine/services/ShareSheet.h"

namespace engine {

class DesktopShareSheet : public ShareSheet, public EngineSystem {
public:
    explicit DesktopShareSheet(DisplayMode mode) : mode_(mode) {}

    void ShareText(const std::string& text) override;

private:
    DisplayMode mode_;
};

}  // namespace engine
