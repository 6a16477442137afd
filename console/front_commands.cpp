// The terminal front end's own commands: the lines that begin with ":".

#include "console/command_words.h"
#include "console/console_runner.h"
#include "console/help_topics.h"
#include "console/option_fields.h"
#include "console/plot_command.h"
#include "console/terminal_text.h"
#include "persistence/component.h"

#include <algorithm>
#include <optional>
#include <variant>

namespace {

// The components by the names the file commands take.
struct ComponentName {
    std::string_view name;
    Component component;
};
constexpr std::array<ComponentName, kComponentCount> kComponentNames = {{
    {"state", Component::FullState},
    {"data", Component::DataSet},
    {"memories", Component::Memories},
    {"constants", Component::Constants},
    {"workdays", Component::Workdays},
    {"rates", Component::GraduatedRates},
    {"program", Component::ProgramCode},
}};

// How keys and entries are named, and what a key prints.
constexpr std::array<std::string_view, 8> kKeyHelp = {
    "Keys go by their labels, in any case (an exact match first): Mem, MIn, Enter,",
    "DataIn, 7, +, KmA, num, F1 to F20 or a function key's label. NAME#2 is the",
    "second key of a label: MIn offers the memories to store into, MIn#2 stores",
    "into M1. :help NAME shows a key's help as help mode does, or an entry's by its",
    "name (LAmt) or as CATEGORY:NAME (Misc:A). After a key the command box shows,",
    "with a ^ under the character the caret follows unless it is at the end, or",
    "\"^ (at the start)\" when it follows none, and under it the information area, a",
    "list on show numbered for :pick. A long line shows 60 characters each side.",
};

// Stopping what runs, and mending a program that never lets calc start.
constexpr std::array<std::string_view, 3> kStopHelp = {
    "Ctrl-C stops a running command, which fails with Interrupted, or drops the line",
    "being typed. A stored program whose start never ends can be mended: calc",
    "--no-program starts without running it; :read program FILE then replaces it.",
};

constexpr std::string_view kNoStartFile = "A run with --fresh has no start file";

// "[COMPONENT] FILE": the component named first, else the full state, and the file. A line of
// more than one word names its component first, so that a path with blanks is never taken for
// a component and a file; a component's name alone lacks the file. A path in double quotes may
// hold blanks anywhere.
struct FileArgument {
    Component component = Component::FullState;
    Text path;
};

std::string_view Unquoted(std::string_view path) {
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
        return path.substr(1, path.size() - 2);
    }
    return path;
}

const ComponentName* FindComponent(std::string_view name) {
    const auto named = std::ranges::find_if(
        kComponentNames, [&](const ComponentName& entry) { return EqualNoCase(entry.name, name); });
    return named == kComponentNames.end() ? nullptr : &*named;
}

std::string ComponentNameList() {
    std::string list;
    for (const ComponentName& entry : kComponentNames) {
        list += list.empty() ? "" : ", ";
        list += entry.name;
    }
    return list;
}

// The file argument, or why there is none.
std::variant<FileArgument, std::string> ParseFileArgument(std::string_view command,
                                                          std::string_view argument) {
    const std::string missing = ":" + std::string(command) + " needs a file name";
    if (argument.starts_with('"')) {
        const std::string_view path = Unquoted(argument);
        return path.empty() ? std::variant<FileArgument, std::string>(missing)
                            : FileArgument{Component::FullState, TextFromUtf8(path)};
    }
    std::string_view rest = argument;
    const std::string_view first = TakeWord(rest);
    rest = Unquoted(TrimBlanks(rest));
    const ComponentName* named = FindComponent(first);
    if (named == nullptr && !rest.empty()) {
        return "Unknown component " + std::string(first) + "; the components are " +
               ComponentNameList();
    }
    if (first.empty() || (named != nullptr && rest.empty())) {
        return missing;
    }
    if (named == nullptr) {
        return FileArgument{Component::FullState, TextFromUtf8(first)};
    }
    return FileArgument{named->component, TextFromUtf8(rest)};
}

} // namespace

std::span<const CConsoleRunner::FrontCommandSpec> CConsoleRunner::FrontCommands() {
    static const FrontCommandSpec kCommands[] = {
        {"datain", "[CMD]", "run CMD, or the box's line, as the DataIn key does",
         &CConsoleRunner::DataIn},
        {"key", "NAME...", "press the keys named, one after the other", &CConsoleRunner::Key},
        {"keys", "", "list the keys' names and the function keys' labels", &CConsoleRunner::Keys},
        {"pick", "[N]", "pick line N of the list on show, or cancel it", &CConsoleRunner::Pick},
        {"cancel", "", "cancel the list on show", &CConsoleRunner::Cancel},
        {"type", "TEXT", "type TEXT into the command box at the caret", &CConsoleRunner::Type},
        {"left", "[N]", "move the caret N characters left, 1 unless given", &CConsoleRunner::Left},
        {"right", "[N]", "move the caret N characters right", &CConsoleRunner::Right},
        {"options", "[NAME [VALUE]]", "set an option as the options dialog does, or show it",
         &CConsoleRunner::Options},
        {"save", "[COMPONENT] FILE", "write the full state, or one component, to FILE",
         &CConsoleRunner::Save},
        {"read", "[COMPONENT] FILE", "read the full state, or one component, from FILE",
         &CConsoleRunner::Read},
        {"update-start", "", "write the full state to the start file",
         &CConsoleRunner::UpdateStart},
        {"read-start", "", "read the full state from the start file", &CConsoleRunner::ReadStart},
        {"program", "", "print the program", &CConsoleRunner::Program},
        {"constants", "", "print the constants, as their file holds them",
         &CConsoleRunner::Constants},
        {"procs", "", "list the procedures: category, name, template, keys",
         &CConsoleRunner::Procs},
        {"edit", "program|constants", "edit one in $VISUAL or $EDITOR, taken once it reads",
         &CConsoleRunner::Edit},
        {"define", "NAME CATEGORY ARGS...", "add a Function's skeleton, then :edit program",
         &CConsoleRunner::Define},
        {"compile", "", "check the program's syntax, running nothing", &CConsoleRunner::Compile},
        {"run", "STATEMENT", "run after the program on a new engine; print output",
         &CConsoleRunner::Run},
        {"eval", "EXPR", "evaluate it after the program on a new engine", &CConsoleRunner::Eval},
        {"dm", "", "print the debug memories of the last :run or :eval",
         &CConsoleRunner::DebugMemories},
        {"plot", "WHAT [> FILE]", "draw a plot, or write it to FILE.png or FILE.svg",
         &CConsoleRunner::Plot},
        {"help", "[NAME]", "show this help, a topic's, or a key's or an entry's",
         &CConsoleRunner::Help},
        {"quit", "", "end the run", &CConsoleRunner::Quit},
    };
    return kCommands;
}

std::vector<std::string_view> CConsoleRunner::FrontCommandNames() {
    std::vector<std::string_view> names;
    for (const FrontCommandSpec& spec : FrontCommands()) {
        names.push_back(spec.name);
    }
    return names;
}

LineResult CConsoleRunner::FrontCommand(std::string_view line) {
    const std::size_t blank = line.find_first_of(" \t");
    const std::string_view name = line.substr(0, blank);
    const std::string_view argument =
        blank == std::string_view::npos ? std::string_view() : TrimBlanks(line.substr(blank));
    const std::span<const FrontCommandSpec> commands = FrontCommands();
    const auto found = std::ranges::find_if(
        commands, [&](const FrontCommandSpec& spec) { return spec.name == name; });
    if (found == commands.end()) {
        return Mistake("Unknown command :" + std::string(name) + " (:help lists the commands)");
    }
    return (this->*found->run)(argument);
}

LineResult CConsoleRunner::DataIn(std::string_view argument) {
    // An empty argument presses DataIn on the line as it stands, as an empty line does ENTER.
    return RunCommand(argument, true);
}

LineResult CConsoleRunner::Help(std::string_view argument) {
    if (const std::optional<HelpTopic> topic = FindHelpTopic(argument)) {
        for (const std::string_view line : topic->lines) {
            WriteTextLine(presentation_.out, line);
        }
        return LineResult::Done;
    }
    if (!argument.empty()) {
        return KeyHelp(argument);
    }
    std::FILE* out = presentation_.out;
    WriteTextLine(out,
                  "Type a command such as 2+3 or Sin(30)*A1 and press Enter. An empty line runs");
    WriteTextLine(out,
                  "the last line again (RCnt counts the runs); a line beginning with an operator");
    WriteTextLine(out, "continues from the answer, as *2 gives Val*2.");
    for (const std::string_view line : kStopHelp) {
        WriteTextLine(out, line);
    }
    WriteTextLine(out, "Commands of the front end:");
    for (const FrontCommandSpec& spec : FrontCommands()) {
        std::string usage = ":" + std::string(spec.name);
        if (!spec.arguments.empty()) {
            usage += " " + std::string(spec.arguments);
        }
        usage.resize(std::max<std::size_t>(usage.size() + 2, 26), ' ');
        WriteTextLine(out, usage + std::string(spec.help), "  ");
    }
    WriteTextLine(out, "Components: " + ComponentNameList() + ".");
    for (const std::string_view line : kKeyHelp) {
        WriteTextLine(out, line);
    }
    WriteWrapped(out, "Options: " + OptionFieldList() + ".");
    for (const std::string_view line : kPlotHelp) {
        WriteTextLine(out, line);
    }
    std::string topics = "Topics:";
    for (const HelpTopic& topic : HelpTopics()) {
        topics +=
            " :help " + std::string(topic.name) + (&topic == &HelpTopics().back() ? "." : ",");
    }
    WriteTextLine(out, topics);
    return LineResult::Done;
}

LineResult CConsoleRunner::Quit(std::string_view) {
    return LineResult::Quit;
}

LineResult CConsoleRunner::Save(std::string_view argument) {
    const auto file = ParseFileArgument("save", argument);
    if (const std::string* refused = std::get_if<std::string>(&file)) {
        return Mistake(*refused);
    }
    const FileArgument& chosen = std::get<FileArgument>(file);
    return FileResult(session_.WriteFile(chosen.component, chosen.path));
}

LineResult CConsoleRunner::Read(std::string_view argument) {
    const auto file = ParseFileArgument("read", argument);
    if (const std::string* refused = std::get_if<std::string>(&file)) {
        return Mistake(*refused);
    }
    const FileArgument& chosen = std::get<FileArgument>(file);
    return FileResult(session_.Files().ReadFile(chosen.component, chosen.path));
}

LineResult CConsoleRunner::UpdateStart(std::string_view) {
    if (!session_.HasStartFile()) {
        return Mistake(kNoStartFile);
    }
    return FileResult(session_.UpdateStartFile());
}

LineResult CConsoleRunner::ReadStart(std::string_view) {
    if (!session_.HasStartFile()) {
        return Mistake(kNoStartFile);
    }
    return FileResult(session_.Files().ReadStartFile());
}

LineResult CConsoleRunner::FileResult(bool done) {
    ShowNotes();
    return done ? LineResult::Done : LineResult::Failed;
}

LineResult CConsoleRunner::Mistake(std::string_view message) {
    WriteTextLine(FailureStream(), message);
    return LineResult::Failed;
}

void CConsoleRunner::Note(std::string_view text) {
    if (!presentation_.quiet) {
        WriteTextLine(presentation_.out, text);
    }
}

std::FILE* CConsoleRunner::FailureStream() {
    std::fflush(presentation_.out);
    return presentation_.errs;
}
