#include "console/edit_line_source.h"

#include "console/completion.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int kTickMilliseconds = 100;
constexpr int kHistorySize = 1000;
constexpr std::size_t kListWidth = 79; // the names Tab offers, listed in rows
// What an ill-formed byte sequence reads as.
constexpr wchar_t kReplacement = 0xFFFD;
// What a Ctrl-C reads as, whether the terminal sent the character or the signal.
constexpr wchar_t kInterruptKey = 0x03;

} // namespace

CEditLineSource::CEditLineSource(std::filesystem::path historyFile)
    : historyFile_(std::move(historyFile)), history_(NewHistory()),
      editor_(el_init("calc", stdin, stdout, stderr)) {
    if (!historyFile_.empty()) {
        // A first session has no file yet; its folder is made when the first line is kept.
        // Read under the lock, so that never half a file another session is writing.
        if (const int file = open(historyFile_.c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
            if (flock(file, LOCK_SH) == 0) {
                history(history_.get(), &event_, H_LOAD, historyFile_.c_str());
            }
            close(file);
        }
    }
    el_set(editor_.get(), EL_CLIENTDATA, this);
    el_set(editor_.get(), EL_EDITOR, "emacs");
    // The signal relay, not the editor's own handlers, which run editor code in any thread.
    el_set(editor_.get(), EL_SIGNAL, 0);
    el_set(editor_.get(), EL_PROMPT, &CEditLineSource::Prompt);
    el_set(editor_.get(), EL_GETCFN, &CEditLineSource::ReadChar);
    el_set(editor_.get(), EL_HIST, history, history_.get());
    // The wide form keeps the names given, which outlive the editor; the narrow form copies
    // them and never frees the copies.
    el_wset(editor_.get(), EL_ADDFN, L"calc-drop-line", L"Drop the line and prompt again",
            &CEditLineSource::DropLine);
    el_set(editor_.get(), EL_BIND, "^C", "calc-drop-line", nullptr);
    el_wset(editor_.get(), EL_ADDFN, L"calc-complete", L"Complete the name before the caret",
            &CEditLineSource::CompleteName);
    el_set(editor_.get(), EL_BIND, "^I", "calc-complete", nullptr);
    // Ctrl-R searches the history backwards, as in a shell.
    el_set(editor_.get(), EL_BIND, "^R", "em-inc-search-prev", nullptr);
}

std::optional<std::string> CEditLineSource::ReadLine(std::string_view prompt) {
    prompt_ = prompt;
    int count = 0;
    const char* line = nullptr;
    do {
        dropped_ = false;
        line = el_gets(editor_.get(), &count);
        if (dropped_) {
            // As a shell shows it: the line stays on show, the next prompt goes below it.
            std::fputs("^C\n", stdout);
        }
    } while (dropped_ && !(signals_ != nullptr && signals_->Ending() != 0));
    if (line == nullptr || count <= 0 || (signals_ != nullptr && signals_->Ending() != 0)) {
        return std::nullopt;
    }
    std::string text(line, static_cast<std::size_t>(count));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

void CEditLineSource::Remember(const std::string& line) {
    if (line.empty()) {
        return;
    }
    history(history_.get(), &event_, H_ENTER, line.c_str());
    if (!historyFile_.empty()) {
        KeepInFile(line);
    }
}

// The file is read again and the line added to what it holds, under its lock, so that the lines
// of another session open at the same time stay in it. A history that cannot be kept costs
// nothing but the history.
void CEditLineSource::KeepInFile(const std::string& line) {
    std::error_code ignored;
    std::filesystem::create_directories(historyFile_.parent_path(), ignored);
    // The lines are the user's alone, as a shell's history is; a file that exists keeps its
    // mode.
    const int file = open(historyFile_.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) {
        return;
    }
    if (flock(file, LOCK_EX) == 0) {
        const std::unique_ptr<History, HistoryClose> kept(NewHistory());
        HistEvent event{};
        history(kept.get(), &event, H_LOAD, historyFile_.c_str());
        history(kept.get(), &event, H_ENTER, line.c_str());
        history(kept.get(), &event, H_SAVE, historyFile_.c_str());
    }
    close(file);
}

History* CEditLineSource::NewHistory() {
    History* made = history_init();
    HistEvent event{};
    history(made, &event, H_SETSIZE, kHistorySize);
    history(made, &event, H_SETUNIQUE, 1);
    return made;
}

unsigned char CEditLineSource::CompleteName(EditLine* editor, int) {
    CEditLineSource& self = Of(editor);
    const LineInfoW* line = el_wline(editor);
    // The words are ASCII; any other character only ends one.
    std::string before;
    for (const wchar_t* c = line->buffer; c < line->cursor; ++c) {
        before += *c > 0 && *c < 0x80 ? static_cast<char>(*c) : ' ';
    }
    const std::vector<std::string> names = self.names_ ? self.names_() : std::vector<std::string>();
    const Completion completion = CompleteWord(before, names, self.commands_);
    if (completion.insert.empty() && completion.choices.empty()) {
        return CC_REFRESH_BEEP;
    }
    if (!completion.choices.empty()) {
        std::fputc('\n', stdout);
        std::string row;
        for (const std::string& choice : completion.choices) {
            if (!row.empty() && row.size() + 1 + choice.size() > kListWidth) {
                std::fprintf(stdout, "%s\n", row.c_str());
                row.clear();
            }
            row += (row.empty() ? "" : " ") + choice;
        }
        std::fprintf(stdout, "%s\n", row.c_str());
        return CC_REDISPLAY;
    }
    el_wdeletestr(editor, static_cast<int>(completion.erase));
    const std::wstring insert(completion.insert.begin(), completion.insert.end());
    el_winsertstr(editor, insert.c_str());
    return CC_REFRESH;
}

CEditLineSource& CEditLineSource::Of(EditLine* editor) {
    void* self = nullptr;
    el_get(editor, EL_CLIENTDATA, &self);
    return *static_cast<CEditLineSource*>(self);
}

unsigned char CEditLineSource::DropLine(EditLine* editor, int) {
    Of(editor).dropped_ = true;
    el_cursor(editor, std::numeric_limits<int>::max() / 2); // to the end of the line
    return CC_NEWLINE;
}

char* CEditLineSource::Prompt(EditLine* editor) {
    return Of(editor).prompt_.data();
}

// One character from the terminal, decoded as the locale says; the idle work runs whenever
// 100 ms pass without input. A Ctrl-C the relay passed on reads as the key; an ending signal
// ends the input.
int CEditLineSource::ReadChar(EditLine* editor, wchar_t* out) {
    CEditLineSource& self = Of(editor);
    CSignalRelay* signals = self.signals_;
    for (;;) {
        pollfd inputs[] = {{STDIN_FILENO, POLLIN, 0},
                           {signals != nullptr ? signals->WakeDescriptor() : -1, POLLIN, 0}};
        const int ready = poll(inputs, 2, kTickMilliseconds);
        if (ready == 0) {
            if (self.idle_) {
                self.idle_();
            }
            continue;
        }
        // Keys typed before the signal came are read first.
        if (ready > 0 && (inputs[0].revents & POLLIN) == 0 && (inputs[1].revents & POLLIN) != 0) {
            signals->Drain();
            if (signals->Ending() != 0) {
                return 0;
            }
            if (signals->TakeResize()) {
                el_resize(editor);
            }
            if (signals->TakeContinue()) {
                el_set(editor, EL_PREP_TERM, 1);
                el_set(editor, EL_REFRESH);
            }
            if (signals->TakeInterrupt()) {
                *out = kInterruptKey;
                return 1;
            }
            continue;
        }
        char byte = 0;
        const ssize_t got = ready < 0 ? -1 : read(STDIN_FILENO, &byte, 1);
        if (got == 0) {
            return 0;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return -1;
        }
        wchar_t decoded = 0;
        const std::size_t used = std::mbrtowc(&decoded, &byte, 1, &self.decoding_);
        if (used == static_cast<std::size_t>(-2)) {
            continue;
        }
        if (used == static_cast<std::size_t>(-1)) {
            self.decoding_ = {};
            decoded = kReplacement;
        }
        *out = decoded;
        return 1;
    }
}
