/*
 * Passes the booster's vehicle to the player's graphic on Boost and has the graphic take a vehicle
 * off on RemoveBoost.
 */
#include "game/core/Datas/VehicleBoosterQXNew.h"

#include "game/player/Character/PlayerQXNew.h"

void VehicleBoosterQXNew::Boost(PlayerQXNew& player) {
    player.graphic->SetVehicle(Vehicle);
}

// The call names no vehicle: the graphic is told to remove one, not which.
void VehicleBoosterQXNew::RemoveBoost(PlayerQXNew& player) {
    player.graphic->RemoveVehicle();
}
