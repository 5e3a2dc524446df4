#include "game/player/PlayerTypes.h"

#include "engine/data/TypeRegistry.h"

void RegisterPlayerTypes() {}
