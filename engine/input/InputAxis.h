#pragma once
// A named axis or button: keys pushing it towards -1 and +1, or the mouse's movement.
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

struct InputAxis {
    enum class Source { Keys, MouseX, MouseY };
    std::string name;
    Source source = Source::Keys;
    std::vector<KeyCode> negative;
    std::vector<KeyCode> positive;  // a button ("Jump") has only positive keys
    float sensitivity = 3;          // units a second towards the pressed end; for the mouse, per pixel
    float gravity = 3;              // units a second back to 0 when released
    bool snap = true;               // reversing jumps through 0 at once

    // "Horizontal" (A/D, arrows), "Vertical" (S/W, arrows), "Mouse X", "Mouse Y", "Jump" (space).
    static std::vector<InputAxis> Defaults();
};

}  // namespace engine
