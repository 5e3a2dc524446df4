/*
 * Drives the connectivity check against addresses on the local machine: a closed port gives no
 * reply, and a running local server does. The fixture wires the checker to its popup, the tests
 * move game time with Step, and FinishCheck waits for the worker thread's answer before the popup
 * is judged.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/WebClient.h"
#include "engine/tween/TweenSystem.h"
#include "modules/zem/GUI/NoInternetGUI.h"
#include "tests/support/EngineFixture.h"
// The network suite's local server, built into this suite too.
#include "tests/engine/net/LocalHttpServer.cpp"

namespace ZemExtension {
namespace {

using engine::testing::LocalHttpServer;

class NoInternetGUITest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    NoInternetGUITest() {
        engine.AddSystem<engine::WebClient>(engine);
        engine::GameObject* go = engine::GameObject::Create("Connectivity");
        // The object stays inactive until popup is assigned, so whatever runs on activation
        // already finds it.
        go->SetActive(false);
        popupObject = engine::GameObject::Create("Popup", &go->transform());
        check = &go->AddComponent<NoInternetGUI>();
        check->popup = popupObject;
        go->SetActive(true);
    }
    // Steps until the running check is over (the request is answered on a worker thread).
    void FinishCheck() {
        // The limit is wall-clock time, so a reply that does not come fails the assertion below
        // instead of hanging the suite.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (check->IsRequesting() && std::chrono::steady_clock::now() < deadline) {
            Step(1, 0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(check->IsRequesting());
    }

    engine::GameObject* popupObject = nullptr;
    NoInternetGUI* check = nullptr;
};

TEST_F(NoInternetGUITest, PopupShowsWhileTheLastCheckGotNoReply) {
    auto server = std::make_unique<LocalHttpServer>(
        std::map<std::string, LocalHttpServer::Reply>{{"/up", {200, "ok"}}, {"/missing", {404, "no"}}});
    check->checkUrl = "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/up";
    // 54 steps of 0.1 s make 5.4 s, just short of the first check; two more make 5.6 s and start
    // it.
    Step(54, 0.1);
    EXPECT_FALSE(check->IsRequesting()) << "no check before 5.5 s of game time";
    Step(2, 0.1);
    ASSERT_TRUE(check->IsRequesting());
    EXPECT_FALSE(popupObject->ActiveSelf());
    FinishCheck();
    EXPECT_TRUE(popupObject->ActiveSelf());

    // A 404 is still a reply, so /missing hides the popup just as /up does.
    for (const char* path : {"/up", "/missing"}) {
        check->checkUrl = server->Url(path);
        Step(1, 0.1);  // the next check starts with the new address
        FinishCheck();
        EXPECT_FALSE(popupObject->ActiveSelf()) << path;
    }
}

TEST_F(NoInternetGUITest, PausedGameHoldsTheRunningCheck) {
    check->checkUrl = "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/";
    Step(56, 0.1);
    ASSERT_TRUE(check->IsRequesting());
    engine::Time::SetTimeScale(0);
    // At scale 0 these steps add no game time, so even a refused connection leaves the check open
    // and the popup hidden.
    Step(50, 0.1);
    EXPECT_TRUE(check->IsRequesting());
    EXPECT_FALSE(popupObject->ActiveSelf());
}

}  // namespace
}  // namespace ZemExtension
