#pragma once
// An object with two states, closed and open. SetState puts it there at once, silently;
// Open and Close get it there (animated where the kind animates) and report once through
// finish, which may be empty. Kinds that do not animate report before the call returns.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"

class TogglerNew : public engine::Behaviour, public engine::FieldsLoadedReceiver {
public:
    bool removeFromList = false;  // read by authoring tools only

    virtual void SetState(bool isOpen) = 0;
    virtual void Open(std::function<void()> finish) = 0;
    virtual void Close(std::function<void()> finish) = 0;

    // Warns, naming the object, when content left out a reference the kind needs.
    void OnFieldsLoaded() override;

    void Fields(engine::FieldVisitor& v) { v.Field("removeFromList", removeFromList); }

protected:
    // The field of a required reference that is not set; empty when all are. Without it the
    // toggler changes nothing but still reports, so a group waiting on it finishes.
    virtual std::string_view MissingReference() const { return {}; }
    // The id of this toggler's tweens: "toggle_" and the instance id.
    const std::string& ToggleId() const;
    static void Report(const std::function<void()>& finish) {
        if (finish) finish();
    }

private:
    // Built once per instance: a copy has a new instance id and builds its own.
    mutable std::string toggleId;
    mutable int toggleIdOf = 0;
};
