#pragma once
// A part of a carried item that attacks a boss; the rocket launcher fires at it. The base
// does nothing, so an item's attachment list can be authored before any kind exists.
#include "engine/core/Behaviour.h"

class BossQXNew;

class ItemAttachmentQXNew : public engine::Behaviour {
public:
    virtual void Attack(BossQXNew& /*boss*/) {}
};
