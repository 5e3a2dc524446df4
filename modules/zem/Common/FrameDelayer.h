#pragma once

#include "engine/core/FieldVisitor.h"

namespace ZemExtension {

// Answers true on every (delayNumber + 1)-th Check; on every call when delayNumber <= 0.
class FrameDelayer {
public:
    int delayNumber = 0;

    void Fields(engine::FieldVisitor& v) { v.Field("delayNumber", delayNumber); }

    bool Check() {
        const bool pass = count >= delayNumber;
        count = count < delayNumber ? count + 1 : 0;
        return pass;
    }

private:
    int count = 0;
};

}  // namespace ZemExtension
