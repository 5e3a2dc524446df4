#pragma once
// The start hook, the first start of a day, and the rate prompt with the store page.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Vector.h"
#include "modules/zem/Common/DateTime.h"

namespace ZemExtension::GameExtensions {

// Opens the rate window and calls onClose when it starts to close. Answers false when the
// window's template is missing. Set by RegisterScreenKitTypes.
using RateWindowOpener = std::function<bool(std::function<void()> onClose)>;
void SetRateWindowOpener(RateWindowOpener opener);

// Runs OnGameStart once, after the first scene's creation hooks and before its first frame.
void Install(engine::Engine& engine);
void OnGameStart();
// Target frame rate = the screen's refresh rate.
void SetMobileFPS();
void CheckFirstSession();
// The same at a given local time.
void CheckFirstSession(const DateTime& now);
// This start is the first of a calendar day (false until the start hook ran).
bool IsFirstSessionInDay();

// Counts the request; shows the rate window on requests 1 and 5 until the store page was
// opened, otherwise calls finish at once.
void RateApp(std::function<void()> finish = {});
bool CanRate();
void OpenGoogleStore();

// Lower-cased, blanks as "_".
std::string ProductNameSimplified(const std::string& productName);
// Sum of squared distances between consecutive points; 0 for fewer than two.
float GetTotalSquareMagnitude(const std::vector<engine::Vector2>& edgePoints);

}  // namespace ZemExtension::GameExtensions
