#pragma once
// The user's own editor on a text, as crontab -e and git commit use it: $VISUAL, else $EDITOR,
// else vi, else nano, run through the shell on a temporary file that lives as long as the
// CEditedFile, so that an edit that did not take can be edited again with what was typed.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class CEditedFile {
public:
    // A new file in $TMPDIR (else /tmp) holding the text; `suffix` such as ".vbs" lets the
    // editor choose its highlighting. Check Failure() before use.
    CEditedFile(std::string_view text, std::string_view suffix);
    ~CEditedFile();
    CEditedFile(const CEditedFile&) = delete;
    CEditedFile& operator=(const CEditedFile&) = delete;

    // Why the file could not be made, or the editor not run or read; empty when all went well.
    const std::string& Failure() const { return failure_; }
    // The editor on the file, waited for; the file's text after it, or nothing (Failure says
    // why) when the editor could not start, failed or the file could not be read.
    std::optional<std::string> Edit();

private:
    std::filesystem::path path_;
    std::string failure_;
};

// The command line of the editor to run: $VISUAL, $EDITOR, else vi or nano as found on PATH;
// empty when there is none.
std::string ChosenEditor();
