#pragma once

// The grab hand's animation, as the animator's "State" parameter.
enum class HandAnimationState { Idle = 0, Returning = 1, Punch = 2, Grab = 3 };
