#pragma once
// A toggler whose Open and Close are its SetState followed by the report, inside the call.
#include "game/core/Toggler/TogglerNew.h"

class InstantToggler : public TogglerNew {
public:
    void Open(std::function<void()> finish) override {
        SetState(true);
        Report(finish);
    }
    void Close(std::function<void()> finish) override {
        SetState(false);
        Report(finish);
    }
};
