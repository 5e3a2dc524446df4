/*
 * isActive is the single state, and each entry of configs is a view of it on one image and one
 * text. A click changes the state and tells listeners, while SetUp lets an owner such as
 * SettingToggle show a stored state without saving it again.
 */
#pragma once
// A two-state button with per-state pictures and titles. Only clicks raise events.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ZemExtension {

// Either reference may be empty and is then skipped, so an entry can carry a picture alone or a
// title alone.
struct ToggleConfigs {
    engine::Ref<engine::Image> MainImage;
    // Resizes the image after each sprite change, for states whose sprites differ in size.
    bool SetNativeSize = false;
    std::shared_ptr<engine::Sprite> DisableSprite;
    std::shared_ptr<engine::Sprite> ActiveSprite;
    engine::Ref<engine::Text> TitleText;
    std::string DisableTitle;
    std::string ActiveTitle;

    void Fields(engine::FieldVisitor& v) {
        v.Field("MainImage", MainImage);
        v.Field("SetNativeSize", SetNativeSize);
        v.Field("DisableSprite", DisableSprite);
        v.Field("ActiveSprite", ActiveSprite);
        v.Field("TitleText", TitleText);
        v.Field("DisableTitle", DisableTitle);
        v.Field("ActiveTitle", ActiveTitle);
    }
};

class ToggleButton : public engine::Behaviour {
public:
    std::vector<ToggleConfigs> configs;
    // This button alone, with the new state; raised before OnToggleCallback.
    engine::Event<bool> OnToggle;
    // The object's name and the new state, for every toggle button.
    static engine::Event<const std::string&, bool>& OnToggleCallback();

    // Only hooks up the click; the look stays as it is until SetUp, ResetApearance or a click.
    void Start() override;
    // Silent: sets the state and redraws.
    void SetUp(bool active) {
        isActive = active;
        ResetApearance();
    }
    void ResetApearance();
    void Click();
    bool IsActive() const { return isActive; }

    void Fields(engine::FieldVisitor& v) {
        v.Field("configs", configs);
        v.Field("isActive", isActive);
    }

private:
    engine::Ref<engine::Button> button;
    bool isActive = false;
};

}  // namespace ZemExtension
