#pragma once
// Told when the player's capsule enters a trigger volume of this component's object.
class PlayerQXNew;

class IPlayerEnterTriggerQXNew {
public:
    virtual ~IPlayerEnterTriggerQXNew() = default;
    virtual void OnPlayerEnter(PlayerQXNew& player) = 0;
};
