#pragma once
// Leaving a popup: the course of play's interstitial step first, then the close, unless the
// popup was destroyed meanwhile. Without a course of play (a screen on its own) it closes at once.
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "game/core/Managers/GameplayManagerQXNew.h"

template <class Screen>
void CloseAfterInter(Screen& screen, const std::string& placement,
                     std::type_identity_t<std::function<void(Screen&)>> close) {
    GameplayManagerQXNew* gameplay = GameplayManagerQXNew::Ins();
    if (!gameplay) {
        close(screen);
        return;
    }
    engine::Ref<Screen> self(screen);
    gameplay->ShowInter(placement, [self, close = std::move(close)] {
        if (self) close(*self.Get());
    });
}
