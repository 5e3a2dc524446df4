#pragma once

// What the animator's "State" parameter receives.
enum class AnimationState { Idle = 0, Move = 1, Falling = 2, ClimbLadder = 3, Dead = 4, Dance = 5 };
