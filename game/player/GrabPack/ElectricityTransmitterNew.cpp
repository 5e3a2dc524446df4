/*
 * Accepts only an arm whose current hand is electric and starts that hand's charge; the
 * interaction itself lasts one frame, while the charge runs on in the hand.
 */
#include "game/player/GrabPack/ElectricityTransmitterNew.h"

#include "game/player/GrabPack/GrabArmNew.h"

bool ElectricityTransmitterNew::CanInteract(GrabArmNew& arm) {
    const GrabHandNew* hand = arm.hand.Get();
    return hand && hand->isElectric;
}

engine::Routine ElectricityTransmitterNew::IEOnInteract(GrabArmNew& arm, engine::RaycastHit /*hit*/) {
    if (GrabHandNew* hand = arm.hand.Get()) hand->ActiveElectric(timeUse);
    co_await engine::NextFrame{};
}
