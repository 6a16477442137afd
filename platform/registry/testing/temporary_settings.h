#pragma once
// CTemporarySettings: while it lives, $XDG_CONFIG_HOME names a fresh folder of its own, so the
// settings and the class store a test or a tool writes start empty and never touch the user's.
// The variable is put back and the folder removed with it.

#include <filesystem>
#include <optional>
#include <string>

class CTemporarySettings {
public:
    // Where the folder lies. The class store syncs every write to disk, which a folder in memory
    // (where the system offers one) makes cheap; a folder on disk is written as the user's is,
    // and may hold libraries to be loaded, which a memory file system may forbid.
    enum class Medium { Memory, Disk };

    // The folder's name starts with `prefix`. Throws std::runtime_error when no folder can be
    // made.
    explicit CTemporarySettings(const std::string& prefix, Medium medium = Medium::Memory);
    ~CTemporarySettings();
    CTemporarySettings(const CTemporarySettings&) = delete;
    CTemporarySettings& operator=(const CTemporarySettings&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::optional<std::string> saved_; // the variable's value before, if it had one
};
