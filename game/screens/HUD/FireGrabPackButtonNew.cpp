/*
 * Turns a click on the button beside this component into a shot of one arm of the player's grab
 * pack.
 */
#include "game/screens/HUD/FireGrabPackButtonNew.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/Managers/GameplayManagerQXNew.h"
#include "game/player/Character/PlayerQXNew.h"

void FireGrabPackButtonNew::Start() {
    if (engine::Button* button = GetComponent<engine::Button>())
        button->onClick.Subscribe(*this, [this] { Fire(); });
}

void FireGrabPackButtonNew::Fire() const {
    // Looked up at each click, so nothing goes stale here, and the first missing link ends the
    // click quietly.
    const GameplayManagerQXNew* gameplay = GameplayManagerQXNew::Ins();
    PlayerQXNew* player = gameplay ? gameplay->Player() : nullptr;
    const GrabPackNew* pack = player ? player->grabPack.Get() : nullptr;
    if (GrabArmNew* arm = pack ? pack->GetArm(side) : nullptr) player->FireGrabPack(*arm);
}
