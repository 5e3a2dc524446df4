#include "game/screens/GameScreenTypes.h"

#include "engine/data/TypeRegistry.h"

void RegisterGameScreenTypes() {}
