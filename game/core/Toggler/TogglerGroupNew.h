#pragma once
// Togglers that act as one: one sound for the group, the members driven in list order,
// and one report once every member has reported. A group with no members never reports.
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "game/core/Toggler/TogglerNew.h"

class TogglerGroupNew : public engine::Behaviour, public engine::FieldsLoadedReceiver {
public:
    engine::Ref<engine::Transform> groupTarget;  // read by authoring tools only
    std::vector<engine::Ref<TogglerNew>> toggles;
    std::shared_ptr<engine::AudioClip> openSound;   // optional
    std::shared_ptr<engine::AudioClip> closeSound;  // optional

    // Every member's SetState; no sound, no report.
    void SetState(bool state);
    void Open() { Open(nullptr); }
    void Open(std::function<void()> finish);
    void Close(std::function<void()> finish);

    // Warns, naming the object, when content gave the group no members.
    void OnFieldsLoaded() override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("groupTarget", groupTarget);
        v.Field("toggles", toggles);
        v.Field("openSound", openSound);
        v.Field("closeSound", closeSound);
    }

private:
    void Drive(const std::shared_ptr<engine::AudioClip>& sound, bool open, std::function<void()> finish);
};
