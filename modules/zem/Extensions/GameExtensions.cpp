/*
 * Runs the start-up work of a session and decides when the player is asked to rate the app.
 * Install hooks OnGameStart into scene loading, which logs, sets frame rate and sleep behaviour,
 * then compares the stored login time with now. Login days, the rate count and the rated flag live
 * in PlayerDatas, while the result of the day check is kept only in memory. The rate window is
 * reached through a function set from outside, so this code does not depend on the window itself.
 */
#include "modules/zem/Extensions/GameExtensions.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Color.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/services/UrlOpener.h"
#include "modules/zem/Common/DateTimeExtension.h"
#include "modules/zem/Prefs/PlayerDatas.h"
#include "modules/zem/Prefs/ZemLogger.h"

namespace ZemExtension::GameExtensions {

namespace {
bool isFirstSessionInDay = false;

// A function-local static is built on first use, so the opener can be set at any point of
// start-up.
RateWindowOpener& RateWindow() {
    static RateWindowOpener opener;
    return opener;
}
}  // namespace

void SetRateWindowOpener(RateWindowOpener opener) {
    RateWindow() = std::move(opener);
}

void Install(engine::Engine& engine) {
    engine.Scenes().AddFirstSceneHook(&OnGameStart);
}

void OnGameStart() {
    ZemLogger::Log("ZemExtension init game", engine::Color::Green());
    SetMobileFPS();
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    CheckFirstSession();
}

void SetMobileFPS() {
    engine::Time::SetTargetFrameRate(engine::Screen::RefreshRate());
}

void CheckFirstSession() {
    CheckFirstSession(DateTime::Now());
}

void CheckFirstSession(const DateTime& now) {
    // The stored time must be read before it is overwritten below, or now would be compared with
    // itself.
    isFirstSessionInDay = DateTimeExtension::IsDayAfter(now, PlayerDatas::LastTimeLogin());
    if (isFirstSessionInDay) PlayerDatas::SetDayLogin(PlayerDatas::DayLogin() + 1);
    PlayerDatas::SetLastTimeLogin(now);
}

bool IsFirstSessionInDay() {
    return isFirstSessionInDay;
}

void RateApp(std::function<void()> finish) {
    // Counted before CanRate reads it, so the very first request sees 1.
    PlayerDatas::SetRateCount(PlayerDatas::RateCount() + 1);
    // A window that opens takes over finish; any failed condition falls through to the direct
    // call.
    if (CanRate() && !PlayerDatas::IsRatedApp() && RateWindow() && RateWindow()(finish)) return;
    // Also without the window's template, so the caller's flow goes on.
    if (finish) finish();
}

bool CanRate() {
    const int count = PlayerDatas::RateCount();
    return count == 1 || count == 5;
}

void OpenGoogleStore() {
    // Set before the opener is looked up, so later requests skip the window even when no opener is
    // found.
    PlayerDatas::SetIsRatedApp(true);
    if (auto* opener = engine::Engine::FindSystem<engine::UrlOpener>()) opener->OpenStorePage();
}

std::string ProductNameSimplified(const std::string& productName) {
    std::string name = productName;
    // Taking unsigned char keeps tolower defined for bytes above 127.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

float GetTotalSquareMagnitude(const std::vector<engine::Vector2>& edgePoints) {
    float total = 0;
    // Starting at 1 pairs each point with its predecessor: (0,0), (3,4), (3,6) give 25 + 4 = 29.
    for (size_t i = 1; i < edgePoints.size(); ++i) {
        const engine::Vector2 d = edgePoints[i] - edgePoints[i - 1];
        total += d.x * d.x + d.y * d.y;
    }
    return total;
}

}  // namespace ZemExtension::GameExtensions
