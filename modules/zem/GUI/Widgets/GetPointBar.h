#pragma once
// The end of reward-icon flights: icons are thrown from a point and fly into the bar's icon
// on real time, one callback per arrival and one at the end.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "modules/zem/GUI/Widgets/JumpIcon.h"

namespace ZemExtension {

class GetPointBar : public engine::Behaviour {
public:
    engine::Ref<engine::Image> target;  // the bar's icon
    float jumpPower = 50;               // UI units
    float jumpRange = 100;              // half-width of the landing square, UI units
    engine::Ref<JumpIcon> iconPrefab;
    float timeIncrease = 0.15f;  // seconds more per icon
    float totalTimeRoot = 1;     // seconds for the first icon

    // With the defaults icon i lands 1 + 0.15 i seconds after the call.
    void Get(int quantities, engine::Vector3 position, std::function<void()> stepFinish,
             std::function<void()> finish);
    JumpIcon* CreateIcon(engine::Vector3 position);
    // Pulses the bar's icon; a new pulse restarts the running one.
    void DestinationSpring();

    void Fields(engine::FieldVisitor& v) {
        v.Field("target", target);
        v.Field("jumpPower", jumpPower);
        v.Field("jumpRange", jumpRange);
        v.Field("iconPrefab", iconPrefab);
        v.Field("timeIncrease", timeIncrease);
        v.Field("totalTimeRoot", totalTimeRoot);
    }

private:
    engine::Routine Fly(int quantities, engine::Vector3 position, std::function<void()> stepFinish,
                        std::function<void()> finish);

    engine::Sequence iconSeq;
};

}  // namespace ZemExtension
