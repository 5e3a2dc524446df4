#pragma once
// The player's visual root. For now an empty component that the player refers to; the skin
// model, its animator and the vehicle slot come with the humanoid.
#include "engine/core/Behaviour.h"

class CharacterGraphicQXNew : public engine::Behaviour {};
