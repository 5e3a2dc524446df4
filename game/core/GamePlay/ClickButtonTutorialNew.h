#pragma once
// A hint on a screen button, hidden for good once the button has been clicked.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class ClickButtonTutorialNew : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;  // the button the hint points at
    std::string id;                      // names the saved flag

    // Listens to the button; the hint shows only while the button was never clicked.
    void Start() override;

    // Saved under "is_clicked_button_" + id.
    bool IsClicked() const;
    void SetIsClicked(bool value);
    void OnButtonClick();

    void Fields(engine::FieldVisitor& v) {
        v.Field("button", button);
        v.Field("id", id);
    }

private:
    std::string Key() const { return "is_clicked_button_" + id; }
};
