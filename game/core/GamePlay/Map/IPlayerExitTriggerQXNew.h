#pragma once
// Told when the player's capsule leaves a trigger volume of this component's object, and
// for every volume it overlaps when the player is teleported or its motor switched off.
class PlayerQXNew;

class IPlayerExitTriggerQXNew {
public:
    virtual ~IPlayerExitTriggerQXNew() = default;
    virtual void OnPlayerExit(PlayerQXNew& player) = 0;
};
