#pragma once
// Base of every screen: the component on the root of a screen template, opened and closed
// through GUIController and shown and hidden by the GUIAnim beside it.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "modules/zem/GUI/GUIAnim.h"

namespace ZemExtension {

class BaseGUI : public engine::Behaviour {
public:
    // Runs once, on the first Close after it was set, before the hide animation.
    std::function<void()> CloseCallback;

    void Awake() override { SetUp(); }
    virtual void SetUp();
    // Activates the screen and plays its show animation, then OnOpened.
    virtual void Open();
    // The close callback, then the hide animation; at its end the screen is deactivated
    // and OnClosed runs.
    virtual void Close();
    virtual void OnOpened() {}
    virtual void OnClosed();

    void OnClose(std::function<void()> callback) { CloseCallback = std::move(callback); }
    engine::Canvas* MainCanvas();
    // The class name without its namespaces.
    std::string GuiName() const;

protected:
    engine::Ref<GUIAnim> anim;

private:
    void PlayAnim(GraphicState state, std::function<void()> finish);

    engine::Ref<engine::Canvas> mainCanvas;
};

}  // namespace ZemExtension
