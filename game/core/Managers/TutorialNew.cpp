/*
 * Keeps the guide line's progress in the preferences: Start reads the flag back, SetLine sets and
 * saves it, and OffLine hides the line without touching the flag, so the line can return on the
 * next start.
 */
#include "game/core/Managers/TutorialNew.h"

#include "engine/data/Prefs.h"
#include "engine/render/LineRenderer.h"

namespace {
constexpr float kLineWidth = 3;
}

void TutorialNew::Start() {
    hasTriggeredTutorial = engine::Prefs::GetInt(TutorialShownKey) == 1;
    if (hasTriggeredTutorial && !HasBoughtEgg()) SetLine();
}

void TutorialNew::SetLine() {
    hasTriggeredTutorial = true;
    // Without a line object the flag is still set and saved.
    if (engine::GameObject* shown = line.Get()) {
        shown->SetActive(true);
        if (auto* renderer = shown->GetComponent<engine::LineRenderer>()) {
            renderer->SetStartWidth(kLineWidth);
            renderer->SetEndWidth(kLineWidth);
            renderer->SetWidthMultiplier(1);
        }
    }
    SaveTuto();
}

void TutorialNew::OffLine() {
    if (engine::GameObject* shown = line.Get()) shown->SetActive(false);
}

void TutorialNew::SaveTuto() {
    engine::Prefs::SetInt(TutorialShownKey, hasTriggeredTutorial ? 1 : 0);
    engine::Prefs::Save();
}

bool TutorialNew::HasBoughtEgg() const {
    return engine::Prefs::HasKey(EggBoughtKey);
}
