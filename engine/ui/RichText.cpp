/*
 * Turns marked-up UTF-8 text into runs that each carry one style. Parse scans byte by byte,
 * gathers plain text in a pending buffer, and hands the text between angle brackets to ApplyTag,
 * which changes the style or refuses. An accepted tag first flushes the buffer under the old
 * style, with DecodeUtf8 converting the bytes to code points, and then the new style takes over.
 * Refused tags fall back into the buffer as ordinary characters.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace engine::RichText {

namespace {

// Accepts an exact, lower-case name or # with six or eight hex digits; alpha stays 255 when it is
// not given. For example, #FF8000 gives 255, 128, 0, 255.
std::optional<Color> ParseColor(std::string_view value) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static const Named named[] = {{"red", Color::Red()},     {"green", Color::Green()},
                                  {"blue", Color::Blue()},   {"white", Color::White()},
                                  {"black", Color::Black()}, {"yellow", Color::Yellow()}};
    for (const Named& n : named) {
        if (value == n.name) return n.color;
    }
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    if (value[0] != '#') return std::nullopt;
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * 2 + 1 < value.size(); ++i) {
        const char* begin = value.data() + 1 + i * 2;
        auto [end, error] = std::from_chars(begin, begin + 2, channels[i], 16);
        // from_chars stops quietly at the first non-hex character, so the end check is what
        // refuses a pair such as "1G".
        if (error != std::errc() || end != begin + 2) return std::nullopt;
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

// Colours and sizes are stacks whose bottom entry is the caller's default, while bold and italic
// count their open tags. Each kind is tracked on its own, so <b><i></b></i> closes properly even
// though the tags overlap.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0, italic = 0;
};

// Applies one tag's text (between < and >) to the style; false when it is not a tag.
bool ApplyTag(std::string_view tag, Style& style) {
    const bool closing = !tag.empty() && tag[0] == '/';
    if (closing) tag.remove_prefix(1);
    const size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
    if (closing && equals != std::string_view::npos) return false;
    if (name == "b" || name == "i") {
        int& depth = name == "b" ? style.bold : style.italic;
        if (!closing && equals != std::string_view::npos) return false;
        if (closing && depth == 0) return false;
        depth += closing ? -1 : 1;
        return true;
    }
    if (name == "color") {
        if (closing) {
            // The default entry must stay, because Parse reads back() without checking; a surplus
            // closing tag is therefore refused and shows as text.
            if (style.colors.size() <= 1) return false;
            style.colors.pop_back();
            return true;
        }
        const auto color = ParseColor(value);
        if (!color) return false;
        style.colors.push_back(*color);
        return true;
    }
    if (name == "size") {
        if (closing) {
            if (style.sizes.size() <= 1) return false;
            style.sizes.pop_back();
            return true;
        }
        float size = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The whole value must be a number, so "12px" is refused. Writing the test as !(size > 0)
        // turns away NaN as well as zero and negatives.
        if (error != std::errc() || end != value.data() + value.size() || !(size > 0)) return false;
        style.sizes.push_back(size);
        return true;
    }
    return false;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // Keeps the payload bits of the lead byte; each continuation byte then adds six more. C3
        // A9 starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1F
                        : length == 3 ? lead & 0x0F
                                      : lead & 0x07;
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : U'\uFFFD');
        // After a bad sequence only one byte is skipped, so decoding can pick up again at the next
        // valid lead byte. A text ending in E2 82 yields two replacement characters.
        i += valid ? length : 1;
    }
    return out;
}

std::vector<TextRun> Parse(std::string_view text, Color color, float size, bool markup) {
    std::vector<TextRun> runs;
    Style style{{color}, {size}};
    std::string pending;
    auto flush = [&] {
        // Adjacent tags with nothing between them add no empty run.
        if (pending.empty()) return;
        runs.push_back(
            {DecodeUtf8(pending), style.colors.back(), style.sizes.back(), style.bold > 0, style.italic > 0});
        pending.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (markup && text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                // The tag is tried on a copy because flush still needs the old style for the text
                // before it.
                Style tagged = style;
                if (ApplyTag(text.substr(i + 1, close - i - 1), tagged)) {
                    flush();
                    style = std::move(tagged);
                    i = close;
                    continue;
                }
            }
        }
        // Only the '<' of a refused tag is taken here, so a real tag later in the same span is
        // still found: in "a < <b>x" the first '<' stays text and <b> works.
        pending.push_back(text[i]);
    }
    flush();
    return runs;
}

}  // namespace engine::RichText
