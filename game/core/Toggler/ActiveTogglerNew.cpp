/*
 * With activeOnOpen at its default of false, opening hides the object.
 */
#include "game/core/Toggler/ActiveTogglerNew.h"

#include "engine/core/GameObject.h"

void ActiveTogglerNew::SetState(bool isOpen) {
    gameObject().SetActive(activeOnOpen ? isOpen : !isOpen);
}
