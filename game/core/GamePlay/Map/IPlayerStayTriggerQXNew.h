#pragma once
// Told repeatedly, at the dispatcher's rate, while the player's capsule is inside a trigger
// volume of this component's object and that volume's collider is enabled.
class PlayerQXNew;

class IPlayerStayTriggerQXNew {
public:
    virtual ~IPlayerStayTriggerQXNew() = default;
    virtual void OnPlayerStay(PlayerQXNew& player) = 0;
};
