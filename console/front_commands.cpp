// The terminal front end's own commands: the lines that begin with ":".

#include "console/console_runner.h"
#include "console/option_fields.h"
#include "console/plot_command.h"
#include "console/terminal_text.h"
#include "persistence/component.h"

#include <algorithm>
#include <optional>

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
constexpr std::array<std::string_view, 7> kKeyHelp = {
    "Keys go by their labels, in any case (an exact match first): Mem, MIn, Enter,",
    "DataIn, 7, +, KmA, num, F1 to F20 or a function key's label. NAME#2 is the",
    "second key of a label: MIn offers the memories to store into, MIn#2 stores",
    "into M1. :help NAME shows a key's help as help mode does, or an entry's by its",
    "name (LAmt) or as CATEGORY:NAME (Misc:A). After a key the command box shows,",
    "with a ^ under the character the caret follows unless it is at the end, and",
    "under it the information area, a list on show numbered for :pick.",
};

// Stopping what runs, and mending a program that never lets calc start.
constexpr std::array<std::string_view, 3> kStopHelp = {
    "Ctrl-C stops a running command, which fails with Interrupted, or drops the line",
    "being typed. A stored program whose start never ends can be mended: calc",
    "--no-program starts without running it; :read program FILE then replaces it.",
};

constexpr std::string_view kNoStartFile = "A run with --fresh has no start file";

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "[component] FILE": the component named first, else the full state, and the file.
struct FileArgument {
    Component component = Component::FullState;
    Text path;
};

std::optional<FileArgument> ParseFileArgument(std::string_view argument) {
    const std::size_t blank = argument.find_first_of(" \t");
    if (blank != std::string_view::npos) {
        const std::string_view first = argument.substr(0, blank);
        const auto named =
            std::find_if(kComponentNames.begin(), kComponentNames.end(),
                         [&](const ComponentName& entry) { return entry.name == first; });
        if (named != kComponentNames.end()) {
            return FileArgument{named->component, TextFromUtf8(TrimBlanks(argument.substr(blank)))};
        }
    }
    if (argument.empty()) {
        return std::nullopt;
    }
    return FileArgument{Component::FullState, TextFromUtf8(argument)};
}

std::string ComponentNameList() {
    std::string list;
    for (const ComponentName& entry : kComponentNames) {
        list += list.empty() ? "" : ", ";
        list += entry.name;
    }
    return list;
}

} // namespace

const std::array<CConsoleRunner::FrontCommandSpec, 16> CConsoleRunner::kFrontCommands = {{
    {"datain", "[CMD]", "run CMD, or the box's line, as the DataIn key does",
     &CConsoleRunner::DataIn},
    {"key", "NAME...", "press the keys named, one after the other", &CConsoleRunner::Key},
    {"keys", "", "list the keys' names and the function keys' labels", &CConsoleRunner::Keys},
    {"pick", "[N]", "pick line N of the list on show, or cancel it", &CConsoleRunner::Pick},
    {"cancel", "", "cancel the list on show", &CConsoleRunner::Cancel},
    {"type", "TEXT", "type TEXT into the command box at the caret", &CConsoleRunner::Type},
    {"left", "[N]", "move the caret N characters left, 1 unless given", &CConsoleRunner::Left},
    {"right", "[N]", "move the caret N characters right", &CConsoleRunner::Right},
    {"options", "[NAME VALUE]", "set an option as the options dialog does; list them",
     &CConsoleRunner::Options},
    {"save", "[COMPONENT] FILE", "write the full state, or one component, to FILE",
     &CConsoleRunner::Save},
    {"read", "[COMPONENT] FILE", "read the full state, or one component, from FILE",
     &CConsoleRunner::Read},
    {"update-start", "", "write the full state to the start file", &CConsoleRunner::UpdateStart},
    {"read-start", "", "read the full state from the start file", &CConsoleRunner::ReadStart},
    {"plot", "WHAT [> FILE]", "draw a plot, or write it to FILE.png or FILE.svg",
     &CConsoleRunner::Plot},
    {"help", "[NAME]", "show this help, or the help of a key or an entry", &CConsoleRunner::Help},
    {"quit", "", "end the run", &CConsoleRunner::Quit},
}};

LineResult CConsoleRunner::FrontCommand(std::string_view line) {
    const std::size_t blank = line.find_first_of(" \t");
    const std::string_view name = line.substr(0, blank);
    const std::string_view argument =
        blank == std::string_view::npos ? std::string_view() : TrimBlanks(line.substr(blank));
    const auto found =
        std::find_if(kFrontCommands.begin(), kFrontCommands.end(),
                     [&](const FrontCommandSpec& spec) { return spec.name == name; });
    if (found == kFrontCommands.end()) {
        return Mistake("Unknown command :" + std::string(name) + " (:help lists the commands)");
    }
    return (this->*found->run)(argument);
}

LineResult CConsoleRunner::DataIn(std::string_view argument) {
    // An empty argument presses DataIn on the line as it stands, as an empty line does ENTER.
    return RunCommand(argument, true);
}

LineResult CConsoleRunner::Help(std::string_view argument) {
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
    for (const FrontCommandSpec& spec : kFrontCommands) {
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
    WriteTextLine(out, "Options: " + OptionFieldList() + ".");
    for (const std::string_view line : kPlotHelp) {
        WriteTextLine(out, line);
    }
    return LineResult::Done;
}

LineResult CConsoleRunner::Quit(std::string_view) {
    return LineResult::Quit;
}

LineResult CConsoleRunner::Save(std::string_view argument) {
    const std::optional<FileArgument> file = ParseFileArgument(argument);
    if (!file) {
        return Mistake(":save needs a file name");
    }
    return FileResult(session_.Files().WriteFile(file->component, file->path));
}

LineResult CConsoleRunner::Read(std::string_view argument) {
    const std::optional<FileArgument> file = ParseFileArgument(argument);
    if (!file) {
        return Mistake(":read needs a file name");
    }
    return FileResult(session_.Files().ReadFile(file->component, file->path));
}

LineResult CConsoleRunner::UpdateStart(std::string_view) {
    if (!session_.HasStartFile()) {
        return Mistake(kNoStartFile);
    }
    return FileResult(session_.Files().UpdateStartFile());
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
    std::fflush(presentation_.out);
    WriteTextLine(presentation_.errs, message);
    return LineResult::Failed;
}
