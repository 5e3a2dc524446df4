#pragma once
// The in-game HUD. For now only its template's root; the level component already announces
// the next level's skin through OnChangeIconChar.
#include <memory>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "modules/zem/GUI/BaseGUI.h"

class PlayGUIQXNew : public ZemExtension::BaseGUI {
public:
    // The avatar of the next level's skin, raised when a level is gained and one exists.
    static engine::Event<std::shared_ptr<engine::Sprite>>& OnChangeIconChar();
};
