#pragma once
// CConsoleRunner: one line of the terminal front end at a time, from a batch or from the user,
// run on the session and printed. Lines beginning with ":" are the front end's own commands.
//
// In batch form each answer is one line: the command box's text without the Val token's "_"
// (or, raw, the shortest decimal of its value), followed with --info by its information lines
// indented by two blanks; a failure prints the command, a mark under the character the error
// points at and the messages, on the error stream. Interactively the box's text shows as it is,
// always with the information lines, and failures print the same way on the output.
//
// A key, a pick or an edit of the box that runs no command prints the box's text in the same
// way, a mark under the character the caret follows when the caret is not at the end, and the
// information area under it indented by two blanks: its title, its lines, a list dropped down
// for picking numbered from 1. In batch form the information area prints only when the key
// changed it, or with --info. A key that runs the command line prints its answer or its failure
// as a typed command does.

#include "calculation/eval_error.h"
#include "console/console_session.h"
#include "plot/plot_image.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Presentation {
    bool interactive;
    bool info;       // information lines under each answer and each key's box
    bool quiet;      // answers only: no notes, no information lines
    bool raw;        // answers as the shortest round-trip decimal of their value
    std::FILE* out;  // answers
    std::FILE* errs; // failures and notes
};

enum class LineResult {
    Done,   // ran, or had nothing to run
    Failed, // a command or front-end command failed; batches stop
    Quit,   // :quit
};

class CConsoleRunner {
public:
    // The session outlives the runner, which plots for the model's Plot entry while it lives.
    CConsoleRunner(CConsoleSession& session, Presentation presentation);
    ~CConsoleRunner();
    CConsoleRunner(const CConsoleRunner&) = delete;
    CConsoleRunner& operator=(const CConsoleRunner&) = delete;

    // A line as typed: a front-end command, or a command line for ENTER (an empty one presses
    // ENTER on what the box holds; one of blanks only is nothing).
    LineResult RunLine(std::string_view line);
    LineResult RunCommand(std::string_view command, bool dataIn);
    // What the model showed outside any command, such as a program that failed to start.
    void ShowNotes();
    // Where :plot writes its images: `path` for every plot when given, else only a plot that
    // names its file; the writer draws them.
    void SetPlotImages(std::string path, PlotImageWriter writer) {
        plotOut_ = std::move(path);
        plotImages_ = std::move(writer);
    }
    // The front end's commands by name, without ":", for completion.
    static std::vector<std::string_view> FrontCommandNames();

private:
    // The front-end commands; `argument` is the rest of the line without surrounding blanks.
    LineResult FrontCommand(std::string_view line);
    LineResult DataIn(std::string_view argument);
    // Keys, picks and the caret (keypad_commands.cpp).
    LineResult Key(std::string_view argument);
    LineResult Keys(std::string_view argument);
    LineResult Pick(std::string_view argument);
    LineResult Cancel(std::string_view argument);
    LineResult Type(std::string_view argument);
    LineResult Left(std::string_view argument);
    LineResult Right(std::string_view argument);
    LineResult MoveCaret(std::string_view argument, int32_t direction);
    LineResult Options(std::string_view argument);
    LineResult KeyHelp(std::string_view name);
    LineResult Help(std::string_view argument);
    LineResult Quit(std::string_view argument);
    // :plot, in the braille cells of the terminal or into an image (plot_command.cpp).
    LineResult Plot(std::string_view argument);
    // The Plot entry's request drawn as :plot draws it; without one, what :help says of :plot.
    void PlotEntry(TextView request);
    LineResult Save(std::string_view argument);
    LineResult Read(std::string_view argument);
    LineResult UpdateStart(std::string_view argument);
    LineResult ReadStart(std::string_view argument);
    // The program and the constants (program_commands.cpp).
    LineResult Program(std::string_view argument);
    LineResult Constants(std::string_view argument);
    LineResult Procs(std::string_view argument);
    LineResult Compile(std::string_view argument);
    LineResult Run(std::string_view argument);
    LineResult Eval(std::string_view argument);
    LineResult RunStatement(std::string_view statement, bool evaluate);
    LineResult DebugMemories(std::string_view argument);
    LineResult Define(std::string_view argument);
    LineResult Edit(std::string_view argument);
    // The program edited from `text`; the edit is taken as the program editor's OK takes it,
    // once it compiles. An edit that leaves `original` changes nothing.
    LineResult EditProgram(const Text& text, const Text& original);
    LineResult EditConstants();
    // The text in the user's editor until `take` accepts it (it shows why not) or the user
    // gives up; the same file is edited again, with what was typed.
    LineResult EditUntilTaken(std::string_view what, const std::string& text,
                              std::string_view suffix, const std::string& original,
                              const std::function<bool(const std::string&)>& take);
    // The evaluation error of the program text: its line, a mark under its column, messages.
    void ShowProgramError(TextView code, const CEvalError& error);
    void ShowError(TextView line, int32_t column, const CEvalError& error, std::string_view indent);
    // What a front-end command tells beside its answers; --quiet leaves it out.
    void Note(std::string_view text);
    // Where failures print, the output flushed first so that the two stay in order.
    std::FILE* FailureStream();
    // A file command's outcome: a failure has shown its message box.
    LineResult FileResult(bool done);
    LineResult Mistake(std::string_view message);

    // What a key, a pick or an edit did, printed.
    LineResult KeyOutcome(KeyResult result);
    void PrintAnswer();
    void PrintFailure();
    void PrintBoxAndInfo();
    // The box's text as an answer prints: in batch form without the Val token's "_"; valid
    // until the box changes.
    TextView BoxText() const;
    void PrintShownLines(std::FILE* stream, std::string_view indent);

    CConsoleSession& session_;
    Presentation presentation_;
    std::string plotOut_;        // --plot-out, or empty
    PlotImageWriter plotImages_; // null: no images
    Text debugMemories_;         // "DM%d: %s" lines of the last :run or :eval

    using FrontCommandRun = LineResult (CConsoleRunner::*)(std::string_view argument);
    struct FrontCommandSpec {
        std::string_view name; // after the ":"
        std::string_view arguments;
        std::string_view help;
        FrontCommandRun run;
    };
    // The table of the front-end commands, in the order the help lists them.
    static std::span<const FrontCommandSpec> FrontCommands();
};
