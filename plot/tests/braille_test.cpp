#include "plot/braille.h"

#include <gtest/gtest.h>

namespace {

PlotFigure Diagonal() {
    PlotFigure figure;
    figure.title = u"Rise";
    figure.x = {0, 1};
    figure.y = {0, 1};
    PlotSeries line = MakeSeries(u"y = x", PlotMark::Line, 0);
    line.points = {{0, 0}, {1, 1}};
    figure.series.push_back(line);
    return figure;
}

TEST(BrailleTest, ALineRisesThroughTheCellsWithLabelledAxes) {
    const std::vector<std::string> lines = RenderBraille(Diagonal(), 30, 8);
    const std::vector<std::string> expected = {
        "       Rise",
        "1.0000┤⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⢀⣀⠤⠔⠒⠉",
        "0.5000┤⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⢀⣀⠤⠔⠒⠉⠁⠀⠀⠀⠀⠀",
        "      │⠀⠀⠀⠀⠀⢀⣀⠤⠔⠒⠉⠁⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀",
        "0.0000┤⣀⠤⠔⠒⠉⠁⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀⠀",
        "      └┬──────────┬──────────┬",
        "    0.0000     0.5000   1.0000",
        "       ⠀⠒⠒ y = x",
    };
    EXPECT_EQ(lines, expected);
}

TEST(BrailleTest, GapsBreakTheLineAndThingsOutsideAreCut) {
    PlotFigure figure = Diagonal();
    figure.series[0].points = {{0, 0.5}, {0.5, NAN}, {1, 0.5}, {2, 5}};
    const std::vector<std::string> lines = RenderBraille(figure, 24, 8);
    // Only the two ends are drawn at mid height, and the segment to (2, 5) leaves the area.
    int dots = 0;
    for (std::size_t r = 1; r + 3 < lines.size(); ++r) {
        for (std::size_t i = 0; i + 2 < lines[r].size(); ++i) {
            const auto byte = static_cast<unsigned char>(lines[r][i]);
            if (byte == 0xE2 && static_cast<unsigned char>(lines[r][i + 1]) >= 0xA0 &&
                !(static_cast<unsigned char>(lines[r][i + 1]) == 0xA0 &&
                  static_cast<unsigned char>(lines[r][i + 2]) == 0x80)) {
                ++dots;
            }
        }
    }
    EXPECT_EQ(dots, 3); // the point at 0, the point at 1 and the start of the cut segment
}

TEST(BrailleTest, TheSizeFollowsTheTerminal) {
    for (const auto& [columns, rows] : {std::pair{80, 24}, std::pair{40, 12}, std::pair{5, 2}}) {
        const std::vector<std::string> lines = RenderBraille(Diagonal(), columns, rows);
        EXPECT_EQ(static_cast<int>(lines.size()), std::max(rows, 8)) << columns;
    }
}

} // namespace
