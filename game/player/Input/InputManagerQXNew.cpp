#include "game/player/Input/InputManagerQXNew.h"

#include "engine/input/Input.h"

InputData& InputManagerQXNew::GetInputData(std::string_view id) {
    auto found = inputDatas.find(id);
    if (found == inputDatas.end()) found = inputDatas.emplace(std::string(id), InputData{}).first;
    return found->second;
}

void InputManagerQXNew::OnEnable() {
    // A routine outlives a disabled component: keep a single one.
    StopRoutine(clearing_);
    clearing_ = StartRoutine(ClearAtEndOfFrames());
}

void InputManagerQXNew::Update() {
    for (const KeyBindConfig& bind : keyBinds) {
        bool down = engine::Input::GetKeyDown(bind.KeyBind);
        bool held = engine::Input::GetKey(bind.KeyBind);
        for (engine::KeyCode key : bind.CombinationKeys) {
            if (!engine::Input::GetKey(key)) down = held = false;
        }
        // A flag raised by a button or an earlier binding of the name stays raised.
        InputData& data = GetInputData(bind.ID);
        if (!data.IsPressDown) data.IsPressDown = down;
        if (!data.IsPressing) data.IsPressing = held;
    }
}

engine::Routine InputManagerQXNew::ClearAtEndOfFrames() {
    while (true) {
        co_await engine::WaitForEndOfFrame{};
        Clear();
    }
}

void InputManagerQXNew::Clear() {
    for (auto& [id, data] : inputDatas)
        data = InputData{};
}
