#pragma once
// A dialogue box that types its lines one after the other on game time; a tap completes
// the typing line or moves on, and a finished line moves on by itself after maxTimeWait.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ZemExtension {

class Speech : public engine::Behaviour {
public:
    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::Text> speechText;
    float timeDoText = 0.05f;  // seconds per text unit
    float maxTimeWait = 1;     // seconds

    void Start() override;
    void Update() override;

    // "_" in a line breaks it.
    void StartConversation(std::vector<std::string> contents, std::function<void()> finish);
    void NextSpeech();
    void OnClick();
    void FinishConversation();

    void Fields(engine::FieldVisitor& v) {
        v.Field("mainButton", mainButton);
        v.Field("speechText", speechText);
        v.Field("timeDoText", timeDoText);
        v.Field("maxTimeWait", maxTimeWait);
    }

private:
    void ShowText(std::string text);

    std::vector<std::string> conversationContents;
    int conversationIndex = -1;
    std::function<void()> onFinishConversation;
    engine::Tween textingTween;
    std::string currentLine;
    bool isTexting = false;
    bool talking = false;
    float timeFinish = 0;
};

}  // namespace ZemExtension
