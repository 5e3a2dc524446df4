/*
 * Holds clips by shared pointer, so several users can play one loaded clip. Each pointer is null
 * until Fields fills it from the asset.
 */
#pragma once
// The game's shared sound clips.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/data/DataAsset.h"

class GameAudioConfigQXNew : public engine::DataAsset {
public:
    std::shared_ptr<engine::AudioClip> Spring;
    std::shared_ptr<engine::AudioClip> Break;
    std::shared_ptr<engine::AudioClip> Collect;
    std::shared_ptr<engine::AudioClip> DoorOpen;
    std::shared_ptr<engine::AudioClip> Bonk;
    std::shared_ptr<engine::AudioClip> ButtonPress;

    void Fields(engine::FieldVisitor& v) override {
        // The strings are the keys the clips are stored under, so they must match the existing
        // asset files.
        v.Field("Spring", Spring);
        v.Field("Break", Break);
        v.Field("Collect", Collect);
        v.Field("DoorOpen", DoorOpen);
        v.Field("Bonk", Bonk);
        v.Field("ButtonPress", ButtonPress);
    }
};
