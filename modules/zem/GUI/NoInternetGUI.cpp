#include "modules/zem/GUI/NoInternetGUI.h"

#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"

namespace ZemExtension {

namespace {
constexpr float FirstCheckTime = 5.5f;  // seconds of game time
}

void NoInternetGUI::Start() {
    if (popup) popup->SetActive(false);
}

void NoInternetGUI::PingInternet() {
    if (!isRequesting && engine::Time::GameTime() >= FirstCheckTime) StartRoutine(Check());
}

engine::Routine NoInternetGUI::Check() {
    isRequesting = true;
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(checkUrl);
    co_await engine::WaitForSeconds{timeDelay};
    co_await *request;
    isRequesting = false;
    // Only a missing reply means offline; an error status still proves the network works.
    if (popup) popup->SetActive(request->Result() == engine::WebResult::ConnectionError);
}

}  // namespace ZemExtension
