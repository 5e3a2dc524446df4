#pragma once
// Shows its popup while the last connectivity check could not reach the check address.
// Checks run back to back from 5.5 s of game time on, each at least timeDelay seconds of game
// time long, so a paused game holds the running check and the popup keeps its state.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ZemExtension {

class NoInternetGUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> popup;
    float timeDelay = 1;  // seconds of game time
    // Any public page whose reachability stands for internet access.
    std::string checkUrl = "https://www.example.com/";

    void Start() override;
    void Update() override { PingInternet(); }
    void PingInternet();
    bool IsRequesting() const { return isRequesting; }

    void Fields(engine::FieldVisitor& v) {
        v.Field("popup", popup);
        v.Field("timeDelay", timeDelay);
        v.Field("checkUrl", checkUrl);
    }

private:
    engine::Routine Check();

    bool isRequesting = false;
};

}  // namespace ZemExtension
