#pragma once
// An empty marker component that scenes place with the input objects.
#include "engine/core/Behaviour.h"

class GameInputNew : public engine::Behaviour {};
