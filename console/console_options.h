#pragma once
// The terminal front end's command line: what to run, how to show answers, which start file to
// use. Parsing never exits; a mistake comes back as a message for the caller to print.

#include "plot/plot_image.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One thing the command line asks to run, in the order given.
struct ConsoleStep {
    enum class Kind { Enter, DataIn, BatchFile };
    Kind kind;
    std::string text; // the command, or the file of commands ("-" for standard input)
};

// Where the state comes from and goes to.
enum class StartFileMode {
    Profile, // the start file named by the settings, as the window uses it
    File,    // the file given with --state
    Fresh,   // the default state; no start file, no setting
};

struct ConsoleOptions {
    std::vector<ConsoleStep> steps;
    bool console = false; // interactive even when standard input is no terminal
    bool info = false;    // information lines under each answer
    bool raw = false;     // numbers as their shortest round-trip decimal
    std::optional<int> displayFormat;
    std::optional<int> decimals;
    StartFileMode startFile = StartFileMode::Profile;
    std::string stateFile;      // with StartFileMode::File
    std::optional<int> timeout; // seconds a command may run, 0 for no limit; unset: the mode's
    bool noProgram = false;     // the stored program is not run, so that it can be mended
    std::string plotOut;        // the image every :plot writes instead of drawing, or empty
    PlotImageWriter plotImages; // set by the program, not the command line: writes the images
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    ConsoleOptions options;
    std::string error; // empty when the command line was understood
};

// `args` leaves out the program name.
ParsedOptions ParseConsoleOptions(std::span<const std::string_view> args);

// How long a command may run unless --timeout says: without limit interactively, where Ctrl-C
// stops it, and kBatchTimeout seconds in a batch, where nobody may be there to.
inline constexpr int kBatchTimeout = 60;
int TimeoutSeconds(const ConsoleOptions& options, bool interactive);

// The option list for --help, one option a line.
std::string ConsoleOptionsHelp();
