#include "game/core/GameCoreTypes.h"

#include "engine/data/TypeRegistry.h"

void RegisterGameCoreTypes() {}
