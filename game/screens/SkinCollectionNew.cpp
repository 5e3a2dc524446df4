#include "game/screens/SkinCollectionNew.h"

// Created on first call, so subscribers need no live skin tab.
engine::Event<int>& SkinCollectionNew::OnUnlockSkin() {
    static engine::Event<int> event;
    return event;
}
