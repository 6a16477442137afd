#include "plot/braille.h"

#include "plot/axis_ticks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kMinColumns = 20;
constexpr int kMinRows = 8;
constexpr int kDotsAcross = 2;
constexpr int kDotsDown = 4;
constexpr char32_t kBrailleBlank = 0x2800;
// The bit of each dot of a cell, by row and column.
constexpr std::array<std::array<uint8_t, kDotsAcross>, kDotsDown> kDotBits{{
    {0x01, 0x08},
    {0x02, 0x10},
    {0x04, 0x20},
    {0x40, 0x80},
}};
// What the legend shows before each series' name, by mark (solid and outlined rectangles).
constexpr std::string_view kLineSign = "\u2800\u2812\u2812";
constexpr std::string_view kPointSign = "\u2800\u2802\u2800";
constexpr std::string_view kSolidSign = "\u28ff\u28ff\u28ff";
constexpr std::string_view kOutlineSign = "\u2847\u2809\u28b8";
constexpr int kTicksWanted = 5;
constexpr int kColumnsPerXTick = 12; // room for a label and the blank after it
constexpr int kRowsPerYTick = 2;

std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// A grid of dots, row 0 at the top.
class DotCanvas {
public:
    DotCanvas(int cellsAcross, int cellsDown)
        : across_(cellsAcross * kDotsAcross), down_(cellsDown * kDotsDown),
          cells_(static_cast<std::size_t>(cellsAcross * cellsDown), 0) {}

    int Across() const { return across_; }
    int Down() const { return down_; }

    void Set(int x, int y) {
        if (x < 0 || y < 0 || x >= across_ || y >= down_) {
            return;
        }
        const int cell = (y / kDotsDown) * (across_ / kDotsAcross) + x / kDotsAcross;
        cells_[static_cast<std::size_t>(cell)] |= kDotBits[y % kDotsDown][x % kDotsAcross];
    }

    void Line(int x0, int y0, int x1, int y1) {
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        int error = dx + dy;
        for (;;) {
            Set(x0, y0);
            if (x0 == x1 && y0 == y1) {
                return;
            }
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x0 += sx;
            }
            if (twice <= dx) {
                error += dx;
                y0 += sy;
            }
        }
    }

    std::string Row(int cellRow) const {
        std::string text;
        const int width = across_ / kDotsAcross;
        for (int c = 0; c < width; ++c) {
            text += Utf8(kBrailleBlank + cells_[static_cast<std::size_t>(cellRow * width + c)]);
        }
        return text;
    }

private:
    int across_;
    int down_;
    std::vector<uint8_t> cells_;
};

// Plot coordinates to dots, clamped far outside so that lines to points off the area still
// leave it at the right angle.
struct DotMapping {
    PlotRange x;
    PlotRange y;
    int across;
    int down;
    int X(double v) const { return ToDot((v - x.low) / x.Span() * (across - 1)); }
    int Y(double v) const { return ToDot((y.high - v) / y.Span() * (down - 1)); }
    static int ToDot(double d) { return static_cast<int>(std::lround(std::clamp(d, -1e6, 1e6))); }
};

void DrawSeries(DotCanvas& canvas, const PlotSeries& series, const DotMapping& map) {
    switch (series.mark) {
    case PlotMark::Line: {
        const PlotPoint* last = nullptr;
        for (const PlotPoint& p : series.points) {
            if (IsGap(p)) {
                last = nullptr;
                continue;
            }
            if (last != nullptr) {
                canvas.Line(map.X(last->x), map.Y(last->y), map.X(p.x), map.Y(p.y));
            } else {
                canvas.Set(map.X(p.x), map.Y(p.y));
            }
            last = &p;
        }
        return;
    }
    case PlotMark::Points:
        for (const PlotPoint& p : series.points) {
            if (!IsGap(p)) {
                canvas.Set(map.X(p.x), map.Y(p.y));
            }
        }
        return;
    case PlotMark::Rects:
        for (const PlotRect& r : series.rects) {
            const int left = map.X(r.x0);
            const int right = std::max(map.X(r.x1) - (series.filled ? 1 : 0), left);
            const int top = map.Y(std::max(r.y0, r.y1));
            const int bottom = map.Y(std::min(r.y0, r.y1));
            if (series.filled) {
                for (int x = left; x <= right; ++x) {
                    canvas.Line(x, top, x, bottom);
                }
            } else {
                canvas.Line(left, top, right, top);
                canvas.Line(left, bottom, right, bottom);
                canvas.Line(left, top, left, bottom);
                canvas.Line(right, top, right, bottom);
            }
        }
        return;
    }
}

std::string Label(double value, const PlotFigure& figure, double step) {
    return TextToUtf8(AxisLabel(value, figure.display, step));
}

// Characters, not bytes, of a UTF-8 text.
int Width(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Right-aligned in the width.
std::string Padded(const std::string& text, int width) {
    return std::string(static_cast<std::size_t>(std::max(width - Width(text), 0)), ' ') + text;
}

// A label for each tick of a y axis at the cell row it falls on.
std::vector<std::string> AxisColumn(const PlotRange& range, int cellRows, const PlotFigure& figure,
                                    int& width) {
    std::vector<std::string> labels(static_cast<std::size_t>(cellRows));
    const std::vector<double> ticks =
        AxisTicks(range, std::clamp(cellRows / kRowsPerYTick, 2, kTicksWanted), false);
    const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : range.Span();
    for (const double t : ticks) {
        const double dot = (range.high - t) / range.Span() * (cellRows * kDotsDown - 1);
        const int row = std::clamp(static_cast<int>(dot) / kDotsDown, 0, cellRows - 1);
        labels[static_cast<std::size_t>(row)] = Label(t, figure, step);
        width = std::max(width, Width(labels[static_cast<std::size_t>(row)]));
    }
    return labels;
}

std::string_view LegendSign(const PlotSeries& series) {
    switch (series.mark) {
    case PlotMark::Line:
        return kLineSign;
    case PlotMark::Points:
        return kPointSign;
    case PlotMark::Rects:
        return series.filled ? kSolidSign : kOutlineSign;
    }
    return kLineSign;
}

} // namespace

std::vector<std::string> RenderBraille(const PlotFigure& figure, int columns, int rows) {
    columns = std::max(columns, kMinColumns);
    rows = std::max(rows, kMinRows);
    // Title, area, x axis line, x labels, legend.
    const int areaRows = rows - 4;
    int leftWidth = 0;
    int rightWidth = 0;
    const std::vector<std::string> left = AxisColumn(figure.y, areaRows, figure, leftWidth);
    const std::vector<std::string> right =
        figure.y2 ? AxisColumn(*figure.y2, areaRows, figure, rightWidth)
                  : std::vector<std::string>(static_cast<std::size_t>(areaRows));
    const int areaColumns = std::max(columns - leftWidth - 1 - (figure.y2 ? rightWidth + 1 : 0), 4);

    DotCanvas canvas(areaColumns, areaRows);
    for (const PlotSeries& series : figure.series) {
        const PlotRange& y = series.rightAxis && figure.y2 ? *figure.y2 : figure.y;
        DrawSeries(canvas, series, {figure.x, y, canvas.Across(), canvas.Down()});
    }

    std::vector<std::string> lines;
    lines.push_back(std::string(static_cast<std::size_t>(leftWidth + 1), ' ') +
                    TextToUtf8(figure.title));
    for (int r = 0; r < areaRows; ++r) {
        const std::size_t row = static_cast<std::size_t>(r);
        std::string line = Padded(left[row], leftWidth);
        line += left[row].empty() ? "\u2502" : "\u2524";
        line += canvas.Row(r);
        if (figure.y2) {
            line += right[row].empty() ? "\u2502" : "\u251c";
            line += right[row];
        }
        lines.push_back(line);
    }

    // The x axis: a tick mark under each tick, its label centred under it where there is room.
    const std::vector<double> ticks =
        figure.xScale
            ? AxisTicks(figure.x, std::clamp(areaColumns / kColumnsPerXTick, 2, kTicksWanted),
                        figure.integerX)
            : std::vector<double>();
    const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : figure.x.Span();
    std::vector<std::string> axis(static_cast<std::size_t>(areaColumns), "\u2500");
    std::string labels(static_cast<std::size_t>(columns), ' ');
    int freeFrom = 0;
    for (const double t : ticks) {
        const double dot = (t - figure.x.low) / figure.x.Span() * (areaColumns * kDotsAcross - 1);
        const int column = std::clamp(static_cast<int>(dot) / kDotsAcross, 0, areaColumns - 1);
        axis[static_cast<std::size_t>(column)] = "\u252c";
        const std::string label = Label(t, figure, step);
        const int centred = leftWidth + 1 + column - Width(label) / 2;
        const int at = std::max(std::min(centred, columns - Width(label)), freeFrom);
        if (at + Width(label) <= static_cast<int>(labels.size())) {
            labels.replace(static_cast<std::size_t>(at), label.size(), label);
            freeFrom = at + Width(label) + 1;
        }
    }
    std::string axisLine(static_cast<std::size_t>(leftWidth), ' ');
    axisLine += "\u2514";
    for (const std::string& piece : axis) {
        axisLine += piece;
    }
    if (figure.y2) {
        axisLine += "\u2518";
    }
    lines.push_back(axisLine);
    while (!labels.empty() && labels.back() == ' ') {
        labels.pop_back();
    }
    lines.push_back(labels);

    std::string legend(static_cast<std::size_t>(leftWidth + 1), ' ');
    for (const PlotSeries& series : figure.series) {
        if (!series.name.empty()) {
            legend += std::string(LegendSign(series)) + " " + TextToUtf8(series.name) + "  ";
        }
    }
    while (!legend.empty() && legend.back() == ' ') {
        legend.pop_back();
    }
    lines.push_back(legend);
    return lines;
}
