#pragma once
// Opens addresses with the desktop's opener program in the window (the address is its one
// argument; no shell sees it), and only logs them headless. Finished openers are reaped
// every frame.
#include <vector>

#include <sys/types.h>

#include "engine/core/Engine.h"
#include "engine/services/DisplayMode.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/UrlOpener.h"

namespace engine {

class DesktopUrlOpener : public UrlOpener, public EngineSystem {
public:
    static constexpr FrameStage kStages[] = {FrameStage::EndOfFrame};

    DesktopUrlOpener(ServiceSettings::Urls settings, DisplayMode mode)
        : settings_(std::move(settings)), mode_(mode) {}

    void OpenUrl(const std::string& url) override;
    void OpenStorePage() override;
    std::string StorePageLink() const override;

    void Step(FrameStage) override;

private:
    ServiceSettings::Urls settings_;
    DisplayMode mode_;
    std::vector<pid_t> running_;
};

}  // namespace engine
