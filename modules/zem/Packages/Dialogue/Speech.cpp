/*
 * Steps through a list of lines, typing each with a tween. StartConversation resets the state and
 * calls NextSpeech, which is also reached from taps and from the timeout in Update until the lines
 * run out and FinishConversation reports the end. The isTexting flag decides what a tap does and
 * holds back the timeout while a line is being typed.
 */
#include "modules/zem/Packages/Dialogue/Speech.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace ZemExtension {

void Speech::Start() {
    if (mainButton) mainButton->onClick.Subscribe(*this, [this] { OnClick(); });
}

void Speech::Update() {
    // While a line types, timeFinish still belongs to the previous one, hence the isTexting test.
    if (talking && !isTexting && engine::Time::GameTime() > timeFinish + maxTimeWait) NextSpeech();
}

void Speech::StartConversation(std::vector<std::string> contents, std::function<void()> finish) {
    conversationContents = std::move(contents);
    onFinishConversation = std::move(finish);
    conversationIndex = -1;
    talking = true;
    gameObject().SetActive(true);
    NextSpeech();
}

void Speech::ShowText(std::string text) {
    if (speechText) speechText->SetText(std::move(text));
}

void Speech::NextSpeech() {
    ++conversationIndex;
    if (conversationIndex >= static_cast<int>(conversationContents.size())) {
        FinishConversation();
        return;
    }
    currentLine = conversationContents[conversationIndex];
    std::replace(currentLine.begin(), currentLine.end(), '_', '\n');
    isTexting = true;
    // NextSpeech may be called in the middle of a line, and the old tween would keep writing its
    // text over the new one.
    textingTween.Kill();
    ShowText("");
    // The duration grows with the length in bytes: 40 bytes at 0.05 take 2 seconds.
    textingTween = engine::Tweens::TypeText([this](std::string typed) { ShowText(std::move(typed)); },
                                            currentLine, timeDoText * static_cast<float>(currentLine.size()))
                       .SetTarget(*this)
                       .OnComplete([this] {
                           isTexting = false;
                           timeFinish = engine::Time::GameTime();
                       });
}

void Speech::OnClick() {
    if (!talking) return;
    if (isTexting) {
        // The tween is stopped before the full text is shown, so it cannot overwrite it; the wait
        // for the next line then counts from this tap.
        textingTween.Kill();
        ShowText(currentLine);
        timeFinish = engine::Time::GameTime();
        isTexting = false;
        return;
    }
    NextSpeech();
}

void Speech::FinishConversation() {
    talking = false;
    std::function<void()> finish = std::move(onFinishConversation);
    onFinishConversation = nullptr;
    if (finish) finish();
    gameObject().SetActive(false);
}

}  // namespace ZemExtension
