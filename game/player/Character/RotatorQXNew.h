#pragma once
// The camera rig the look input turns: its transform is the pivot of the camera follow target.
// Pitch stays within minAngleX and the current view's maximum (also across a view switch);
// yaw is free. The look strength follows the saved sensitivity setting.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

class RotatorQXNew : public engine::Behaviour {
public:
    float baseRotateStrength = 0;   // degrees per unit of look input at the middle sensitivity
    float rotateStrengthRange = 0;  // how far the sensitivity moves the strength either way
    float rotateSpeed = 0;          // rate of turning towards the target angles
    float minAngleX = -88;
    float maxAngleXTPS = 88;
    float maxAngleXFPS = 60;
    engine::Ref<engine::Transform> cft;  // the camera follow target
    engine::Vector3 normalCftPos{0, 0, 0};
    engine::Vector3 lookCftPos{0, 0, 0};
    engine::Vector3 climbLadderCftPos{0, 0, 0};
    engine::Vector3 climbCftPos{0, 0, 0};
    engine::Ref<engine::Transform> LookTarget;  // the selected interactable's action point

    float MaxAngle() const { return isTPS ? maxAngleXTPS : maxAngleXFPS; }
    engine::Vector3 cftTargetPos() const { return LookTarget ? lookCftPos : normalCftPos; }
    engine::Transform* CFT() const { return cft.Get(); }
    engine::Vector3 TargetAngle() const { return targetAngle; }
    float RotateStrength() const { return rotateStrength; }

    void Start() override;

    void UpdateInput(float x, float y);
    // A step towards the target angles; the player calls it every frame.
    void UpdateRotation();
    void Focus(bool smooth);
    // Focus, then 18 degrees down and straight ahead at once.
    void Refocus(bool smooth);
    void ToggleView(bool isThirdPerson);
    void SetAngleX(float angle);
    void SetTargetAngleX(float angle) { targetAngle.x = angle; }
    // percent: the sensitivity setting, 0 to 1.
    void UpdateRotateStrength(float percent);
    void UpdateClimbState(bool /*isClimbLadder*/, bool /*isClimbing*/) {}

    void Fields(engine::FieldVisitor& v) {
        v.Field("baseRotateStrength", baseRotateStrength);
        v.Field("rotateStrengthRange", rotateStrengthRange);
        v.Field("rotateSpeed", rotateSpeed);
        v.Field("minAngleX", minAngleX);
        v.Field("maxAngleXTPS", maxAngleXTPS);
        v.Field("maxAngleXFPS", maxAngleXFPS);
        v.Field("cft", cft);
        v.Field("normalCftPos", normalCftPos);
        v.Field("lookCftPos", lookCftPos);
        v.Field("climbLadderCftPos", climbLadderCftPos);
        v.Field("climbCftPos", climbCftPos);
    }

private:
    engine::Vector3 targetAngle{0, 0, 0};
    float rotateStrength = 0;
    bool isTPS = true;
};
