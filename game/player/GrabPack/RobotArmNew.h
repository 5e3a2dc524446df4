#pragma once
// The arm between the pack and its hand: yaw and pitch joints that keep aiming at the hand.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/player/GrabPack/RotateToPlaneNew.h"

class RobotArmNew : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> followPoint;   // aimed at while set
    engine::Ref<RotateToPlaneNew> xAxis;          // pitch joint
    engine::Ref<RotateToPlaneNew> yAxis;          // yaw joint
    engine::Ref<engine::Transform> connectPoint;  // where the connection line attaches

    void Connect(engine::Transform& hand) { followPoint = hand; }
    void Disconnect() { followPoint.Reset(); }

    void Update() override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("followPoint", followPoint);
        v.Field("xAxis", xAxis);
        v.Field("yAxis", yAxis);
        v.Field("connectPoint", connectPoint);
    }
};
