// Runs the calc binary over a file of cases and compares what it prints. Usage:
//   run_cases CALC CASE-FILE SCRATCH-FOLDER
//
// A case file is a list of runs, each a few tagged lines, the commands above the answers they
// give, in the manner of an expression-and-result test file:
//   # text      a comment
//   $ ARGS      the run's arguments (quotes group words; {dir} is the scratch folder); without
//               this line a run is "--fresh --batch -"
//   > LINE      a line of standard input; ">" alone an empty line
//   % LINE      the same, with \xHH escapes for any byte and \\ for a backslash
//   @ N UNIT [TEMPLATE]  a line of standard input: UNIT (no blanks) N times over, put in place
//               of "{}" in TEMPLATE when there is one
//   + FILE LINE a line of a file in the scratch folder, written before the run ({dir} as above)
//   & NAME=TEXT the run's environment holds NAME, TEXT its value ({dir} as above); VISUAL and
//               EDITOR are unset unless given, so that no run opens the user's editor
//   = LINE      a line the run prints on standard output; "=" alone an empty line; {N*TEXT}
//               stands for TEXT (no "}") N times over
//   ~ REGEX     such a line, matching the pattern
//   * A B LINE  lines the run prints on standard output, LINE once for each number from A to B
//               with {n} standing for the number and {n:W} for it right-aligned in W columns
//   ! LINE      a line the run prints on standard error, with {N*TEXT} as above
//   !~ REGEX    such a line, matching the pattern
//   ? N         the run's exit status (0 unless given)
// An empty line ends a run. Runs share the scratch folder, which also holds the run's home, so
// that one run can leave files and settings for the next. Runs are made from the folder.

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct ExpectedLine {
    std::string text;
    bool pattern = false;
};

struct Run {
    int line = 0; // where the run begins in the case file
    std::optional<std::string> args;
    std::string input;
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> environment;
    std::vector<ExpectedLine> out;
    std::vector<ExpectedLine> err;
    int status = 0;

    bool Empty() const {
        return !args && input.empty() && files.empty() && environment.empty() && out.empty() &&
               err.empty();
    }
};

std::string Unescape(const std::string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') {
            bytes += '\\';
            ++i;
        } else if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x') {
            bytes += static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

// "{N*TEXT}" written out: TEXT N times.
std::string ExpandRepeats(std::string text) {
    static const std::regex kRepeat(R"(\{([0-9]+)\*([^}]+)\})");
    std::smatch match;
    std::string expanded;
    while (std::regex_search(text, match, kRepeat)) {
        expanded += match.prefix().str();
        for (unsigned long i = std::stoul(match[1].str()); i > 0; --i) {
            expanded += match[2].str();
        }
        text = match.suffix().str();
    }
    return expanded + text;
}

// The template with "{n}" or "{n:W}" filled in with the number.
std::string Numbered(std::string text, int number) {
    static const std::regex kNumber(R"(\{n(?::([0-9]+))?\})");
    std::smatch match;
    std::string filled;
    while (std::regex_search(text, match, kNumber)) {
        std::string digits = std::to_string(number);
        const std::size_t width = match[1].matched ? std::stoul(match[1].str()) : 0;
        digits.insert(0, width > digits.size() ? width - digits.size() : 0, ' ');
        filled += match.prefix().str() + digits;
        text = match.suffix().str();
    }
    return filled + text;
}

std::vector<Run> ReadCases(const fs::path& path) {
    std::ifstream file(path);
    std::vector<Run> runs(1);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        Run& run = runs.back();
        if (run.Empty()) {
            run.line = number;
        }
        const char tag = line.empty() ? '\0' : line[0];
        const std::string rest = line.size() > 2 ? line.substr(2) : std::string();
        switch (tag) {
        case '\0':
            if (!run.Empty()) {
                runs.emplace_back();
            }
            break;
        case '#':
            break;
        case '$':
            run.args = rest;
            break;
        case '>':
            run.input += rest + "\n";
            break;
        case '%':
            run.input += Unescape(rest) + "\n";
            break;
        case '@': {
            std::istringstream words(rest);
            std::size_t count = 0;
            std::string unit;
            words >> count >> unit;
            std::string repeated;
            for (std::size_t i = 0; i < count; ++i) {
                repeated += unit;
            }
            std::string shape = "{}";
            if (words >> std::ws && !words.eof()) {
                std::getline(words, shape);
            }
            run.input += shape.replace(shape.find("{}"), 2, repeated) + "\n";
            break;
        }
        case '+': {
            const std::size_t blank = rest.find(' ');
            run.files[rest.substr(0, blank)] +=
                (blank == std::string::npos ? std::string() : rest.substr(blank + 1)) + "\n";
            break;
        }
        case '&': {
            const std::size_t equals = rest.find('=');
            run.environment[rest.substr(0, equals)] =
                equals == std::string::npos ? std::string() : rest.substr(equals + 1);
            break;
        }
        case '=':
            run.out.push_back({ExpandRepeats(rest), false});
            break;
        case '~':
            run.out.push_back({rest, true});
            break;
        case '*': {
            std::istringstream words(rest);
            int first = 0;
            int last = 0;
            words >> first >> last;
            std::string shape;
            if (words.get() == ' ') {
                std::getline(words, shape);
            }
            for (int n = first; n <= last; ++n) {
                run.out.push_back({Numbered(shape, n), false});
            }
            break;
        }
        case '!':
            if (line.starts_with("!~ ")) {
                run.err.push_back({line.substr(3), true});
            } else {
                run.err.push_back({ExpandRepeats(rest), false});
            }
            break;
        case '?':
            run.status = std::stoi(rest);
            break;
        default:
            std::cerr << path.string() << ":" << number << ": unknown tag '" << tag << "'\n";
            std::exit(2);
        }
    }
    if (runs.back().Empty()) {
        runs.pop_back();
    }
    return runs;
}

std::string WithFolder(std::string text, const std::string& dir) {
    for (std::size_t at; (at = text.find("{dir}")) != std::string::npos;) {
        text.replace(at, 5, dir);
    }
    return text;
}

// Words separated by blanks; single or double quotes keep blanks inside a word.
std::vector<std::string> SplitArgs(const std::string& text, const std::string& dir) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (const char c : text) {
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            } else {
                word += c;
            }
        } else if (c == '\'' || c == '"') {
            quote = c;
            inWord = true;
        } else if (c == ' ') {
            if (inWord) {
                words.push_back(word);
            }
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) {
        words.push_back(word);
    }
    for (std::string& w : words) {
        w = WithFolder(w, dir);
    }
    return words;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The environment of this program with the run's own variables set.
std::vector<std::string> RunEnvironment(const std::map<std::string, std::string>& own,
                                        const fs::path& dir) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        if (!own.contains(variable.substr(0, variable.find('=')))) {
            variables.push_back(variable);
        }
    }
    for (const auto& [name, value] : own) {
        variables.push_back(name + "=" + WithFolder(value, dir.string()));
    }
    return variables;
}

// The run's exit status, with its output in the scratch folder.
int Spawn(const std::string& calc, const std::vector<std::string>& args,
          std::vector<std::string> environment, const fs::path& dir) {
    std::vector<std::string> argv = {calc};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& a : argv) {
        pointers.push_back(a.data());
    }
    pointers.push_back(nullptr);
    std::vector<char*> variables;
    for (std::string& v : environment) {
        variables.push_back(v.data());
    }
    variables.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, (dir / "run.in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, (dir / "run.out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (dir / "run.err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int failed =
        posix_spawn(&child, calc.c_str(), &actions, nullptr, pointers.data(), variables.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        std::cerr << "cannot start " << calc << "\n";
        std::exit(2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) {
        return 128 + WTERMSIG(status);
    }
    return WEXITSTATUS(status);
}

bool Matches(const ExpectedLine& expected, const std::string& actual) {
    return expected.pattern ? std::regex_match(actual, std::regex(expected.text))
                            : expected.text == actual;
}

bool Compare(const char* stream, const std::vector<ExpectedLine>& expected,
             const std::vector<std::string>& actual, std::ostringstream& report) {
    bool same = expected.size() == actual.size();
    for (std::size_t i = 0; same && i < expected.size(); ++i) {
        same = Matches(expected[i], actual[i]);
    }
    if (!same) {
        report << "  " << stream << " expected:\n";
        for (const ExpectedLine& line : expected) {
            report << "    " << (line.pattern ? "~ " : "| ") << line.text << "\n";
        }
        report << "  " << stream << " printed:\n";
        for (const std::string& line : actual) {
            report << "    | " << line << "\n";
        }
    }
    return same;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: run_cases CALC CASE-FILE SCRATCH-FOLDER\n";
        return 2;
    }
    const std::string calc = fs::absolute(argv[1]).string();
    const fs::path cases = fs::absolute(argv[2]);
    const fs::path dir = fs::absolute(argv[3]);
    fs::remove_all(dir);
    fs::create_directories(dir / "home" / "Documents");
    fs::current_path(dir);
    setenv("HOME", (dir / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "home" / ".config").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (dir / "home" / "Documents").c_str(), 1);
    setenv("XDG_STATE_HOME", (dir / "home" / ".local" / "state").c_str(), 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("VISUAL");
    unsetenv("EDITOR");

    int failures = 0;
    const std::vector<Run> runs = ReadCases(cases);
    for (const Run& run : runs) {
        for (const auto& [name, content] : run.files) {
            fs::create_directories((dir / name).parent_path());
            std::ofstream(dir / name, std::ios::binary) << WithFolder(content, dir.string());
        }
        std::ofstream(dir / "run.in", std::ios::binary) << run.input;
        const std::vector<std::string> args =
            SplitArgs(run.args.value_or("--fresh --batch -"), dir.string());
        const int status = Spawn(calc, args, RunEnvironment(run.environment, dir), dir);

        std::ostringstream report;
        bool passed = Compare("stdout", run.out, Lines(ReadAll(dir / "run.out")), report);
        passed = Compare("stderr", run.err, Lines(ReadAll(dir / "run.err")), report) && passed;
        if (status != run.status) {
            report << "  exit status " << status << ", expected " << run.status << "\n";
            passed = false;
        }
        if (!passed) {
            ++failures;
            std::cout << cases.string() << ":" << run.line << ": run failed\n" << report.str();
        }
    }
    std::cout << runs.size() - static_cast<std::size_t>(failures) << " of " << runs.size()
              << " runs passed\n";
    return failures == 0 ? 0 : 1;
}
