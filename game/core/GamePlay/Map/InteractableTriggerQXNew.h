#pragma once
// The player's sensor for interactables: a trigger volume that lists those in range in the
// order they entered and answers the nearest usable one. Emptied when a new world has loaded
// and when the player dies; an object that must leave every sensor at once raises OnRemoveObj.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/core/GamePlay/Map/InteractableObjectQXNew.h"

class WorldDataQXNew;

class InteractableTriggerQXNew : public engine::Behaviour {
public:
    static engine::Event<InteractableObjectQXNew&>& OnRemoveObj();

    // In entry order; objects destroyed since they entered read as null and are passed over.
    std::vector<engine::Ref<InteractableObjectQXNew>> detectedObjects;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Every entry of that object.
    void RemoveObj(InteractableObjectQXNew& obj);
    // Without the duplicate test of an entry through the trigger.
    void AddObj(InteractableObjectQXNew& obj);
    // Counting objects whose collider is switched off.
    bool HasObject() const;
    // Those whose collider is enabled, in entry order.
    std::vector<InteractableObjectQXNew*> GetInteractable() const;
    // The usable one nearest to this sensor (to its transform, not its action point); on equal
    // distances the earlier entry. Null when none is usable.
    InteractableObjectQXNew* GetNearestObject() const;
    // Takes out and returns the last one the player can afford: no required item, or at least
    // one of it saved. Null when there is none.
    InteractableObjectQXNew* InteractableItem();
    void Clear();
    void OnWorldLoaded(const std::shared_ptr<WorldDataQXNew>& world);

    void Start() override;
};
