/*
 * Turns button clicks into selection requests and shows the selected state by swapping the
 * background sprite. A click does not select the tab: it calls OnSelect with the tab itself, and
 * the look and flag change only when SetSelect is called. The payload of type T is stored for the
 * owner and not read here.
 */
#pragma once
// A tab button of a GroupGUI; a click on an unselected tab asks for it to be selected.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ZemExtension {

// T must be default-constructible, because data_ is value-initialised until SetData is called.
template <class T>
class BaseTab : public engine::Behaviour {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Image> bgImage;
    std::shared_ptr<engine::Sprite> selectedSprite;
    std::shared_ptr<engine::Sprite> unselectedSprite;
    bool setBGNativeSize = false;
    // May be empty, in which case clicks have no effect.
    std::function<void(BaseTab&)> OnSelect;

    void Start() override {
        // The button is looked up on this same object; without one the tab can still be selected
        // from code.
        if (auto* button = gameObject().template GetComponent<engine::Button>())
            button->onClick.Subscribe(*this, [this] { OnClick(); });
    }

    virtual void OnClick() {
        if (!isSelected && OnSelect) OnSelect(*this);
    }
    virtual void SetData(T data) { data_ = std::move(data); }
    const T& Data() const { return data_; }
    bool IsSelected() const { return isSelected; }

    void SetSelect(bool select) {
        // Stored before the image check, so a tab without a background still tracks its selection.
        isSelected = select;
        if (!bgImage) return;
        bgImage->SetSprite(select ? selectedSprite : unselectedSprite);
        if (setBGNativeSize) bgImage->SetNativeSize();
    }
    // "_" breaks the title onto a new line.
    void SetTitle(const std::string& title) {
        if (!titleText) return;
        std::string lines = title;
        // Works on a copy: "Daily_Shop" is shown as "Daily" above "Shop".
        std::replace(lines.begin(), lines.end(), '_', '\n');
        titleText->SetText(lines);
    }

    void Fields(engine::FieldVisitor& v) {
        v.Field("titleText", titleText);
        v.Field("bgImage", bgImage);
        v.Field("selectedSprite", selectedSprite);
        v.Field("unselectedSprite", unselectedSprite);
        v.Field("setBGNativeSize", setBGNativeSize);
    }

private:
    T data_{};
    bool isSelected = false;
};

}  // namespace ZemExtension
