#pragma once
// Puts its own object on onLayer when open and on offLayer when closed.
#include "game/core/Toggler/InstantToggler.h"

class LayerTogglerNew : public InstantToggler {
public:
    int offLayer = 0;
    int onLayer = 0;

    void SetState(bool isOpen) override;

    void Fields(engine::FieldVisitor& v) {
        TogglerNew::Fields(v);
        v.Field("offLayer", offLayer);
        v.Field("onLayer", onLayer);
    }
};
