/*
 * Copies one on-screen button into the input manager's record for its ID, with the base button
 * handling each event first.
 */
#include "game/screens/HUD/InputButtonQXNew.h"

void InputButtonQXNew::Update() {
    ButtonScale::Update();
    // Assigns false as well as true, so a held state written earlier in the frame is lost.
    if (InputManagerQXNew* input = InputManagerQXNew::Ins())
        input->GetInputData(ID).IsPressing = IsPressedDown();
}

void InputButtonQXNew::OnPointerDown(engine::PointerEventData& eventData) {
    ButtonScale::OnPointerDown(eventData);
    if (InputManagerQXNew* input = InputManagerQXNew::Ins()) input->GetInputData(ID).IsPressDown = true;
}

void InputButtonQXNew::OnPointerUp(engine::PointerEventData& eventData) {
    ButtonScale::OnPointerUp(eventData);
    if (InputManagerQXNew* input = InputManagerQXNew::Ins()) input->GetInputData(ID).IsPressUp = true;
}
