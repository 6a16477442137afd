#include "console/console_options.h"

#include "display/display_options.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// Names the display formats go by on the command line, beside their numbers.
struct FormatName {
    std::string_view name;
    DisplayFormat format;
};
constexpr std::array<FormatName, kDisplayFormatCount> kFormatNames = {{
    {"decimal", DisplayFormat::Decimal},
    {"scientific", DisplayFormat::Scientific},
    {"engineering", DisplayFormat::Engineering},
    {"dhms", DisplayFormat::DaysHMS},
    {"datetime", DisplayFormat::DateTime},
    {"hex", DisplayFormat::Hexadecimal},
    {"seconds", DisplayFormat::Seconds},
    {"minutes", DisplayFormat::Minutes},
    {"hours", DisplayFormat::Hours},
    {"days", DisplayFormat::Days},
    {"gentime", DisplayFormat::GenTime},
    {"rdms", DisplayFormat::RtnDegMinSec},
    {"bin32", DisplayFormat::Binary32},
    {"bin16", DisplayFormat::Binary16},
    {"bin8", DisplayFormat::Binary8},
    {"inches", DisplayFormat::Inches},
}};

constexpr int kMinDecimals = -9;
constexpr std::size_t kHelpWidth = 80;
constexpr int kMaxDecimals = 16;

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    if (failure != std::errc() || stop != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> DisplayFormatOf(std::string_view text) {
    if (const std::optional<int> number = WholeNumber(text)) {
        if (*number >= 0 && *number < kDisplayFormatCount) {
            return number;
        }
        return std::nullopt;
    }
    const auto named = std::find_if(kFormatNames.begin(), kFormatNames.end(),
                                    [&](const FormatName& entry) { return entry.name == text; });
    if (named == kFormatNames.end()) {
        return std::nullopt;
    }
    return static_cast<int>(named->format);
}

std::string FormatNameList() {
    std::string list;
    for (const FormatName& entry : kFormatNames) {
        list += list.empty() ? "" : ", ";
        list += entry.name;
    }
    return list;
}

// What one option does with the options and its value; an error text when the value is wrong.
using ApplyOption = std::string (*)(ConsoleOptions& options, std::string_view value);

struct OptionSpec {
    std::string_view name;  // without the leading "--"
    char letter;            // the one-letter form, or 0
    std::string_view value; // the value's name in the help; empty: no value
    std::string_view help;
    ApplyOption apply;
};

std::string AddStep(ConsoleOptions& options, ConsoleStep::Kind kind, std::string_view text) {
    options.steps.push_back({kind, std::string(text)});
    return {};
}

std::string SetStartFile(ConsoleOptions& options, StartFileMode mode, std::string_view file) {
    if (options.startFile != StartFileMode::Profile && options.startFile != mode) {
        return "--state and --fresh exclude each other";
    }
    options.startFile = mode;
    options.stateFile = file;
    return {};
}

constexpr int kMaxTimeout = 24 * 60 * 60;

const std::array<OptionSpec, 15> kOptions = {{
    {"execute", 'e', "CMD", "run CMD as a line typed and ENTER",
     [](ConsoleOptions& o, std::string_view v) { return AddStep(o, ConsoleStep::Kind::Enter, v); }},
    {"datain", 'd', "CMD", "run CMD as the DataIn key does: into the data set",
     [](ConsoleOptions& o, std::string_view v) {
         return AddStep(o, ConsoleStep::Kind::DataIn, v);
     }},
    {"batch", 'b', "FILE", "run FILE's commands, one a line; - for standard input",
     [](ConsoleOptions& o, std::string_view v) {
         return AddStep(o, ConsoleStep::Kind::BatchFile, v);
     }},
    {"console", 0, "", "interactive, even without a terminal",
     [](ConsoleOptions& o, std::string_view) {
         o.console = true;
         return std::string();
     }},
    {"info", 0, "", "each answer's information lines under it",
     [](ConsoleOptions& o, std::string_view) {
         o.info = true;
         return std::string();
     }},
    {"raw", 0, "", "answers as the shortest decimal that reads back",
     [](ConsoleOptions& o, std::string_view) {
         o.raw = true;
         return std::string();
     }},
    {"format", 0, "N", "display format for the run: 0 to 15 or a name",
     [](ConsoleOptions& o, std::string_view v) {
         o.displayFormat = DisplayFormatOf(v);
         return o.displayFormat ? std::string()
                                : "--format takes 0 to 15 or one of: " + FormatNameList();
     }},
    {"decimals", 0, "N", "display precision for the run, -9 to 16",
     [](ConsoleOptions& o, std::string_view v) {
         o.decimals = WholeNumber(v);
         if (o.decimals && *o.decimals >= kMinDecimals && *o.decimals <= kMaxDecimals) {
             return std::string();
         }
         return std::string("--decimals takes a whole number from -9 to 16");
     }},
    {"state", 0, "FILE", "FILE is the start file: read first, written last",
     [](ConsoleOptions& o, std::string_view v) { return SetStartFile(o, StartFileMode::File, v); }},
    {"fresh", 0, "", "the default state; no start file, no setting",
     [](ConsoleOptions& o, std::string_view) { return SetStartFile(o, StartFileMode::Fresh, {}); }},
    {"timeout", 0, "N", "stop a command after N seconds, 0 for never (batch: 60)",
     [](ConsoleOptions& o, std::string_view v) {
         o.timeout = WholeNumber(v);
         if (o.timeout && *o.timeout >= 0 && *o.timeout <= kMaxTimeout) {
             return std::string();
         }
         return std::string("--timeout takes a whole number of seconds from 0 to 86400");
     }},
    {"no-program", 0, "", "do not run the stored program, so it can be mended",
     [](ConsoleOptions& o, std::string_view) {
         o.noProgram = true;
         return std::string();
     }},
    {"plot-out", 0, "FILE", "each :plot writes FILE.png or FILE.svg, not the terminal",
     [](ConsoleOptions& o, std::string_view v) {
         o.plotOut = v;
         const bool image = v.ends_with(".png") || v.ends_with(".svg") || v.ends_with(".PNG") ||
                            v.ends_with(".SVG");
         return image ? std::string() : std::string("--plot-out takes a .png or .svg file");
     }},
    {"help", 'h', "", "show this help",
     [](ConsoleOptions& o, std::string_view) {
         o.help = true;
         return std::string();
     }},
    {"version", 0, "", "show the version",
     [](ConsoleOptions& o, std::string_view) {
         o.version = true;
         return std::string();
     }},
}};

const OptionSpec* FindOption(std::string_view arg) {
    const auto found = std::find_if(kOptions.begin(), kOptions.end(), [&](const OptionSpec& o) {
        return arg.size() == 2 ? o.letter != 0 && arg[1] == o.letter
                               : arg.substr(0, 2) == "--" && arg.substr(2) == o.name;
    });
    return found == kOptions.end() ? nullptr : &*found;
}

} // namespace

ParsedOptions ParseConsoleOptions(std::span<const std::string_view> args) {
    ParsedOptions parsed;
    for (std::size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string_view> attached; // --name=value
        if (const std::size_t equals = arg.find('='); arg.starts_with("--") && equals != arg.npos) {
            attached = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
        }
        const OptionSpec* spec = arg.starts_with("-") ? FindOption(arg) : nullptr;
        if (spec == nullptr) {
            parsed.error = "unknown option " + std::string(args[i]);
        } else if (spec->value.empty() && attached) {
            parsed.error = std::string(arg) + " takes no value";
        } else if (!spec->value.empty() && !attached && i + 1 == args.size()) {
            parsed.error = std::string(arg) + " needs " + std::string(spec->value);
        } else {
            const std::string_view value = attached              ? *attached
                                           : spec->value.empty() ? std::string_view()
                                                                 : args[++i];
            parsed.error = spec->apply(parsed.options, value);
        }
    }
    if (parsed.error.empty() && parsed.options.console && !parsed.options.steps.empty()) {
        parsed.error = "--console runs no -e, -d or --batch commands";
    }
    return parsed;
}

int TimeoutSeconds(const ConsoleOptions& options, bool interactive) {
    return options.timeout.value_or(interactive ? 0 : kBatchTimeout);
}

std::string ConsoleOptionsHelp() {
    std::string help;
    for (const OptionSpec& spec : kOptions) {
        std::string names = spec.letter != 0 ? std::string("-") + spec.letter + ", " : "    ";
        names += "--" + std::string(spec.name);
        if (!spec.value.empty()) {
            names += " " + std::string(spec.value);
        }
        names.resize(std::max<std::size_t>(names.size() + 2, 22), ' ');
        help += "  " + names + std::string(spec.help) + "\n";
    }
    // The format names, wrapped to the width of the lines above.
    std::string line = "Display formats, numbered from 0:";
    for (const FormatName& entry : kFormatNames) {
        const std::string word =
            " " + std::string(entry.name) + (&entry == &kFormatNames.back() ? "." : ",");
        if (line.size() + word.size() > kHelpWidth) {
            help += line + "\n";
            line = " ";
        }
        line += word;
    }
    return help + line + "\n";
}
