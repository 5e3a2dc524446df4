/*
 * Turns look input into target angles and eases the rig's local rotation towards them. UpdateInput
 * changes only the targets and UpdateRotation only the transform, so both have to run for a look
 * movement to show. The view switch and the sensitivity setting change the limits and the strength
 * that later input uses.
 */
#include "game/player/Character/RotatorQXNew.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "game/core/Managers/GameplayManagerQXNew.h"
#include "game/player/Camera/VirtualCameraControllerQXNew.h"

void RotatorQXNew::Start() {
    Refocus(false);
    // Without a data manager the strength stays 0, and input turns nothing until a sensitivity
    // change arrives.
    if (const DataManagerQXNew* data = DataManagerQXNew::Ins()) UpdateRotateStrength(data->SensitiveSeting());
    DataManagerQXNew::OnChangeSensitive().Subscribe(*this,
                                                    [this](float percent) { UpdateRotateStrength(percent); });
}

void RotatorQXNew::UpdateInput(float x, float y) {
    // Positive y lowers the pitch: at strength 2, an input of 3 takes 18 to 12.
    targetAngle.x = engine::Mathf::Clamp(targetAngle.x - y * rotateStrength, minAngleX, MaxAngle());
    targetAngle.y += x * rotateStrength;
}

void RotatorQXNew::UpdateRotation() {
    // Covers a share of the remaining turn: speed 10 over 0.02 seconds closes a fifth of it.
    transform().SetLocalRotation(engine::Quat::Lerp(transform().LocalRotation(),
                                                    engine::Quat::Euler(targetAngle),
                                                    rotateSpeed * engine::Time::DeltaTime()));
}

void RotatorQXNew::Focus(bool smooth) {
    VirtualCameraControllerQXNew* cameras = VirtualCameraControllerQXNew::Ins();
    if (!cameras) return;
    cameras->ResetBaseViewDistance();
    cameras->SetCameraFollow(cft.Get(), smooth);
}

void RotatorQXNew::Refocus(bool smooth) {
    Focus(smooth);
    targetAngle = {18, 0, 0};
    transform().SetLocalEulerAngles({0, 0, 0});
}

void RotatorQXNew::ToggleView(bool isThirdPerson) {
    isTPS = isThirdPerson;
    // A pitch allowed in the other view may be too steep for this one.
    targetAngle.x = engine::Mathf::Clamp(targetAngle.x, minAngleX, MaxAngle());
    if (const GameplayManagerQXNew* gameplay = GameplayManagerQXNew::Ins(); gameplay && gameplay->configs)
        transform().SetLocalPosition(gameplay->GetViewConfig(isThirdPerson).CFTLocalPosition);
}

void RotatorQXNew::SetAngleX(float angle) {
    // Target and transform are set together, so no easing follows. The angle is not clamped until
    // the next input or view switch.
    targetAngle.x = angle;
    engine::Vector3 euler = transform().LocalEulerAngles();
    euler.x = angle;
    transform().SetLocalEulerAngles(euler);
}

void RotatorQXNew::UpdateRotateStrength(float percent) {
    // With base 3 and range 1, a percent of 0 gives 2, 0.5 gives 3 and 1 gives 4.
    rotateStrength = (baseRotateStrength - rotateStrengthRange) + percent * 2 * rotateStrengthRange;
}
