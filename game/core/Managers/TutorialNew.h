#pragma once
// The guide line to the egg stands: shown once the player first has enough money for an
// egg, and again on every later start until an egg has been bought.
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "modules/zem/Extensions/Singleton.h"

class TutorialNew : public ZemExtension::Singleton<TutorialNew> {
public:
    static constexpr const char* TutorialShownKey = "TutorialShown";
    // Written by the egg shop when the first egg is bought; only its presence counts.
    static constexpr const char* EggBoughtKey = "EggBought";

    engine::Ref<engine::GameObject> line;  // holds the line renderer
    bool hasTriggeredTutorial = false;     // the line has been shown at least once

    void Start() override;

    // Marks the tutorial as triggered, shows the line at width 3 and saves.
    void SetLine();
    void OffLine();
    // "TutorialShown" = 1 once triggered, else 0; flushed to storage.
    void SaveTuto();
    bool HasBoughtEgg() const;
    bool ShouldShowTutorial() const { return hasTriggeredTutorial && !HasBoughtEgg(); }

    void Fields(engine::FieldVisitor& v) { v.Field("line", line); }
};
