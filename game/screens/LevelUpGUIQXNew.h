#pragma once
// The popup of a level gained: the new level's skin name picture, damage and maximum health.
// Leaving it first asks for an interstitial, and it closes once that step is over.
#include <memory>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modules/zem/GUI/BasePauseGUI.h"

class LevelUpGUIQXNew : public ZemExtension::BasePauseGUI {
public:
    engine::Ref<engine::Image> imageChar;
    engine::Ref<engine::Text> dmg;
    engine::Ref<engine::Text> hp;

    // isNative switches the picture's aspect keeping on; nothing switches it off again.
    void SetImage(std::shared_ptr<engine::Sprite> sprite, const std::string& currentDmg,
                  const std::string& currentHP, bool isNative);
    void Close() override;

    void Fields(engine::FieldVisitor& v) {
        BasePauseGUI::Fields(v);
        v.Field("imageChar", imageChar);
        v.Field("dmg", dmg);
        v.Field("hp", hp);
    }
};
