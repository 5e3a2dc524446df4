/*
 * Turns the command line into a RunOptions value in one pass from left to right. Each argument
 * either sets a flag or takes the next argument as its value, which is checked on the spot; the
 * first bad one fills in the error and ends the parse with nullopt. When an option is repeated the
 * last one wins. Checks that span several options come after the loop.
 */
#include "engine/app/RunOptions.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {
// Beyond these a headless run would last for days, or one frame would leap past anything
// the game's clocks mean.
constexpr double kMaxSeconds = 86'400;
// The lower bound is above zero so that each headless frame moves the clock on and a time limit
// can be reached.
constexpr double kMinFrameTime = 0.001;
constexpr double kMaxFrameTime = 1;

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    // from_chars ignores the locale and takes no leading spaces or plus sign. Comparing the end
    // pointer rejects trailing text: "12abc" parses as 12 but stops early, so it fails, though 12
    // has already been stored in out. A number too large for the type fails through ec.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "+HH:MM" or "-HH:MM", within the offsets zones use (-12:00 to +14:00).
std::optional<TimeSpan> ParseUtcOffset(const std::string& text) {
    int hours = 0, minutes = 0;
    // The length test comes first and so guards the indexing after it. The sign is checked by hand
    // and only digits should follow, but from_chars accepts a minus, so "+-5:00" reads as -5 hours
    // and is caught by the test for negative hours.
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':' ||
        !ParseNumber(text.substr(1, 2), hours) || !ParseNumber(text.substr(4, 2), minutes) || hours < 0 ||
        minutes < 0 || minutes > 59)
        return std::nullopt;
    const int sign = text[0] == '-' ? -1 : 1;
    // The sign applies to hours and minutes together: "-03:30" is -(180 + 30) = -210 minutes, or
    // -12600 seconds. The range is tested on this total, so "+14:00" (840) passes while "+14:30"
    // (870) doesn't.
    const int total = sign * (hours * 60 + minutes);
    if (total < -12 * 60 || total > 14 * 60) return std::nullopt;
    return TimeSpan::FromSeconds(total * 60.0);
}
}  // namespace

const char* RunOptions::Usage() {
    return "usage: parkour [--headless] [--frames N] [--seconds S] [--frame-time S] [--data DIR]\n"
           "               [--input FILE] [--date YYYY-MM-DDTHH:MM:SS] [--utc-offset +HH:MM] [--scene NAME]\n"
           "               [--screenshot FILE] [--size WxH] [--fullscreen]\n"
           "  --headless      run without a window (the default where there is no display)\n"
           "  --frames N      stop after N frames\n"
           "  --seconds S     stop after S seconds of game clock (headless: of the manual clock), at most "
           "86400\n"
           "  --frame-time S  seconds per headless frame, 0.001 to 1 (default 1/60)\n"
           "  --data DIR      folder for saved state, logs and service files\n"
           "  --input FILE    scripted input for a headless run\n"
           "  --date T        a headless run starts at this local date and time, e.g. 2026-03-04T22:00:00,\n"
           "                  and the date moves on with the manual clock (default: the system's date)\n"
           "  --utc-offset Z  a headless run's local time is UTC plus this, -12:00 to +14:00, whatever the\n"
           "                  system's zone (default: the system's zone; with --date, +00:00)\n"
           "  --scene NAME    start in this scene\n"
           "  --screenshot F  write the last frame as a PNG (with --frames)\n"
           "  --size WxH      window size in pixels (default 1280x720)\n"
           "  --fullscreen    fill the screen\n"
           "exit status: 0 when the run went as asked, 1 when it could not (the error says why),\n"
           "2 for a bad command line\n";
}

std::optional<RunOptions> RunOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    RunOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves the loop's index on to the value, so the loop won't read it again as an option.
        // Whatever comes next is taken, even if it starts with dashes: "--data --headless" names a
        // folder "--headless". The arg reference still points at the option itself, which keeps
        // the error messages right.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        // Parsing goes on after this, so a bad argument later in the line still gives an error
        // instead of the help flag.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            if (!value(text)) return std::nullopt;
            if (!ParseNumber(text, options.frames) || options.frames < 0) {
                error = "--frames takes a whole number >= 0, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--seconds" || arg == "--frame-time") {
            if (!value(text)) return std::nullopt;
            const bool frameTime = arg == "--frame-time";
            // Zero is allowed for --seconds because it stands for no limit.
            const double lowest = frameTime ? kMinFrameTime : 0;
            const double highest = frameTime ? kMaxFrameTime : kMaxSeconds;
            double number = 0;
            // from_chars also reads "nan" and "inf". NaN compares false with both bounds and would
            // slip through without the isfinite test.
            if (!ParseNumber(text, number) || !std::isfinite(number) || number < lowest || number > highest) {
                error = arg +
                        (frameTime ? " takes seconds from 0.001 to 1" : " takes seconds from 0 to 86400") +
                        ", not '" + text + "'";
                return std::nullopt;
            }
            (frameTime ? options.frameTime : options.seconds) = number;
        } else if (arg == "--data") {
            if (!value(text)) return std::nullopt;
            options.dataFolder = text;
        } else if (arg == "--input") {
            if (!value(text)) return std::nullopt;
            options.inputFile = text;
        } else if (arg == "--date") {
            if (!value(text)) return std::nullopt;
            options.date = DateTime::FromIsoString(text);
            if (!options.date) {
                error = "--date takes a date and time YYYY-MM-DDTHH:MM:SS, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--utc-offset") {
            if (!value(text)) return std::nullopt;
            options.utcOffset = ParseUtcOffset(text);
            if (!options.utcOffset) {
                error = "--utc-offset takes +HH:MM or -HH:MM from -12:00 to +14:00, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            if (!value(text)) return std::nullopt;
            options.screenshot = text;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--size") {
            if (!value(text)) return std::nullopt;
            // Splits at the first lowercase x, so "1280x720" gives 1280 and 720. With "800x600x2"
            // the second part is "600x2", which fails as a number.
            size_t x = text.find('x');
            if (x == std::string::npos || !ParseNumber(text.substr(0, x), options.width) ||
                !ParseNumber(text.substr(x + 1), options.height) || options.width < 1 || options.height < 1) {
                error = "--size takes WIDTHxHEIGHT in pixels, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--scene") {
            if (!value(text)) return std::nullopt;
            options.scene = text;
        } else {
            error = "unknown argument '" + arg + "'";
            return std::nullopt;
        }
    }
    // Checked after the loop so that the two options may come in either order. Without a frame
    // limit no frame is known to be the last.
    if (!options.screenshot.empty() && options.frames == 0) {
        error = "--screenshot needs --frames, the frame to write";
        return std::nullopt;
    }
    return options;
}

}  // namespace engine
