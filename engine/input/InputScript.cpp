/*
 * Reads script text into time-ordered events for Input to play. Load pulls a whole file into
 * memory and hands it to Parse, which cuts comments, skips blank lines and passes each remaining
 * line to ReadLine. ReadLine gives back either an event or a problem text, so a rejected line is
 * logged and left out while the rest of the script still loads.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::optional<bool> ReadDownUp(const std::string& word) {
    if (word == "down") return true;
    if (word == "up") return false;
    return std::nullopt;
}

std::optional<TouchPhase> ReadPhase(const std::string& word) {
    if (word == "began") return TouchPhase::Began;
    if (word == "moved") return TouchPhase::Moved;
    if (word == "ended") return TouchPhase::Ended;
    if (word == "canceled") return TouchPhase::Canceled;
    return std::nullopt;
}

bool ReadPoint(std::istringstream& in, Vector2& point) {
    // A coordinate missing from the end of the line leaves its NAN untouched, which the finite
    // check then turns into a failure.
    point = {NAN, NAN};
    in >> point.x >> point.y;
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// The event of one non-empty line, or a text saying what is wrong with it.
std::optional<TimedInputEvent> ReadLine(std::istringstream& in, std::string& problem) {
    TimedInputEvent timed;
    std::string command;
    if (!(in >> timed.time) || !std::isfinite(timed.time) || timed.time < 0) {
        problem = "expected a time in seconds (0 or more)";
        return std::nullopt;
    }
    if (!(in >> command)) {
        problem = "expected a command after the time";
        return std::nullopt;
    }
    std::string word;
    if (command == "key") {
        std::string name;
        in >> name >> word;
        const auto key = KeyCodeFromName(name);
        const auto down = ReadDownUp(word);
        if (!key || !down) {
            problem = "expected: key <KeyName> down|up";
            return std::nullopt;
        }
        timed.event = InputEvent::KeyEvent(*key, *down);
    } else if (command == "mouse") {
        // If the button is not a number, the stream fails and word stays empty, so the line is
        // rejected through down whatever button holds.
        int button = -1;
        in >> button >> word;
        const auto down = ReadDownUp(word);
        if (button < 0 || button > 2 || !down) {
            problem = "expected: mouse 0|1|2 down|up";
            return std::nullopt;
        }
        timed.event = InputEvent::MouseButtonEvent(button, *down);
    } else if (command == "move") {
        Vector2 p;
        if (!ReadPoint(in, p)) {
            problem = "expected: move <x> <y>";
            return std::nullopt;
        }
        timed.event = InputEvent::MouseMoveEvent(p);
    } else if (command == "scroll") {
        Vector2 steps;
        if (!ReadPoint(in, steps)) {
            problem = "expected: scroll <dx> <dy>";
            return std::nullopt;
        }
        timed.event = InputEvent::MouseScrollEvent(steps);
    } else if (command == "touch") {
        int finger = -1;
        Vector2 p;
        in >> finger >> word;
        const auto phase = ReadPhase(word);
        if (!ReadPoint(in, p) || finger < 0 || !phase) {
            problem = "expected: touch <finger> began|moved|ended|canceled <x> <y>";
            return std::nullopt;
        }
        timed.event = InputEvent::TouchEvent(finger, *phase, p);
    } else {
        problem = "unknown command '" + command + "'";
        return std::nullopt;
    }
    // Trailing whitespace passes, including the carriage return of a Windows line ending; any
    // further word rejects the line.
    if (in >> word) {
        problem = "unexpected '" + word + "' at the end";
        return std::nullopt;
    }
    return timed;
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view sourceName) {
    InputScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    // The count goes up for blank and comment lines too, so the logged number matches the line in
    // the source.
    for (int number = 1; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::istringstream in(line);
        std::string problem;
        if (auto timed = ReadLine(in, problem)) {
            script.events_.push_back(*timed);
        } else {
            Log::Error(Format("{0} line {1}: {2}", sourceName, number, problem));
        }
    }
    // Playback walks the list by index and stops at the first event not yet due, so an early event
    // behind a later one would be held up. The stable sort keeps a down before its up when both
    // have the same time.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const TimedInputEvent& a, const TimedInputEvent& b) { return a.time < b.time; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path) {
    std::ifstream file(path);
    // On some platforms a directory opens as a stream without an error, so it is ruled out
    // separately.
    if (!file || std::filesystem::is_directory(path)) {
        Log::Error(Format("Cannot read the input script {0}", path.string()));
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path.string());
}

}  // namespace engine
