#pragma once
// Base of what the player uses with the action button or a grab hand: chests, doors, map
// buttons, bomb spots, hit targets. It runs the common part of a use and remembers, when it
// has an interact asset, that it was used, so it starts used after a restart. Its collider
// being enabled is its interactable state. The selection mark shows only in frames in which
// the player marked it selected.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Datas/InteractDataQXNew.h"
#include "game/core/Datas/ItemDataQXNew.h"
#include "game/player/Character/ActionType.h"
#include "modules/zem/Pool/RecyclableObject.h"

class PlayerQXNew;

class InteractableObjectQXNew : public engine::Behaviour {
public:
    ::ActionType ActionType = ::ActionType::Attack;
    engine::Ref<engine::Transform> ActionPoint;  // looked at, aimed at, where the effect spawns
    engine::Ref<engine::Collider> mainCollider;
    std::shared_ptr<InteractDataQXNew> data;                         // optional: remembers the use
    std::shared_ptr<ItemDataQXNew> RequireItem;                      // optional: one unit per use
    engine::Ref<engine::ParticleSystem> effect;                      // optional
    engine::Ref<ZemExtension::RecyclableObject> recylableEffect;     // optional template
    engine::Ref<engine::GameObject> selection;                       // optional
    std::vector<std::shared_ptr<engine::AudioClip>> interactSounds;  // one plays per use

    bool IsSelected = false;  // set by the player for the current frame

    bool interactable() const;
    void SetInteractable(bool value);

    // Saves the use, runs BeInteract, takes one required item (whatever its answer), plays
    // the effects and a random sound. Callers have chosen the object: nothing is checked.
    void Interact(PlayerQXNew& player);
    // Init with the saved use, or fresh without an interact asset.
    void ResetStates();

    void Start() override;
    void LateUpdate() override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("ActionType", ActionType);
        v.Field("ActionPoint", ActionPoint);
        v.Field("mainCollider", mainCollider);
        v.Field("data", data);
        v.Field("RequireItem", RequireItem);
        v.Field("effect", effect);
        v.Field("recylableEffect", recylableEffect);
        v.Field("selection", selection);
        v.Field("interactSounds", interactSounds);
    }

    // The object's own reaction to a use; the saved flag already reads used.
    virtual void BeInteract(PlayerQXNew& player) = 0;
    // Puts the object into its used (true) or fresh (false) state at once, unanimated.
    virtual void Init(bool startState) = 0;
};
