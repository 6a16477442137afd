#include "console/console_front_end.h"

#include "console/console_runner.h"
#include "console/edit_line_source.h"
#include "console/output_check.h"
#include "console/signal_relay.h"

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kPrompt = "> ";

struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

LineResult CannotRead(const std::string& path, const std::string& reason) {
    std::fprintf(stderr, "calc: cannot read %s: %s\n", path.c_str(), reason.c_str());
    return LineResult::Failed;
}

// Input that ended early says why; the run fails.
LineResult EndOfLines(const CLineSource& lines, const std::string& path, LineResult result) {
    return lines.Failure().empty() ? result : CannotRead(path, lines.Failure());
}

// The status of a batch a Ctrl-C stopped between its commands, as shells give it.
constexpr int kInterruptedStatus = 128 + SIGINT;

// A batch ends at a signal that ends the session or at a Ctrl-C that stopped no command.
bool BatchStopped(CSignalRelay& signals, bool& interrupted) {
    interrupted = interrupted || signals.TakeInterrupt();
    return interrupted || signals.Ending() != 0;
}

// The session runs under the relay's guard, each command within the time limit.
void GuardSession(CConsoleSession& session, CSignalRelay& signals, const ConsoleOptions& options,
                  bool interactive) {
    signals.Guard().SetTimeLimit(std::chrono::seconds(TimeoutSeconds(options, interactive)));
    session.Model().ScriptSite().SetGuard(&signals.Guard());
}

// What the start did beside the model's own notes.
void ShowStartNotes(CConsoleSession& session, CConsoleRunner& runner, std::FILE* errs) {
    runner.ShowNotes();
    if (session.Model().ScriptSite().IsProgramHeld()) {
        std::fprintf(errs, "calc: the stored program is kept but not run (--no-program); "
                           ":read program FILE replaces it\n");
    }
}

// The session is over: the state is saved and the output flushed, and a signal that ended it
// ends the program as it would have. A save or an output that failed fails the run.
int Ended(CConsoleSession& session, CSignalRelay& signals, int status) {
    const bool saved = session.Finish();
    const bool written = StandardOutputIntact(true);
    if (const int signal = signals.Ending(); signal != 0) {
        CSignalRelay::EndBy(signal);
    }
    return status == 0 && !(saved && written) ? 1 : status;
}

// The file's commands, one a line, until one fails or quits, or the output cannot be written.
// A pipe serves as well as a file; a folder holds no commands.
LineResult RunFile(CConsoleRunner& runner, const std::string& path, CSignalRelay& signals,
                   bool& interrupted) {
    std::unique_ptr<std::FILE, FileClose> opened;
    if (path != "-") {
        opened.reset(std::fopen(path.c_str(), "rb"));
        struct stat info {};
        if (!opened || fstat(fileno(opened.get()), &info) != 0) {
            return CannotRead(path, std::strerror(errno));
        }
        if (S_ISDIR(info.st_mode)) {
            return CannotRead(path, std::strerror(EISDIR));
        }
    }
    CStreamLineSource lines(opened ? opened.get() : stdin, nullptr);
    lines.SetSignals(&signals);
    LineResult result = LineResult::Done;
    while (result == LineResult::Done && !BatchStopped(signals, interrupted)) {
        const std::optional<std::string> line = lines.ReadLine({});
        if (!line) {
            return EndOfLines(lines, path == "-" ? "standard input" : path, result);
        }
        result = runner.RunLine(*line);
        if (!StandardOutputIntact(false)) {
            result = LineResult::Failed;
        }
    }
    return result;
}

int RunBatch(const ConsoleOptions& options, CSignalRelay& signals) {
    // Dialogs ask on standard input when a user sits at it.
    const bool asking = isatty(STDIN_FILENO) != 0;
    CStreamLineSource answers(stdin, stderr);
    answers.SetSignals(&signals);
    CConsoleSession session(
        {asking ? &answers : nullptr, stderr, isatty(STDERR_FILENO) != 0 ? stderr : nullptr});
    GuardSession(session, signals, options, false);
    if (!session.Start(options, kBatchHold)) {
        return 1;
    }
    CConsoleRunner runner(session, {false, options.info, options.raw, stdout, stderr});
    runner.SetPlotImages(options.plotOut, options.plotImages);
    ShowStartNotes(session, runner, stderr);

    static const std::vector<ConsoleStep> kStandardInput = {{ConsoleStep::Kind::BatchFile, "-"}};
    LineResult result = LineResult::Done;
    bool interrupted = false;
    for (const ConsoleStep& step : options.steps.empty() ? kStandardInput : options.steps) {
        if (BatchStopped(signals, interrupted)) {
            break;
        }
        switch (step.kind) {
        case ConsoleStep::Kind::Enter:
            result = runner.RunLine(step.text);
            break;
        case ConsoleStep::Kind::DataIn:
            result = runner.RunCommand(step.text, true);
            break;
        case ConsoleStep::Kind::BatchFile:
            result = RunFile(runner, step.text, signals, interrupted);
            break;
        }
        if (result == LineResult::Done && !StandardOutputIntact(false)) {
            result = LineResult::Failed;
        }
        if (result != LineResult::Done) {
            break;
        }
    }
    if (interrupted && result == LineResult::Done) {
        std::fprintf(stderr, "calc: interrupted\n");
        return Ended(session, signals, kInterruptedStatus);
    }
    return Ended(session, signals, result == LineResult::Failed ? 1 : 0);
}

// The line editor works in the terminal's character set; UTF-8 when the locale names none.
void UseTerminalLocale() {
    std::setlocale(LC_CTYPE, "");
    if (MB_CUR_MAX == 1) {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

int RunInteractive(const ConsoleOptions& options, CLineSource& lines, CEditLineSource* editor,
                   CSignalRelay& signals) {
    const bool terminal = editor != nullptr;
    CConsoleSession session({&lines, stdout, terminal ? stdout : nullptr});
    if (editor != nullptr) {
        editor->SetIdle([&session] { session.Timer().Tick(); });
    }
    GuardSession(session, signals, options, true);
    // Someone at a terminal is told the start file is in use; lines from a pipe wait for it.
    if (!session.Start(options, terminal ? kUserHold : kBatchHold)) {
        return 1;
    }
    CConsoleRunner runner(session, {true, true, options.raw, stdout, stdout});
    runner.SetPlotImages(options.plotOut, options.plotImages);
    if (terminal) {
        std::printf("calc: type a command and press Enter; :help for help, :quit to end.\n");
    }
    ShowStartNotes(session, runner, stdout);
    bool written = true;
    while (const std::optional<std::string> line = lines.ReadLine(kPrompt)) {
        if (editor != nullptr) {
            editor->Remember(*line);
        }
        if (runner.RunLine(*line) == LineResult::Quit || signals.Ending() != 0) {
            break;
        }
        if (!StandardOutputIntact(true)) {
            written = false;
            break;
        }
    }
    const bool complete = EndOfLines(lines, "standard input", LineResult::Done) == LineResult::Done;
    if (editor != nullptr) {
        editor->SetIdle(nullptr);
    }
    return Ended(session, signals, complete && written ? 0 : 1);
}

} // namespace

int RunConsole(const ConsoleOptions& options) {
    // Before anything else starts a thread: every thread leaves the signals to the relay.
    CSignalRelay signals;
    const bool terminal = isatty(STDIN_FILENO) != 0;
    if (!options.console && !(options.steps.empty() && terminal)) {
        return RunBatch(options, signals);
    }
    if (!terminal) {
        // Lines from a file or a pipe: no editing, no prompt.
        CStreamLineSource lines(stdin, nullptr);
        lines.SetSignals(&signals);
        return RunInteractive(options, lines, nullptr, signals);
    }
    UseTerminalLocale();
    CEditLineSource editor;
    editor.SetSignals(&signals);
    return RunInteractive(options, editor, &editor, signals);
}
