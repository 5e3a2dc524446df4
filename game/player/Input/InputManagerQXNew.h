#pragma once
// The discrete actions' input records, one per action name. Within a frame the on-screen
// buttons write their records first (kButtonOrder), then the key merge ORs the bound keys over
// them (kKeyMergeOrder), then the player reads them (default order); every flag is cleared at
// the end of the frame, after all components ran.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/player/Input/InputData.h"
#include "game/player/Input/KeyBindConfig.h"
#include "modules/zem/Extensions/Singleton.h"

class InputManagerQXNew : public ZemExtension::Singleton<InputManagerQXNew> {
public:
    static constexpr int kButtonOrder = -20;
    static constexpr int kKeyMergeOrder = -10;

    std::vector<KeyBindConfig> keyBinds;

    void Fields(engine::FieldVisitor& v) { v.Field("keyBinds", keyBinds); }

    // The record of an action, made all false on its first request; never fails.
    InputData& GetInputData(std::string_view id);
    bool IsPressing(std::string_view id) { return GetInputData(id).IsPressing; }

    int ExecutionOrder() const override { return kKeyMergeOrder; }
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine ClearAtEndOfFrames();
    void Clear();

    std::map<std::string, InputData, std::less<>> inputDatas;
    engine::RoutineHandle clearing_;
};
