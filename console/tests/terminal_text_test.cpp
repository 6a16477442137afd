#include "console/terminal_text.h"
#include "console/tests/memory_stream.h"
#include "display/raw_number.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(RawNumber, ShortestTextThatReadsBack) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {5.0, "5"},
        {-0.25, "-0.25"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
        {1e301, "1e+301"},
        {1e-7, "1e-07"},
        {1152921504606846976.0, "1152921504606846976"},
        {5e-324, "5e-324"},
        {-1.7976931348623157e308, "-1.7976931348623157e+308"},
    };
    for (const auto& c : cases) {
        const std::string text = RawNumberText(c.value);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), c.value) << text;
    }
}

TEST(TerminalText, ControlCharactersPrintAsTheirPictures) {
    MemoryStream out;
    WriteTextLine(out.File(), Text(u"a\tb\x1b[0m\x7f\x85\xe9\0z", 12), "  ");
    EXPECT_EQ(out.Text(), "  a\u2409b\u241b[0m\u2421\ufffd\u00e9\u2400z\n");
}

TEST(TerminalText, LinesOfAText) {
    const struct {
        TextView text;
        const char* printed;
    } cases[] = {
        {u"one", "> one\n"},
        {u"one\r\ntwo", "> one\n> two\n"},
        {u"one\ntwo\r\n", "> one\n> two\n> \n"},
        {u"", "> \n"},
        {u"a\rb", "> a\u240db\n"},
    };
    for (const auto& c : cases) {
        MemoryStream out;
        WriteTextLines(out.File(), c.text, "> ");
        EXPECT_EQ(out.Text(), c.printed);
    }
}

TEST(TerminalText, OwnLinesAreWrittenAsTheyAre) {
    MemoryStream out;
    WriteTextLine(out.File(), std::string_view("caf\xc3\xa9"), "-");
    EXPECT_EQ(out.Text(), "-caf\xc3\xa9\n");
}

// The mark stands under the character the caret follows; at the start it follows none.
TEST(CaretMark, UnderTheCharacterTheCaretFollows) {
    const struct {
        const char16_t* text;
        int32_t caret;
        const char* mark;
    } cases[] = {
        {u"1+2", 0, "^ (at the start)"}, {u"1+2", 1, "^"}, {u"1+2", 2, " ^"}, {u"1+2", 3, "  ^"},
        {u"\U0001D11E+1", 2, "^"}, // a character of two units is one column
        {u"\U0001D11E+1", 3, " ^"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CaretMark(c.text, c.caret), c.mark) << c.caret;
    }
}

// A long line shows 60 characters each side of the caret, with marks where it goes on.
TEST(CaretWindow, ShowsTheLineAroundTheCaret) {
    const Text line = Text(100, u'a') + u'X' + Text(1000000, u'b');
    const CaretWindow window = CaretWindowOf(line, 101);
    EXPECT_EQ(window.line, u"\u2026" + Text(59, u'a') + u'X' + Text(60, u'b') + u"\u2026");
    EXPECT_EQ(window.line[static_cast<std::size_t>(window.caret) - 1], u'X');
    EXPECT_EQ(CaretMark(window.line, window.caret), std::string(60, ' ') + "^");

    const CaretWindow start = CaretWindowOf(line, 0);
    EXPECT_EQ(start.line, Text(60, u'a') + u"\u2026");
    EXPECT_EQ(start.caret, 0);

    const CaretWindow whole = CaretWindowOf(u"1+2", 3);
    EXPECT_EQ(whole.line, u"1+2");
    EXPECT_EQ(whole.caret, 3);
}

} // namespace
