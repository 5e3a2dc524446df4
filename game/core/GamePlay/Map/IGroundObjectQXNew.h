#pragma once
// Ground the player stands on. On landing the player calls OnPlayerLanded, then asks
// IsSkipPlayerLanded: true makes it skip its own landing (event, jump count, sound,
// animation). Every frame its ground cast hits the object, OnPlayerStanding.
class PlayerQXNew;

class IGroundObjectQXNew {
public:
    virtual ~IGroundObjectQXNew() = default;
    virtual void OnPlayerLanded(PlayerQXNew& player) = 0;
    virtual void OnPlayerStanding(PlayerQXNew& player) = 0;
    virtual bool IsSkipPlayerLanded(PlayerQXNew& player) = 0;
};
