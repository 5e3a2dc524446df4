#pragma once
// Timed input events for headless runs and tests, one per line:
//   <seconds> key <KeyName> down|up
//   <seconds> mouse <button> down|up
//   <seconds> move <x> <y>
//   <seconds> scroll <dx> <dy>              (wheel steps)
//   <seconds> touch <finger> began|moved|ended|canceled <x> <y>
// Seconds of real time since the script started playing; '#' starts a comment. A line
// that cannot be read is logged as an error naming the source and line, and skipped.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

struct TimedInputEvent {
    double time = 0;  // seconds
    InputEvent event;
};

class InputScript {
public:
    static InputScript Parse(std::string_view text, std::string_view sourceName = "input script");
    // An unreadable file is logged as an error and gives an empty script.
    // Nullopt, with an error logged, when the file cannot be read.
    static std::optional<InputScript> Load(const std::filesystem::path& path);

    // Sorted by time; lines with equal times keep their order.
    const std::vector<TimedInputEvent>& Events() const { return events_; }

private:
    std::vector<TimedInputEvent> events_;
};

}  // namespace engine
