#include "console/console_runner.h"

#include "console/terminal_text.h"
#include "display/raw_number.h"

#include <algorithm>

namespace {

constexpr std::string_view kIndent = "  ";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

} // namespace

CConsoleRunner::CConsoleRunner(CConsoleSession& session, Presentation presentation)
    : session_(session), presentation_(presentation) {
    session_.Dialogs().SetPlot([this](TextView request) { PlotEntry(request); });
}

CConsoleRunner::~CConsoleRunner() {
    session_.Dialogs().SetPlot(nullptr);
}

LineResult CConsoleRunner::RunLine(std::string_view line) {
    if (line.starts_with(':')) {
        return FrontCommand(line.substr(1));
    }
    return RunCommand(line, false);
}

LineResult CConsoleRunner::RunCommand(std::string_view command, bool dataIn) {
    if (!command.empty() && std::all_of(command.begin(), command.end(), IsBlank)) {
        return LineResult::Done;
    }
    const KeyResult result = dataIn ? session_.PressDataIn(command) : session_.PressEnter(command);
    // A command line that ran nothing prints nothing, where a key shows the box.
    return result == KeyResult::Nothing ? LineResult::Done : KeyOutcome(result);
}

void CConsoleRunner::ShowNotes() {
    CTerminalInfoArea& area = session_.InfoArea();
    if (area.Changed()) {
        PrintShownLines(presentation_.interactive ? presentation_.out : presentation_.errs,
                        presentation_.interactive ? kIndent : "");
        area.Seen();
    }
}

void CConsoleRunner::PrintAnswer() {
    CCalcEng& model = session_.Model();
    const CCommandAns& answer = model.AnswerAt(1);
    if (presentation_.raw && answer.kind >= 1) {
        WriteTextLine(presentation_.out, RawNumberText(answer.value));
    } else {
        WriteTextLine(presentation_.out, BoxText());
    }
    if (presentation_.info) {
        PrintShownLines(presentation_.out, kIndent);
    }
    session_.InfoArea().Seen();
}

TextView CConsoleRunner::BoxText() const {
    const CCmdEdit& box = session_.Model().CommandBox();
    TextView shown = box.GetText();
    if (!presentation_.interactive && box.IsFresh() && shown.ends_with(u'_')) {
        shown.remove_suffix(1);
    }
    return shown;
}

void CConsoleRunner::PrintFailure() {
    std::fflush(presentation_.out);
    const CCmdEdit& box = session_.Model().CommandBox();
    const CaretWindow shown = CaretWindowOf(box.GetText(), box.GetCaret());
    WriteTextLine(presentation_.errs, shown.line);
    WriteTextLine(presentation_.errs, CaretMark(shown.line, shown.caret));
    PrintShownLines(presentation_.errs, presentation_.interactive ? kIndent : "");
    session_.InfoArea().Seen();
}

void CConsoleRunner::PrintShownLines(std::FILE* stream, std::string_view indent) {
    for (const Text& line : session_.InfoArea().ShownLines()) {
        WriteTextLine(stream, line, indent);
    }
}
