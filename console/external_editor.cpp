#include "console/external_editor.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Whether a program of that name is on PATH.
bool OnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "/usr/bin:/bin";
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        const std::filesystem::path folder(folders.substr(0, colon));
        if (access((folder / program).c_str(), X_OK) == 0) {
            return true;
        }
        folders.remove_prefix(colon == std::string_view::npos ? folders.size() : colon + 1);
    }
    return false;
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The editor runs as from a shell: its own signal handling, nothing blocked.
int RunEditor(const std::string& editor, const std::filesystem::path& file) {
    // The shell splits the editor's words; the file goes as one argument whatever it holds.
    std::string script = editor + " \"$1\"";
    std::string shell = "/bin/sh";
    std::string dashC = "-c";
    std::string name = "sh";
    std::string argument = file.string();
    std::vector<char*> argv = {shell.data(), dashC.data(),    script.data(),
                               name.data(),  argument.data(), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int failed =
        posix_spawn(&child, shell.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) {
        return -1;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

std::string ChosenEditor() {
    for (const char* name : {"VISUAL", "EDITOR"}) {
        if (std::string editor = Variable(name); !editor.empty()) {
            return editor;
        }
    }
    for (const char* program : {"vi", "nano"}) {
        if (OnPath(program)) {
            return program;
        }
    }
    return {};
}

CEditedFile::CEditedFile(std::string_view text, std::string_view suffix) {
    const std::string folder = Variable("TMPDIR").empty() ? "/tmp" : Variable("TMPDIR");
    std::string name = folder + "/calc-XXXXXX" + std::string(suffix);
    const int descriptor = mkstemps(name.data(), static_cast<int>(suffix.size()));
    if (descriptor < 0) {
        failure_ = "cannot make a file in " + folder + ": " + std::strerror(errno);
        return;
    }
    close(descriptor);
    path_ = name;
    std::ofstream(path_, std::ios::binary) << text;
}

CEditedFile::~CEditedFile() {
    if (!path_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
}

std::optional<std::string> CEditedFile::Edit() {
    if (path_.empty()) {
        return std::nullopt;
    }
    const std::string editor = ChosenEditor();
    if (editor.empty()) {
        failure_ = "no editor: set VISUAL or EDITOR";
        return std::nullopt;
    }
    const int status = RunEditor(editor, path_);
    if (status != 0) {
        failure_ = status < 0
                       ? "cannot start " + editor
                       : "the editor " + editor + " ended with status " + std::to_string(status);
        return std::nullopt;
    }
    std::ifstream file(path_, std::ios::binary);
    if (!file) {
        failure_ = "cannot read " + path_.string() + " after editing";
        return std::nullopt;
    }
    failure_.clear();
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
