/*
 * Works out refills from a saved start time instead of ticking, so time spent with the game closed
 * counts too. Consuming from full saves the start, and each Refill pays the periods gone by and
 * moves the start on.
 */
#include "modules/zem/Inventory/LimitedInventory.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"

namespace ZemExtension {

namespace {
// One fixed form, so the saved start reads back whatever the device's language.
std::string ToText(const DateTime& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.Year(), date.Month(), date.Day(),
                  date.Hour(), date.Minute(), date.Second());
    return text;
}

std::optional<DateTime> FromText(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char end = 0;
    // The last %c catches trailing text: a whole date fills six fields, one followed by "x" fills
    // seven and is refused.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &end) != 6)
        return std::nullopt;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 ||
        s < 0)
        return std::nullopt;
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local);
}
}  // namespace

DateTime LimitedInventory::TimeStartCountDownHeart() const {
    const std::string text = engine::Prefs::GetString(StartKey());
    if (text.empty()) return DateTime::Now();
    if (std::optional<DateTime> start = FromText(text)) return *start;
    engine::Log::Warning("Saved refill start under '" + StartKey() + "' is damaged; counting from now");
    return DateTime::Now();
}

void LimitedInventory::SetTimeStartCountDownHeart(const DateTime& start) {
    engine::Prefs::SetString(StartKey(), ToText(start));
}

void LimitedInventory::OnComsume(int previousQuantity) {
    // Below the cap a period is already running; restarting it here would lose the time gone by.
    if (previousQuantity >= MaxQuantity) SetTimeStartCountDownHeart(DateTime::Now());
}

int LimitedInventory::Refill() {
    return Refill(DateTime::Now());
}

int LimitedInventory::Refill(const DateTime& now) {
    if (IsFull()) return 0;
    const DateTime start = TimeStartCountDownHeart();
    // A device clock set back gives a negative span, which counts as no time.
    const int64_t elapsed = std::max<int64_t>(0, static_cast<int64_t>(now.SecondsSince(start)));
    const int64_t gained = TimeRefill > 0 ? elapsed / TimeRefill : 0;
    StoreQuantity(static_cast<int>(std::min<int64_t>(Quantity() + gained, MaxQuantity)));
    // Moves on by the paid periods only, keeping the remainder. With TimeRefill 60 and 150 seconds
    // elapsed, 2 units are paid, the start moves 120 seconds and the answer is 30.
    SetTimeStartCountDownHeart(start.AddSeconds(static_cast<double>(TimeRefill * gained)));
    // Must come before the remainder below, which would divide by zero.
    if (TimeRefill <= 0) return 0;
    return static_cast<int>(std::max<int64_t>(0, TimeRefill - elapsed % TimeRefill));
}

}  // namespace ZemExtension
