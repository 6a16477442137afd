#pragma once
// Typed lines on a terminal through libedit: the usual editing keys, a history of the commands
// run, walked with the arrow keys and searched with Ctrl-R and kept in a file from session to
// session, and Tab completing the word before the caret. While it waits for a key it calls its idle
// work every 100 ms, so the model's clock work ticks between commands as it does in the window.
// With the signal relay, Ctrl-C drops the line being typed and prompts afresh, as shells do, and
// a signal that ends the session ends the input.

#include "console/line_source.h"
#include "console/signal_relay.h"

#include <cwchar>
#include <filesystem>
#include <functional>
#include <histedit.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CEditLineSource : public CLineSource {
public:
    // Edits on the terminal of standard input and output; the history is read from the file and
    // written back to it after each line remembered (none when the path is empty).
    explicit CEditLineSource(std::filesystem::path historyFile);
    CEditLineSource(const CEditLineSource&) = delete;
    CEditLineSource& operator=(const CEditLineSource&) = delete;

    std::optional<std::string> ReadLine(std::string_view prompt) override;
    // The work to do every 100 ms without a key.
    void SetIdle(std::function<void()> idle) { idle_ = std::move(idle); }
    // The line joins the history; answers to dialogs are not remembered.
    void Remember(const std::string& line);
    // The relay outlives the reads; null for none.
    void SetSignals(CSignalRelay* signals) { signals_ = signals; }
    // What Tab completes from: the names a command may use, fetched at each Tab, and the front
    // end's commands.
    void SetCompletion(std::function<std::vector<std::string>()> names,
                       std::vector<std::string_view> commands) {
        names_ = std::move(names);
        commands_ = std::move(commands);
    }

private:
    static char* Prompt(EditLine* editor);
    static int ReadChar(EditLine* editor, wchar_t* out);
    static CEditLineSource& Of(EditLine* editor);
    // Bound to Ctrl-C: the line ends, to be dropped.
    static unsigned char DropLine(EditLine* editor, int key);
    // Bound to Tab: the word before the caret completed, or the names it may become listed.
    static unsigned char CompleteName(EditLine* editor, int key);

    // A history of the kept size that drops a line repeating the one before.
    static History* NewHistory();
    // The line added to the history file.
    void KeepInFile(const std::string& line);

    struct EditorClose {
        void operator()(EditLine* editor) const { el_end(editor); }
    };
    struct HistoryClose {
        void operator()(History* history) const { history_end(history); }
    };

    std::function<void()> idle_;
    std::function<std::vector<std::string>()> names_;
    std::vector<std::string_view> commands_;
    std::filesystem::path historyFile_;
    CSignalRelay* signals_ = nullptr;
    std::unique_ptr<History, HistoryClose> history_;
    std::unique_ptr<EditLine, EditorClose> editor_;
    HistEvent event_{};         // what the last history call reported
    std::string prompt_;        // what Prompt hands the editor
    std::mbstate_t decoding_{}; // a character arriving one byte at a time
    bool dropped_ = false;      // the line ended with Ctrl-C
};
