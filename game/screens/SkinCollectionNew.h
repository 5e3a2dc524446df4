#pragma once
// The collection's skin tab: one card per player level. For now only the announcement of a
// level reached, which the level component raises after every level-up.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class SkinCollectionNew : public engine::Behaviour {
public:
    static engine::Event<int>& OnUnlockSkin();
};
