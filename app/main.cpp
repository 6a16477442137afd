// calc: chooses the front end. Without arguments and with a display the window opens, whatever
// standard input is, since desktop launchers start programs without a terminal; every other run
// is the terminal front end's.

#include "app/window_front_end.h"
#include "console/console_front_end.h"
#include "console/console_options.h"
#include "console/output_check.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <new>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kVersion = CALC_VERSION;

void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "Usage: calc [OPTION]...\n"
                 "A programmable scientific, financial and statistical calculator. Commands are\n"
                 "VBScript expressions such as Sin(30) + A1. Without arguments calc opens its\n"
                 "window on a display; without a display, or with options, it works in the\n"
                 "terminal: interactive on a terminal, else running the commands of its\n"
                 "standard input.\n"
                 "\n"
                 "Options:\n%s"
                 "\n"
                 "Commands run in the order given, each printing its answer on a line. One that\n"
                 "begins with an operator or a blank continues from the answer before it: *2\n"
                 "runs as Val*2. An empty line runs the line before again. Lines beginning with\n"
                 "\":\" are the front end's own commands, such as :key Mem to press a key and\n"
                 ":pick 3 to pick a line of the list it offers; :help lists them. A run stops at\n"
                 "the first failing command, with its messages on standard error and exit\n"
                 "status 1.\n",
                 ConsoleOptionsHelp().c_str());
}

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

// The window's module, found beside the program's libraries. Without it the terminal front
// end runs. The module stays loaded to the end: Qt leaves handlers behind that outlive the
// window.
int RunWindowFrontEnd(int argc, char** argv) {
    void* module = dlopen(kWindowModule, RTLD_NOW | RTLD_LOCAL);
    void* entry = module != nullptr ? dlsym(module, kWindowEntry) : nullptr;
    if (entry == nullptr) {
        std::fprintf(stderr, "calc: no window (%s); working in the terminal\n", dlerror());
        return RunConsole(ConsoleOptions());
    }
    using WindowEntry = int (*)(int, char**);
    const int status = reinterpret_cast<WindowEntry>(entry)(argc, argv);
    return status == kNoWindow ? RunConsole(ConsoleOptions()) : status;
}

// The terminal's plots as images, through the window's module: loaded on the first image only.
bool WritePlotImage(const PlotFigure& figure, const std::string& path, std::string& error) {
    static void* module = dlopen(kWindowModule, RTLD_NOW | RTLD_LOCAL);
    void* entry = module != nullptr ? dlsym(module, kPlotImageEntry) : nullptr;
    if (entry == nullptr) {
        const char* why = dlerror(); // read once: a later call finds nothing
        error = std::string("no window module (") + (why != nullptr ? why : kWindowModule) + ")";
        return false;
    }
    using ImageEntry = bool (*)(const PlotFigure*, const char*, std::string*);
    return reinterpret_cast<ImageEntry>(entry)(&figure, path.c_str(), &error);
}

int Run(int argc, char** argv) {
    if (argc == 1 && HasDisplay()) {
        return RunWindowFrontEnd(argc, argv);
    }
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const ParsedOptions parsed = ParseConsoleOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "calc: %s\n", parsed.error.c_str());
        std::fprintf(stderr, "Try 'calc --help' for more information.\n");
        return 2;
    }
    if (parsed.options.help) {
        PrintUsage(stdout);
        return StandardOutputIntact(true) ? 0 : 1;
    }
    if (parsed.options.version) {
        std::printf("calc %s\n", kVersion);
        return StandardOutputIntact(true) ? 0 : 1;
    }
    ConsoleOptions options = parsed.options;
    options.plotImages = WritePlotImage;
    return RunConsole(options);
}

} // namespace

// Memory running out ends the run before the state is written, so that nothing half-made is
// saved.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("calc: out of memory\n", stderr);
        return 1;
    }
}
