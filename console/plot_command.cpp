// :plot: the figure drawn in braille cells sized to the terminal, or written as an image.

#include "console/plot_command.h"

#include "console/console_runner.h"
#include "console/terminal_text.h"
#include "plot/braille.h"
#include "plot/plot_request.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Off a terminal (a batch into a file or a pipe) the plot has the classic terminal's size.
constexpr int kDefaultColumns = 80;
constexpr int kDefaultRows = 24;

struct TerminalSize {
    int columns;
    int rows;
};

// The prompt's line stays on screen below the plot.
TerminalSize SizeOf(std::FILE* out) {
    winsize size{};
    if (isatty(fileno(out)) != 0 && ioctl(fileno(out), TIOCGWINSZ, &size) == 0 && size.ws_col > 0 &&
        size.ws_row > 1) {
        return {size.ws_col, size.ws_row - 1};
    }
    return {kDefaultColumns, kDefaultRows};
}

} // namespace

LineResult CConsoleRunner::Plot(std::string_view argument) {
    const ParsedPlotRequest parsed = ParsePlotRequest(TextFromUtf8(argument));
    if (!parsed.error.empty()) {
        return Mistake(TextToUtf8(parsed.error));
    }
    const FigureResult result = BuildFigure(session_.Model(), parsed.request);
    if (!result.error.empty()) {
        std::fflush(presentation_.out);
        for (const Text& line : result.error) {
            WriteTextLine(presentation_.errs, line);
        }
        return LineResult::Failed;
    }
    const std::string file =
        parsed.request.imageFile.empty() ? plotOut_ : TextToUtf8(parsed.request.imageFile);
    if (!file.empty()) {
        if (!plotImages_) {
            return Mistake("No image writer: the window's module is missing");
        }
        std::string error;
        if (!plotImages_(result.figure, file, error)) {
            return Mistake("Cannot write " + file + ": " + error);
        }
        WriteTextLine(presentation_.out, "Plot written to " + file);
        return LineResult::Done;
    }
    const TerminalSize size = SizeOf(presentation_.out);
    for (const std::string& line : RenderBraille(result.figure, size.columns, size.rows)) {
        WriteTextLine(presentation_.out, std::string_view(line));
    }
    return LineResult::Done;
}

// A failure shows as :plot's does; the key that asked has nothing more to report.
void CConsoleRunner::PlotEntry(TextView request) {
    if (!request.empty()) {
        Plot(TextToUtf8(request));
        return;
    }
    for (const std::string_view line : kPlotHelp) {
        WriteTextLine(presentation_.out, line);
    }
}
