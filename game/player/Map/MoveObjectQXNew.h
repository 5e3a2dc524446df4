#pragma once
// Moves its object endlessly along a path of points (platforms, obstacles) after a delay of
// game time, optionally turning it, yaw only, towards the next point as each one is reached.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

class MoveObjectQXNew : public engine::Behaviour {
public:
    float timeMove = 0;   // seconds of one pass, or units per second with baseSpeed
    float timeDelay = 0;  // game seconds before the movement starts
    bool lookAtTarget = false;
    bool baseSpeed = false;
    float rotationSpeed = 0;   // the facing's Lerp rate per second
    bool closedPath = false;   // the first point is appended at the end
    bool reversePath = false;  // the point order is reversed
    engine::LoopType loopType = engine::LoopType::Yoyo;
    engine::Ease ease = engine::Ease::Linear;
    std::vector<engine::Ref<engine::Transform>> points;
    engine::Ref<engine::Transform> pointParent;  // where the points are kept; not read
    bool useDebug = false;                       // log each point reached
    engine::Quaternion targetQ = engine::Quat::identity;
    bool tempDir = false;  // travelling the path backwards (a yoyo return)
    engine::Tween tween;

    // Starts the movement again from its delay; a running one stops first.
    void Move();
    // Looking horizontally from start to target; identity when one stands above the other.
    static engine::Quaternion GetLookRotation(engine::Vector3 start, engine::Vector3 target);

    const std::vector<engine::Vector3>& Path() const { return path_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("timeMove", timeMove);
        v.Field("timeDelay", timeDelay);
        v.Field("lookAtTarget", lookAtTarget);
        v.Field("baseSpeed", baseSpeed);
        v.Field("rotationSpeed", rotationSpeed);
        v.Field("closedPath", closedPath);
        v.Field("reversePath", reversePath);
        v.Field("loopType", loopType);
        v.Field("ease", ease);
        v.Field("points", points);
        v.Field("pointParent", pointParent);
        v.Field("useDebug", useDebug);
    }

private:
    engine::Routine IEMove();
    // World positions of the live points, closed then reversed as set.
    std::vector<engine::Vector3> BuildPath() const;
    void OnWaypoint(int index);

    std::vector<engine::Vector3> path_;
    engine::RoutineHandle moving_;
};
