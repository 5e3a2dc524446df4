#pragma once
// A control that runs its click listeners when pressed and released over it.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button&) = default;

    // Listeners run in the order added; Subscribe with an owner to end with that owner.
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Runs the click listeners when the button is active and interactable.
    void Press();
};

}  // namespace engine
