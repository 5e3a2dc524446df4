#pragma once
// A room's checkpoint: a volume at the room's entrance, the point where play resumes in the
// room and the room's gate. The first entry of an active player reaches the room: it is saved
// unlocked, the gate opens, OnReachRoom is raised and, half a second of real time later, the
// checkpoint screen opens. Later entries do nothing.
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Datas/RoomDataQXNew.h"
#include "game/core/GamePlay/Map/IPlayerEnterTriggerQXNew.h"
#include "game/core/Toggler/TogglerGroupNew.h"

class CheckPointQXNew : public engine::Behaviour, public IPlayerEnterTriggerQXNew {
public:
    static constexpr float ScreenDelay = 0.5f;  // seconds of real time

    std::shared_ptr<RoomDataQXNew> Data;
    engine::Ref<engine::Transform> StartPoint;   // position and facing
    engine::Ref<engine::ParticleSystem> effect;  // optional
    std::shared_ptr<engine::AudioClip> sound;    // optional
    engine::Ref<TogglerGroupNew> toggler;        // the gate; open frees the way in

    // The room just reached, raised before the world list closes earlier gaps.
    static engine::Event<const std::shared_ptr<RoomDataQXNew>&>& OnReachRoom();

    // Puts the gate in the room's saved state at once.
    void Start() override;
    void OnPlayerEnter(PlayerQXNew& player) override;

    // Whether the room has been reached; false without a room asset.
    bool IsReached() const { return Data && Data->IsUnlocked(); }
    bool IsMine(const RoomDataQXNew& data) const { return IsMine(data.ID); }
    bool IsMine(std::string_view id) const { return Data && Data->ID == id; }
    // Opens the gate with its sound (again, when already open).
    void Open();

    void Fields(engine::FieldVisitor& v) {
        v.Field("Data", Data);
        v.Field("StartPoint", StartPoint);
        v.Field("effect", effect);
        v.Field("sound", sound);
        v.Field("toggler", toggler);
    }
};
