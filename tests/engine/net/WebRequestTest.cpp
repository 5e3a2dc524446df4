/*
 * Checks web requests against a real HTTP server on this machine: how outcomes are classified,
 * when and on which thread completion is reported, and what happens when the engine goes first.
 * The transfer runs in real time while its result arrives through engine frames, so the tests
 * alternate short sleeps with steps. Deadlines keep a lost reply from hanging the run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/WebClient.h"
#include "engine/net/WebRequest.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using testing::LocalHttpServer;

class WebRequestTest : public testing::EngineFixture {
protected:
    // The client has to be in the engine before a test makes its first request.
    WebRequestTest() { engine.AddSystem<WebClient>(engine); }

    // Steps frames until the request is done, for at most a few seconds of wall time.
    bool StepUntilDone(const WebRequest& request) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
            // Stepping alone would spin through frames faster than the server can answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step();
        }
        return request.IsDone();
    }

    LocalHttpServer server{{{"/sheet", {200, R"({"values":[["a","1"]]})"}}, {"/gone", {404, "missing"}}}};
};

struct GetCase {
    const char* name;
    std::string url;  // "" paths go to the local server
    double timeoutSeconds;
    WebResult result;
    long responseCode;
    std::string text;
};

class WebRequestCaseTest : public WebRequestTest, public ::testing::WithParamInterface<GetCase> {};

TEST_P(WebRequestCaseTest, ClassifiesTheOutcome) {
    const GetCase& c = GetParam();
    // The cases are set up before the fixture's server and its port exist, so they hold just a
    // path, completed here.
    std::string url = c.url.starts_with("/") ? server.Url(c.url) : c.url;
    auto request = WebRequest::Get(url, c.timeoutSeconds);
    ASSERT_TRUE(StepUntilDone(*request));
    EXPECT_EQ(request->Result(), c.result);
    EXPECT_EQ(request->ResponseCode(), c.responseCode);
    EXPECT_EQ(request->Text(), c.text);
    EXPECT_EQ(request->Succeeded(), c.result == WebResult::Success);
    // An error text goes with any outcome but success, a 404 included.
    EXPECT_EQ(request->Error().empty(), c.result == WebResult::Success);
}

// A 404 counts as a protocol error and keeps its code and body. Where no reply came at all, the
// code is 0 and the text empty.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, WebRequestCaseTest,
    ::testing::Values(
        GetCase{"Success", "/sheet", 5, WebResult::Success, 200, R"({"values":[["a","1"]]})"},
        GetCase{"NotFound", "/gone", 5, WebResult::ProtocolError, 404, "missing"},
        GetCase{"RefusedPort", "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/", 5,
                WebResult::ConnectionError, 0, ""},
        GetCase{"TimedOut", "/hang", 0.2, WebResult::ConnectionError, 0, ""},
        GetCase{"NotAWebAddress", "file:///etc/hostname", 5, WebResult::ConnectionError, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebRequestTest, CompletesOnTheMainThreadOnALaterFrame) {
    int requestFrame = Time::FrameCount();
    int completedFrame = -1;
    std::thread::id completedOn;
    auto request = WebRequest::Get(server.Url("/sheet"));
    request->OnCompleted([&](AsyncOperation&) {
        completedFrame = Time::FrameCount();
        completedOn = std::this_thread::get_id();
    });
    // Even a fast reply must not complete the request before a frame has run.
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(StepUntilDone(*request));
    EXPECT_GT(completedFrame, requestFrame);
    EXPECT_EQ(completedOn, std::this_thread::get_id());
}

class Fetcher : public Behaviour {
public:
    std::string reply;
    // Takes the address by value, since the routine outlives the temporary string it is called
    // with.
    Routine Fetch(std::string url) {
        auto request = WebRequest::Get(std::move(url));
        co_await *request;
        reply = request->Text();
    }
};

TEST_F(WebRequestTest, ARoutineAwaitsTheReply) {
    auto& fetcher = GameObject::Create("Fetcher")->AddComponent<Fetcher>();
    fetcher.StartRoutine(fetcher.Fetch(server.Url("/sheet")));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The request is local to the routine, so the reply is the sign that it has resumed.
    while (fetcher.reply.empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Step();
    }
    EXPECT_EQ(fetcher.reply, R"({"values":[["a","1"]]})");
}

TEST(WebRequestLifetimeTest, ARequestInFlightEndsWithItsEngine) {
    LocalHttpServer server{{}};
    // Declared outside the inner scope, so the request can still be examined after its engine is
    // gone.
    std::shared_ptr<WebRequest> request;
    bool completed = false;
    {
        Engine engine(std::make_unique<ManualClock>());
        engine.AddSystem<WebClient>(engine);
        request = WebRequest::Get(server.Url("/hang"), 30);
        request->OnCompleted([&](AsyncOperation&) { completed = true; });
        engine.Step(0.1);
    }  // the worker stops here instead of waiting out the 30 s
    // Ending the engine neither completes the request nor runs its callback.
    EXPECT_FALSE(completed);
    EXPECT_FALSE(request->IsDone());
}

}  // namespace
}  // namespace engine
