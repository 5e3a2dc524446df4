#pragma once
// One action's input in the current frame. Owned by the input manager; read it afresh each
// frame rather than keeping a copy.

struct InputData {
    bool IsPressing = false;   // held this frame
    bool IsPressUp = false;    // an on-screen button of the action was released this frame
    bool IsPressDown = false;  // went down this frame
};
