#include "game/player/PlayerTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/player/SimpleCharacterController/SCharacterControllerConfigNew.h"
#include "game/player/SimpleCharacterController/SimpleCharacterControllerNew.h"

void RegisterPlayerTypes() {
    engine::TypeRegistry::RegisterType<SCharacter::SCharacterControllerConfigNew>(
        "SCharacterControllerConfigNew");
    engine::TypeRegistry::RegisterType<SCharacter::SimpleCharacterControllerNew>(
        "SimpleCharacterControllerNew");
}
