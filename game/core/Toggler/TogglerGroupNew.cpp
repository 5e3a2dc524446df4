/*
 * Open and Close both go through Drive, which plays the group's sound, counts the members that are
 * set and hands each of them the same callback. The callback that brings the tally up to that
 * count runs finish.
 */
#include "game/core/Toggler/TogglerGroupNew.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "modules/zem/Packages/Audio/AudioManager.h"

void TogglerGroupNew::SetState(bool state) {
    for (const engine::Ref<TogglerNew>& member : toggles) {
        if (TogglerNew* toggler = member.Get()) toggler->SetState(state);
    }
}

void TogglerGroupNew::Open(std::function<void()> finish) {
    Drive(openSound, true, std::move(finish));
}

void TogglerGroupNew::Close(std::function<void()> finish) {
    Drive(closeSound, false, std::move(finish));
}

void TogglerGroupNew::OnFieldsLoaded() {
    if (toggles.empty())
        engine::Log::Warning(engine::Format("Toggler group on {0} has no members: it never reports", Name()));
}

void TogglerGroupNew::Drive(const std::shared_ptr<engine::AudioClip>& sound, bool open,
                            std::function<void()> finish) {
    if (auto* audio = ZemExtension::AudioManager::Ins()) audio->PlaySFX(sound);
    // Counted before any member runs: members that report at once do so inside the loop.
    const auto count = std::count_if(toggles.begin(), toggles.end(),
                                     [](const engine::Ref<TogglerNew>& member) { return bool(member); });
    // On the heap and shared by the copies of the callback, since an animated member reports after
    // Drive has returned.
    auto reports = std::make_shared<long>(0);
    const std::function<void()> report = [reports, count, finish = std::move(finish)] {
        // With three members set the tally goes 1, 2, 3 and finish runs on the third report. A
        // member whose move is stopped does not report, so the tally stays short.
        if (++*reports >= count && finish) finish();
    };
    for (const engine::Ref<TogglerNew>& member : toggles) {
        TogglerNew* toggler = member.Get();
        // Left out of the count as well; a null member counted there would keep the tally one
        // short.
        if (!toggler) continue;
        if (open)
            toggler->Open(report);
        else
            toggler->Close(report);
    }
}
