// Information pages: given lines and the lines of an answer, built when first read, labelled
// with the repeat count and the first appended position.

#include "display/info_lines.h"
#include "engine/info_page.h"
#include "platform/text/format.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Lines = std::vector<Text>;

// The label as the first line of a run's page carries it.
Text Labelled(const Text& line, InfoLabel label) {
    if (label.firstAppended > 0 && label.repeatCount > 1) {
        return FormatText(u"D%d R%d: %s", label.firstAppended, label.repeatCount, line);
    }
    if (label.firstAppended > 0) {
        return FormatText(u"D%d: %s", label.firstAppended, line);
    }
    return label.repeatCount > 1 ? FormatText(u"R%d: %s", label.repeatCount, line) : line;
}

struct AnswerCase {
    InfoAnswer answer;
    InfoLabel label;
};

DisplayOptions Format(DisplayFormat format, int decimals = 4, int angleMode = 0) {
    return {
        .angleMode = angleMode, .decimals = decimals, .displayFormat = static_cast<int>(format)};
}

const AnswerCase kAnswerCases[] = {
    {{1, 5.0, Format(DisplayFormat::Decimal)}, {0, 1}},
    {{1, 5.0, Format(DisplayFormat::Decimal)}, {0, 2}},
    {{1, -1534.28921356, Format(DisplayFormat::Scientific, 2)}, {0, 7}},
    {{1, 0.0013, Format(DisplayFormat::Engineering, 9, 1)}, {0, 0}},
    {{1, 45123.75, Format(DisplayFormat::DateTime)}, {0, 3}},
    {{1, 65537, Format(DisplayFormat::Hexadecimal, 0)}, {0, 1}},
    {{1, 3.5e12, Format(DisplayFormat::Hexadecimal)}, {0, 1}},
    {{1, 1.5, Format(DisplayFormat::Inches, 16)}, {0, 1}},
    {{1, 7.0, Format(DisplayFormat::Decimal)}, {4, 1}},
    {{1, 7.0, Format(DisplayFormat::RtnDegMinSec)}, {4, 3}},
    {{3, 1.0, Format(DisplayFormat::Decimal)}, {1, 1}},
    {{3, 1.0, Format(DisplayFormat::Decimal)}, {1, 2}},
    {{0, 0.0, Format(DisplayFormat::Binary16)}, {0, 2}},
    {{1, 5.0, {.displayFormat = kDisplayFormatCount}}, {0, 2}},
};

TEST(InfoPageTest, AnAnswersPageReadsAsItsLinesBuiltAtOnceWithTheLabel) {
    for (const AnswerCase& c : kAnswerCases) {
        Lines expected = BuildInfoLines(c.answer.kind, c.answer.value, c.answer.options);
        if (!expected.empty()) {
            expected.front() = Labelled(expected.front(), c.label);
        }
        const CInfoPage page(c.answer, c.label);
        const CInfoPage copied = page; // before its lines were read
        EXPECT_EQ(page.Lines(), expected)
            << c.answer.value << " in format " << c.answer.options.displayFormat;
        EXPECT_EQ(page.Lines(), expected) << "read again";
        EXPECT_EQ(copied.Lines(), expected) << "a copy reads the same";
    }
}

TEST(InfoPageTest, GivenLinesAreLabelledLikeAnAnswers) {
    const Lines given{u"a", u"b"};
    const InfoLabel labels[] = {{0, 0}, {0, 1}, {0, 2}, {5, 1}, {5, 4}};
    for (const InfoLabel label : labels) {
        const CInfoPage page(given, label);
        EXPECT_EQ(page.Lines(), (Lines{Labelled(u"a", label), u"b"}))
            << label.firstAppended << " " << label.repeatCount;
    }
    EXPECT_TRUE(CInfoPage(Lines{}, {3, 3}).Lines().empty()) << "no line to label";
}

} // namespace
