#pragma once
// An engine with input and the UI event system, a 1000 x 500 screen and helpers that
// build UI objects and move fingers through the input layer.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace engine::testing {

class UiFixture : public EngineFixture {
protected:
    UiFixture() : input(engine.AddSystem<Input>()), events(engine.AddSystem<EventSystem>()) {
        Screen::SetResolution(1000, 500);
    }
    ~UiFixture() override { Screen::SetResolution(1280, 720); }

    Canvas& MakeCanvas(int sortingOrder = 0) {
        auto& canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        return canvas;
    }
    // A rectangle centred on its parent's centre (anchors and pivot 0.5) at this offset.
    RectTransform& MakeRect(const std::string& name, Component& parent, Vector2 position, Vector2 size) {
        GameObject* object = GameObject::Create(name, &parent.transform());
        auto& rect = object->AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    Image& MakeImage(const std::string& name, Component& parent, Vector2 position, Vector2 size) {
        RectTransform& rect = MakeRect(name, parent, position, size);
        return rect.gameObject().AddComponent<Image>();
    }

    void Touch(int finger, TouchPhase phase, Vector2 position) {
        input.PushEvent(InputEvent::TouchEvent(finger, phase, position));
        Step();
    }

    Input& input;
    EventSystem& events;
};

}  // namespace engine::testing
