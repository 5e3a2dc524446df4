/*
 * Start sets the closed look with an empty bar, PowerOn lets hands in, and the scan opens the
 * togglers once the bar is full.
 */
#include "game/player/GrabPack/HandScannerNew.h"

void HandScannerNew::Start() {
    if (TogglerGroupNew* group = toggler.Get()) group->SetState(false);
    if (ProgressBarQXNew* progress = bar.Get()) progress->ResetFill();
    // Overwrites whatever isPowerOn was authored as: without a required source the scanner starts
    // powered.
    isPowerOn = !requirePowerSource;
    if (TogglerNew* power = powerToggler.Get()) power->SetState(isPowerOn);
    if (PowerSourceNew* source = requirePowerSource.Get())
        source->OnActivate.Subscribe(*this, [this] { PowerOn(); });
}

void HandScannerNew::PowerOn() {
    isPowerOn = true;
    if (TogglerNew* power = powerToggler.Get()) power->Open(nullptr);
}

engine::Routine HandScannerNew::IEOnInteract(GrabArmNew& /*arm*/, engine::RaycastHit /*hit*/) {
    co_await bar->Fill(timeScan);
    Interactable = false;
    if (TogglerGroupNew* group = toggler.Get()) group->Open();
}
