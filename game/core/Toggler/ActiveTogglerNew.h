#pragma once
// Shows its own object when open, or when closed with activeOnOpen off.
#include "game/core/Toggler/InstantToggler.h"

class ActiveTogglerNew : public InstantToggler {
public:
    bool activeOnOpen = false;

    void SetState(bool isOpen) override;

    void Fields(engine::FieldVisitor& v) {
        TogglerNew::Fields(v);
        v.Field("activeOnOpen", activeOnOpen);
    }
};
