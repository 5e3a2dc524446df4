#include "modules/zem/GUI/BaseGUI.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "modules/zem/Extensions/TypeName.h"

namespace ZemExtension {

void BaseGUI::SetUp() {
    anim = gameObject().GetComponent<GUIAnim>();
}

void BaseGUI::PlayAnim(GraphicState state, std::function<void()> finish) {
    // A template without a driver is an authoring fault; the screen still opens and closes.
    if (anim)
        anim->PlayAnim(state, std::move(finish));
    else
        finish();
}

void BaseGUI::Open() {
    gameObject().SetActive(true);
    engine::Ref<BaseGUI> self(*this);
    PlayAnim(GraphicState::Visible, [self] {
        if (self) self->OnOpened();
    });
}

void BaseGUI::Close() {
    if (CloseCallback) {
        // Cleared first so that a callback that closes the screen again runs only once.
        std::function<void()> callback = std::move(CloseCallback);
        CloseCallback = nullptr;
        callback();
    }
    engine::Ref<BaseGUI> self(*this);
    PlayAnim(GraphicState::Hidden, [self] {
        if (!self) return;
        self->gameObject().SetActive(false);
        self->OnClosed();
    });
}

void BaseGUI::OnClosed() {
    gameObject().SetActive(false);
}

engine::Canvas* BaseGUI::MainCanvas() {
    if (!mainCanvas) mainCanvas = gameObject().GetComponent<engine::Canvas>();
    return mainCanvas.Get();
}

std::string BaseGUI::GuiName() const {
    return ShortTypeName(typeid(*this));
}

}  // namespace ZemExtension
