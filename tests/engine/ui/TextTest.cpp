/*
 * Follows text from markup to laid-out glyphs: parsing tags into styled runs, decoding UTF-8,
 * loading fonts, breaking and aligning lines, and finally the component that ties these to a
 * rectangle. Expected widths and heights are computed from the font's own metrics rather than
 * written as numbers, so the layout tests don't depend on which default font is used. The font
 * size in those sums has to match the one in the layout settings.
 */
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

TEST(RichTextTest, TagsSetColourSizeAndStyleAndBadTagsStayAsText) {
    const Color base = Color::White();
    struct Case {
        const char* text;
        std::vector<std::u32string> runs;
    };
    // Accepted tags vanish and split the text where the style changes; nested tags around the same
    // letters still give a single run. A tag that is unknown, has a bad value or closes nothing
    // stays in the text as typed, and so does the closing tag of a rejected opening one, as in the
    // zz0000 case.
    const Case cases[] = {
        {"plain", {U"plain"}},         {"<color=#FF0000>red</color> rest", {U"red", U" rest"}},
        {"<b><i>x</i></b>", {U"x"}},   {"<color=#zz0000>x</color>", {U"<color=#zz0000>x</color>"}},
        {"<u>x</u>", {U"<u>x</u>"}},   {"a </b> b", {U"a </b> b"}},
        {"1 < 2 > 0", {U"1 < 2 > 0"}}, {"<size=0>x", {U"<size=0>x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::u32string> texts;
        for (const TextRun& run : RichText::Parse(c.text, base, 14, true))
            texts.push_back(run.text);
        EXPECT_EQ(texts, c.runs);
    }
    const auto runs = RichText::Parse("<color=#00FF0080><size=20><b>go</b></size></color>!", base, 14, true);
    ASSERT_EQ(runs.size(), 2u);
    // The last two hex digits are alpha, and 80 in hex is 128. Colour, size and weight from three
    // nested tags meet in one run, and the text after them returns to the base style.
    EXPECT_EQ(runs[0].color, Color::FromBytes(0, 255, 0, 128));
    EXPECT_EQ(runs[0].size, 20);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[1].color, base);
    EXPECT_EQ(runs[1].size, 14);
    EXPECT_FALSE(runs[1].bold);
    // With the last argument false, markup is off and tags are ordinary characters.
    EXPECT_EQ(RichText::Parse("<b>x</b>", base, 14, false)[0].text, U"<b>x</b>");
}

TEST(RichTextTest, Utf8DecodesAndReplacesBrokenBytes) {
    EXPECT_EQ(RichText::DecodeUtf8("Ä€😀"), U"Ä€😀");
    // C3 opens a two-byte sequence that the end of the string cuts short, and it becomes one
    // replacement character.
    EXPECT_EQ(RichText::DecodeUtf8("a\xC3"), U"a\uFFFD");
    // FF can't occur in UTF-8, and the letter after it must survive. The literal is split because
    // b is also a hex digit and would otherwise be read as part of the escape.
    EXPECT_EQ(RichText::DecodeUtf8("\xFF"
                                   "b"),
              U"\uFFFD"
              "b");
}

TEST(FontTest, MissingFontIsAnErrorAndNull) {
    // The capture has to exist before the load, or the error would be logged unseen.
    LogCapture log;
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent/font.ttf"));
    ASSERT_NE(Font::Default(), nullptr);
    EXPECT_EQ(Font::Default(), Font::Default());  // loaded once
}

class TextLayoutTest : public ::testing::Test {
protected:
    // Adds up the advances at size 20, plus the kerning between each character and the one before
    // it; the first has no neighbour and adds none.
    float Width(std::u32string_view text) const {
        float width = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            width += font->Advance(text[i], 20) + (i ? font->Kerning(text[i - 1], text[i], 20) : 0);
        }
        return width;
    }
    // Rebuilds each line from its range in the shared glyph array, so a wrong start or count shows
    // up as wrong text.
    std::vector<std::u32string> LineTexts(const TextLayout& layout) const {
        std::vector<std::u32string> out;
        for (const TextLine& line : layout.Lines()) {
            std::u32string s;
            for (size_t i = 0; i < line.glyphCount; ++i)
                s += layout.Glyphs()[line.firstGlyph + i].codepoint;
            out.push_back(s);
        }
        return out;
    }
    std::shared_ptr<const Font> font = Font::Default();
    TextSettings settings{font, 20};
};

TEST_F(TextLayoutTest, WrapsBeforeTheWordThatCrossesTheEdge) {
    // One unit of slack lets "jump over" fit but leaves no room for another word.
    const float box = Width(U"jump over") + 1;
    const TextLayout layout = TextLayout::Build("jump over the wall\nnow", settings, {0, 0, box, 200});
    EXPECT_EQ(LineTexts(layout), (std::vector<std::u32string>{U"jump over ", U"the wall", U"now"}));
    // The space at the break stays among the first line's glyphs but doesn't count towards its
    // width.
    EXPECT_NEAR(layout.Lines()[0].width, Width(U"jump over"), 1e-3);
    // Y grows upwards, so an earlier line has the larger baseline.
    EXPECT_NEAR(layout.Lines()[1].baseline - layout.Lines()[2].baseline, font->LineHeight(20), 1e-3);
    // A word longer than the box breaks inside it.
    EXPECT_EQ(LineTexts(TextLayout::Build("abcdef", settings, {0, 0, Width(U"abc") + 0.5f, 100})),
              (std::vector<std::u32string>{U"abc", U"def"}));
    settings.wrap = false;
    EXPECT_EQ(TextLayout::Build("jump over the wall", settings, {0, 0, box, 200}).Lines().size(), 1u);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
    // The box is centred on the origin, with its top at 50 and its bottom at -50. That makes the
    // centred case simply minus half the width and plus half the height.
    const Rect box{-100, -50, 200, 100};
    const float width = Width(U"hi");
    const float height = font->Ascent(20) - font->Descent(20);
    struct Case {
        TextAnchor alignment;
        float left, top;  // where the line's box starts
    };
    const Case cases[] = {{TextAnchor::UpperLeft, -100, 50},
                          {TextAnchor::MiddleCenter, -width / 2, height / 2},
                          {TextAnchor::LowerRight, 100 - width, -50 + height}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        settings.alignment = c.alignment;
        const TextLayout layout = TextLayout::Build("hi", settings, box);
        EXPECT_NEAR(layout.Glyphs()[0].position.x, c.left, 1e-3);
        // The baseline lies one ascent below the top of the line's box.
        EXPECT_NEAR(layout.Lines()[0].baseline, c.top - font->Ascent(20), 1e-3);
    }
}

class TextComponentTest : public testing::UiFixture {};

TEST_F(TextComponentTest, PreferredSizeAndColouredGlyphsComeFromTheLayout) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = MakeRect("label", canvas, {0, 0}, {1000, 100});
    auto& text = rect.gameObject().AddComponent<Text>();
    text.SetFontSize(20);
    text.SetText("Level <color=#FFFF00>3</color>");
    const auto& glyphs = text.Layout().Glyphs();
    // The tags produce no glyphs: "Level 3" has seven characters counting the space, and index 6
    // is the digit.
    ASSERT_EQ(glyphs.size(), 7u);
    EXPECT_EQ(glyphs[6].color, Color::FromBytes(255, 255, 0));
    EXPECT_EQ(glyphs[0].color, Color::White());
    EXPECT_NEAR(text.PreferredWidth(), text.Layout().Size().x, 1e-3);
    text.SetText("one two three four");
    // A layout was already built for the earlier text at 1000 wide. Narrowing the rectangle must
    // lead to a fresh one, where four words need at least three lines at this width.
    rect.SetSizeDelta({60, 100});
    EXPECT_GT(text.PreferredHeight(), 2 * text.GetFont()->LineHeight(20));
}

}  // namespace
}  // namespace engine
