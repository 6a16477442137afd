// The front end's commands for the program and the constants: printed, listed, edited in the
// user's editor and taken as the program editor's and the constants editor's OK take them, and
// the program editor's Compile, Run, Eval and debug memories in words.

#include "console/command_words.h"
#include "console/console_runner.h"
#include "console/external_editor.h"
#include "console/terminal_text.h"
#include "engine/editor_actions.h"
#include "engine/func_record.h"
#include "engine/key_source.h"
#include "engine/program_composition.h"
#include "persistence/component.h"
#include "persistence/line_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr std::string_view kIndent = "  ";
constexpr std::string_view kCompleted = "Completed without errors";
// "Local" keeps a procedure off the keys; then the categories in their order.
constexpr std::string_view kLocalCategory = "Local";

// The model's text with CR LF line ends as a file holds it, and back.
std::string FileText(TextView text) {
    return TextToUtf8(ReplaceAll(text, u"\r\n", u"\n"));
}

Text ModelText(std::string_view file) {
    Text text = ReplaceAll(TextFromUtf8(file), u"\r\n", u"\n");
    return ReplaceAll(text, u"\n", u"\r\n");
}

// Line `line` (from 0) of a text with CR LF or LF line ends.
TextView LineOf(TextView text, int32_t line) {
    for (int32_t i = 0; i < line; ++i) {
        const std::size_t end = text.find(u'\n');
        if (end == TextView::npos) {
            return {};
        }
        text.remove_prefix(end + 1);
    }
    TextView found = text.substr(0, text.find(u'\n'));
    if (found.ends_with(u'\r')) {
        found.remove_suffix(1);
    }
    return found;
}

std::string CategoryName(int32_t category) {
    if (category >= kFirstUserCategory && category <= kLastUserCategory) {
        return TextToUtf8(
            kUserCategoryNames[static_cast<std::size_t>(category - kFirstUserCategory)]);
    }
    return std::string(kLocalCategory);
}

// The category a name stands for, in any case: 0 for Local, 1 to 7 for Mony to Misc.
std::optional<int32_t> CategoryOf(std::string_view name) {
    if (EqualNoCase(name, kLocalCategory)) {
        return 0;
    }
    for (int32_t category = kFirstUserCategory; category <= kLastUserCategory; ++category) {
        if (EqualNoCase(name, CategoryName(category))) {
            return category;
        }
    }
    return std::nullopt;
}

std::string CategoryNameList() {
    std::string list(kLocalCategory);
    for (int32_t category = kFirstUserCategory; category <= kLastUserCategory; ++category) {
        list += ", " + CategoryName(category);
    }
    return list;
}

// The constants a text of records holds, or the report of the first line that holds none.
struct ConstantRecords {
    std::vector<Text> lines;
    std::vector<std::string> refusal;
};

ConstantRecords ReadConstantRecords(std::string_view file) {
    ConstantRecords read;
    read.lines = CutLinesAtCR(ReplaceAll(TextFromUtf8(file), u"\n", u"\r\n"));
    for (std::size_t i = 0; i < read.lines.size(); ++i) {
        const Text& line = read.lines[i];
        const std::size_t first = line.find_first_not_of(u" \t");
        // Only a line that begins with a number holds a record; the rest are notes.
        if (first == Text::npos || !(line[first] == u'-' || line[first] == u'+' ||
                                     (line[first] >= u'0' && line[first] <= u'9'))) {
            continue;
        }
        if (!IsRecordName(ParseFuncRecord(line).name)) {
            read.refusal = {"line " + std::to_string(i + 1) + " of the constants:",
                            std::string(kIndent) + TextToUtf8(line),
                            std::string(kIndent) +
                                "holds no constant: a category, 0, a value, then \"name\" "
                                "(a letter, then letters, digits or _, at most 10), "
                                "\"template\" and \"display text\""};
            return read;
        }
    }
    return read;
}

// What the file of :edit constants begins with; a line that begins with no number is a note
// the reading skips.
constexpr std::array<std::string_view, 4> kConstantsNotes = {
    "' The constants, one a line: category (1 Mony to 7 Misc), 0, the value, then in quotes",
    "' the name, the template (what a key inserts: the name), the display text and up to 10",
    "' help lines, separated by tabs or blanks; texts hold no quote. :help constants tells",
    "' more. Lines that begin with no number, like these, are skipped.",
};

// Where a column of the line stands once its TABs are widened.
int32_t ExpandedColumn(TextView line, int32_t column) {
    const auto wanted = static_cast<std::size_t>(std::max(column, 0));
    const std::size_t before = std::min(wanted, line.size());
    return static_cast<int32_t>(ExpandTabs(line.substr(0, before)).size() + (wanted - before));
}

// The lines of a text whose lines end in CR LF, as a terminal shows them; nothing when empty.
void PrintLines(std::FILE* out, TextView text) {
    if (text.ends_with(u"\r\n")) {
        text.remove_suffix(2);
    }
    if (!text.empty()) {
        WriteTextLines(out, ExpandTabs(text));
    }
}

} // namespace

LineResult CConsoleRunner::Program(std::string_view) {
    PrintLines(presentation_.out, session_.Model().ProgramCode());
    return LineResult::Done;
}

LineResult CConsoleRunner::Constants(std::string_view) {
    for (const Text& line : InfoOf(Component::Constants).lines(session_.Model())) {
        WriteTextLine(presentation_.out, ExpandTabs(line));
    }
    return LineResult::Done;
}

LineResult CConsoleRunner::Procs(std::string_view) {
    CCalcEng& model = session_.Model();
    for (int32_t category = kFirstUserCategory; category <= kLastUserCategory; ++category) {
        const CFuncDefArray& procedures = model.Category(category).Procedures();
        for (std::size_t i = 0; i < procedures.Count(); ++i) {
            const CFuncDef& entry = procedures[i];
            std::string line = CategoryName(category);
            line.resize(std::max<std::size_t>(line.size() + 1, 6), ' ');
            std::string name = TextToUtf8(entry.name);
            name.resize(std::max<std::size_t>(name.size() + 1, 11), ' ');
            line += name + "\"" + TextToUtf8(entry.insertText) + "\"";
            // The function keys that name it, map by map.
            std::string keys;
            const KeyMapTable& maps = model.KeyMaps();
            for (std::size_t map = 0; map < maps.size(); ++map) {
                for (std::size_t key = 0; key < maps[map].size(); ++key) {
                    if (maps[map][key].code == category && maps[map][key].name == entry.name) {
                        keys += " " + std::string(1, static_cast<char>('A' + map)) + ":F" +
                                std::to_string(key + 1);
                    }
                }
            }
            if (!keys.empty()) {
                line += "  keys" + keys;
            }
            WriteTextLine(presentation_.out, line);
            WriteTextLine(presentation_.out, entry.label, "    ");
        }
    }
    return LineResult::Done;
}

LineResult CConsoleRunner::Compile(std::string_view) {
    CCalcEng& model = session_.Model();
    const EditorOutcome check = CheckProgramText(model, model.ProgramCode());
    if (!check.succeeded) {
        ShowProgramError(model.ProgramCode(), check.error);
        return LineResult::Failed;
    }
    Note(kCompleted);
    return LineResult::Done;
}

LineResult CConsoleRunner::Run(std::string_view argument) {
    return RunStatement(argument, false);
}

LineResult CConsoleRunner::Eval(std::string_view argument) {
    return RunStatement(argument, true);
}

LineResult CConsoleRunner::RunStatement(std::string_view statement, bool evaluate) {
    if (statement.empty()) {
        return Mistake(evaluate ? ":eval needs an expression" : ":run needs a statement");
    }
    CCalcEng& model = session_.Model();
    const Text typed = TextFromUtf8(statement);
    const EditorOutcome run = RunAfterProgram(model, typed, evaluate);
    debugMemories_ = run.debugMemories;
    if (!run.succeeded) {
        if (run.error.InCommand()) {
            ShowError(typed, run.statementColumn, run.error, {});
        } else {
            ShowProgramError(model.ProgramCode(), run.error);
        }
    }
    PrintLines(presentation_.out, run.output);
    if (!run.succeeded) {
        return LineResult::Failed;
    }
    if (evaluate) {
        WriteTextLine(presentation_.out, run.answer);
    } else {
        Note(kCompleted);
    }
    return LineResult::Done;
}

LineResult CConsoleRunner::DebugMemories(std::string_view) {
    PrintLines(presentation_.out, debugMemories_);
    return LineResult::Done;
}

LineResult CConsoleRunner::Define(std::string_view argument) {
    std::string_view rest = argument;
    const std::string_view name = TakeWord(rest);
    const std::string_view category = TakeWord(rest);
    const std::optional<int32_t> code = CategoryOf(category);
    if (name.empty() || category.empty()) {
        return Mistake(":define needs a name and a category (" + CategoryNameList() + ")");
    }
    if (!IsRecordName(TextFromUtf8(name))) {
        return Mistake("A procedure's name is a letter, then letters, digits or _, at most 10");
    }
    if (!code) {
        return Mistake("Unknown category " + std::string(category) + "; the categories are " +
                       CategoryNameList());
    }
    // The arguments as the dialog's comma-separated list, whether typed with commas or blanks.
    std::string arguments;
    for (std::string_view word = TakeWord(rest); !word.empty(); word = TakeWord(rest)) {
        for (std::string_view part = word; !part.empty();) {
            const std::size_t comma = part.find(',');
            const std::string_view piece = part.substr(0, comma);
            if (!piece.empty()) {
                arguments += (arguments.empty() ? "" : ", ") + std::string(piece);
            }
            part.remove_prefix(comma == std::string_view::npos ? part.size() : comma + 1);
        }
    }
    const Text procedureName = TextFromUtf8(name);
    const Text argumentList = TextFromUtf8(arguments);
    const Text skeleton =
        ProcedureSkeleton({.name = procedureName,
                           .isSub = false,
                           .arguments = argumentList,
                           .callTemplate = ProposedTemplate(procedureName, false, argumentList),
                           .category = *code,
                           .helpText = {}});
    const Text& current = session_.Model().ProgramCode();
    return EditProgram(current + skeleton, current);
}

LineResult CConsoleRunner::Edit(std::string_view argument) {
    if (EqualNoCase(argument, "program")) {
        const Text& code = session_.Model().ProgramCode();
        return EditProgram(code, code);
    }
    if (EqualNoCase(argument, "constants")) {
        return EditConstants();
    }
    return Mistake(":edit takes program or constants");
}

LineResult CConsoleRunner::EditProgram(const Text& text, const Text& original) {
    CCalcEng& model = session_.Model();
    return EditUntilTaken(
        "program", FileText(text), ".vbs", FileText(original), [&](const std::string& edited) {
            const Text code = ModelText(edited);
            if (const EditorOutcome check = CheckProgramText(model, code); !check.succeeded) {
                ShowProgramError(code, check.error);
                return false;
            }
            TakeEditedProgram(model, code);
            ShowNotes();
            return true;
        });
}

LineResult CConsoleRunner::EditConstants() {
    CCalcEng& model = session_.Model();
    std::string text;
    for (const std::string_view note : kConstantsNotes) {
        text += std::string(note) + "\n";
    }
    const std::string notes = text;
    for (const Text& line : InfoOf(Component::Constants).lines(model)) {
        text += TextToUtf8(line) + "\n";
    }
    return EditUntilTaken("constants", text, ".txt", text, [&](const std::string& edited) {
        const ConstantRecords read = ReadConstantRecords(edited);
        if (!read.refusal.empty()) {
            for (const std::string& line : read.refusal) {
                WriteTextLine(FailureStream(), line);
            }
            return false;
        }
        InfoOf(Component::Constants).accept({model, session_.Host()}, read.lines);
        ShowNotes();
        return true;
    });
}

LineResult CConsoleRunner::EditUntilTaken(std::string_view what, const std::string& text,
                                          std::string_view suffix, const std::string& original,
                                          const std::function<bool(const std::string&)>& take) {
    CEditedFile file(text, suffix);
    if (!file.Failure().empty()) {
        return Mistake("calc: " + file.Failure());
    }
    for (;;) {
        const std::optional<std::string> edited = file.Edit();
        if (!edited) {
            return Mistake("calc: " + file.Failure() + "; no change to the " + std::string(what));
        }
        if (*edited == original) {
            Note("No change to the " + std::string(what));
            return LineResult::Done;
        }
        if (take(*edited)) {
            Note("In use: the edited " + std::string(what));
            return LineResult::Done;
        }
        std::fflush(FailureStream());
        if (!session_.Dialogs().AskOkCancel(u"Edit the " + TextFromUtf8(what) +
                                            u" again, with what was typed?")) {
            return Mistake("No change to the " + std::string(what));
        }
    }
}

void CConsoleRunner::ShowProgramError(TextView code, const CEvalError& error) {
    WriteTextLine(FailureStream(), "line " + std::to_string(error.Line() + 1) + " of the program:");
    ShowError(LineOf(code, error.Line()), error.Position(), error, kIndent);
}

void CConsoleRunner::ShowError(TextView line, int32_t column, const CEvalError& error,
                               std::string_view indent) {
    std::FILE* stream = FailureStream();
    const CaretWindow shown = CaretWindowOf(ExpandTabs(line), ExpandedColumn(line, column) + 1);
    WriteTextLine(stream, shown.line, indent);
    WriteTextLine(stream, CaretMark(shown.line, shown.caret), indent);
    for (const Text& message : error.Messages()) {
        WriteTextLine(stream, message, indent);
    }
}
