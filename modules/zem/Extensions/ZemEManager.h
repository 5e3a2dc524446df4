#pragma once
// The framework's own service: the pause counter with the time scale it restores, the host
// of routines that static framework code needs, and the click-tutorial entry.
#include <functional>

#include "engine/core/Transform.h"
#include "modules/zem/Extensions/AutoInstantiateSingletonZem.h"

namespace ZemExtension {

class ZemEManager : public AutoInstantiateSingletonZem<ZemEManager> {
public:
    // Shows the click-here overlay under canvas over button and calls done once it is clicked.
    // Answers false when the overlay's template is missing. Filled by the overlay's side.
    using ClickTutorialOverlay =
        std::function<bool(engine::Transform& canvas, engine::Transform& button, std::function<void()> done)>;
    static void SetClickTutorialOverlay(ClickTutorialOverlay overlay);

    void SetUp() override;

    // Stops game time on every call and counts the pause.
    void Pause();
    // Restores TimeScale() once the count is back at 0 or less (it has no lower bound).
    void UnPause();
    bool IsPaused() const { return numPaused > 0; }
    int NumPaused() const { return numPaused; }
    float TimeScale() const { return timeScale; }
    // Applied to the engine at once, paused or not.
    void SetTimeScale(float scale);

    // Pauses until the player clicks button. A second call while one shows does nothing.
    void ShowClickTutorial(engine::Transform& canvas, engine::Transform& button,
                           std::function<void()> finish);
    bool IsShowingClickTutorial() const { return isShowingClickTutorial; }

private:
    int numPaused = 0;
    bool isShowingClickTutorial = false;
    float timeScale = 1;
};

}  // namespace ZemExtension
