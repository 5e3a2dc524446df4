/*
 * Keeps nested pauses apart from the game's chosen time scale and runs the click tutorial on top
 * of them. Pausing sets only the engine's scale to 0; timeScale keeps the value that the last
 * UnPause puts back. The tutorial takes one pause and gives it back through the callback handed to
 * the overlay function, which is shared by the whole program.
 */
#include "modules/zem/Extensions/ZemEManager.h"

#include <memory>
#include <utility>

#include "engine/core/Time.h"

namespace ZemExtension {

namespace {
ZemEManager::ClickTutorialOverlay& Overlay() {
    static ZemEManager::ClickTutorialOverlay overlay;
    return overlay;
}
}  // namespace

void ZemEManager::SetClickTutorialOverlay(ClickTutorialOverlay overlay) {
    Overlay() = std::move(overlay);
}

void ZemEManager::SetUp() {
    AutoInstantiateSingletonZem::SetUp();
    timeScale = 1;
}

void ZemEManager::Pause() {
    engine::Time::SetTimeScale(0);
    ++numPaused;
}

void ZemEManager::UnPause() {
    --numPaused;
    // After two Pause calls the first UnPause leaves 1 and time stays stopped; the second reaches
    // 0 and restores it.
    if (numPaused <= 0) engine::Time::SetTimeScale(timeScale);
}

void ZemEManager::SetTimeScale(float scale) {
    timeScale = scale;
    engine::Time::SetTimeScale(scale);
}

void ZemEManager::ShowClickTutorial(engine::Transform& canvas, engine::Transform& button,
                                    std::function<void()> finish) {
    if (isShowingClickTutorial) return;
    // Without the overlay nothing could ever unpause, so the flow goes on unpaused.
    if (!Overlay()) {
        engine::Log::Error("ShowClickTutorial: no click tutorial overlay");
        if (finish) finish();
        return;
    }
    // Flag and pause are set before the overlay is called, so a report made during that call finds
    // something to undo.
    isShowingClickTutorial = true;
    Pause();
    // The overlay may outlive this manager, so the callback checks the reference before touching
    // it.
    engine::Ref<ZemEManager> self(this);
    // The overlay may report more than once; only the first report unpauses.
    auto reported = std::make_shared<bool>(false);
    auto done = [self, reported, finish = std::move(finish)] {
        if (std::exchange(*reported, true)) return;
        if (ZemEManager* manager = self.Get()) {
            manager->isShowingClickTutorial = false;
            manager->UnPause();
        }
        if (finish) finish();
    };
    if (!Overlay()(canvas, button, done)) {
        engine::Log::Error("ShowClickTutorial: the click tutorial template is missing");
        // Uses the same path as a click, so the pause is undone and finish still runs.
        done();
    }
}

}  // namespace ZemExtension
