/*
 * Types texts out over time and compares what is shown at chosen moments. Progress counts letters,
 * not bytes, and with rich text on, tags take no time of their own. The table covers typing by
 * duration, and a separate test with its own engine covers typing by speed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/CaseName.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

struct TypingCase {
    const char* name;
    const char* text;
    bool richText;
    double seconds;  // of a 1 s typing
    const char* shown;

    friend void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }
};

class TextTweenTest : public testing::EngineWith<TweenSystem>,
                      public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TextTweenTest, ShowsWholeCharactersAndTags) {
    const TypingCase& c = GetParam();
    // Starting from "old" proves that the tween writes an empty text before the first letter,
    // where no write at all would leave "old".
    std::string shown = "old";
    Tweens::TypeText([&](std::string s) { shown = std::move(s); }, c.text, 1, c.richText);
    Step(static_cast<int>(c.seconds / 0.05 + 0.5), 0.05);
    EXPECT_EQ(shown, c.shown);
}

// With rich text, "<b>ab</b>c" has 3 letters, so 0.35 gives 1.05 and shows one. Without it there
// are 10 characters, and 0.3 shows three.
INSTANTIATE_TEST_SUITE_P(
    Typing, TextTweenTest,
    ::testing::Values(TypingCase{"nothing before the first letter", "h\xC3\xA9llo", false, 0.05, ""},
                      TypingCase{"two-byte letter whole", "h\xC3\xA9llo", false, 0.4, "h\xC3\xA9"},
                      TypingCase{"all at the end", "h\xC3\xA9llo", false, 1.0, "h\xC3\xA9llo"},
                      TypingCase{"opening tag with the first letter", "<b>ab</b>c", true, 0.35, "<b>a"},
                      TypingCase{"closing tag waits for the next letter", "<b>ab</b>c", true, 0.7, "<b>ab"},
                      TypingCase{"closing tag at the end", "<b>ab</b>", true, 1.0, "<b>ab</b>"},
                      TypingCase{"tags as letters without rich text", "<b>ab</b>c", false, 0.3, "<b>"}),
    testing::ByCaseName());

TEST(TextTweenSpeedTest, SpeedBasedTypingTakesOneSecondPerUnitsPerSecond) {
    Engine engine(std::make_unique<ManualClock>());
    engine.AddSystem<TweenSystem>();
    std::string shown;
    Tween typing =
        Tweens::TypeText([&](std::string s) { shown = std::move(s); }, "<i>abcd</i>", 2).SetSpeedBased();
    // Four letters at 2 per second take 2 seconds; 1.1 seconds give 2.2 letters, so two are shown.
    engine.Step(0.1, 11);
    EXPECT_FLOAT_EQ(typing.Duration(), 2);
    EXPECT_EQ(shown, "<i>ab");
}

}  // namespace
}  // namespace engine
