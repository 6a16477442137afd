#include "platform/registry/settings_file.h"

#include "platform/registry/registry.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Closes the descriptor it holds when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }

    int get() const { return fd_; }
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || close(fd) == 0;
    }

private:
    int fd_;
};

// Removes the temporary file unless the rename consumed it.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!renamed_) {
            unlink(path_.c_str());
        }
    }

    bool RenameTo(const fs::path& target) {
        renamed_ = rename(path_.c_str(), target.c_str()) == 0;
        return renamed_;
    }

private:
    std::string path_;
    bool renamed_ = false;
};

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

fs::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) {
        return home;
    }
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? fs::path(user->pw_dir) : fs::path();
}

// Makes the rename itself durable; a failure here loses nothing already written.
void SyncFolder(const fs::path& folder) {
    const FileDescriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) {
        fsync(fd.get());
    }
}

} // namespace

fs::path ConfigHome() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config && fs::path(config).is_absolute()) {
        return config;
    }
    return HomeFolder() / ".config";
}

std::string ReadSettingsFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    return in.bad() ? std::string() : std::move(contents).str();
}

bool ReplaceSettingsFile(const fs::path& path, std::string_view contents) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) {
        return false;
    }
    std::string temporaryPath = path.string() + ".XXXXXX";
    FileDescriptor fd(mkostemp(temporaryPath.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        return false;
    }
    TemporaryFile temporary(temporaryPath);
    if (!WriteAll(fd.get(), contents) || fsync(fd.get()) != 0 || !fd.Close() ||
        !temporary.RenameTo(path)) {
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

CSettingsLock::CSettingsLock(const std::filesystem::path& path) : fd_(-1) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    const std::string lockPath = path.string() + ".lock";
    fd_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    while (fd_ >= 0 && flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
}

CSettingsLock::~CSettingsLock() {
    if (fd_ >= 0) {
        close(fd_); // closing releases the lock
    }
}

std::optional<FileRevision> SettledFileRevision(const fs::path& path) {
    struct stat status {};
    timespec now{};
    if (stat(path.c_str(), &status) != 0 || clock_gettime(CLOCK_REALTIME, &now) != 0) {
        return std::nullopt;
    }
    constexpr int64_t kNsPerSecond = 1000000000;
    const int64_t modified =
        static_cast<int64_t>(status.st_mtim.tv_sec) * kNsPerSecond + status.st_mtim.tv_nsec;
    if (static_cast<int64_t>(now.tv_sec) * kNsPerSecond + now.tv_nsec - modified < kSettlingNs) {
        return std::nullopt;
    }
    return FileRevision{path.string(), static_cast<uint64_t>(status.st_dev),
                        static_cast<uint64_t>(status.st_ino), static_cast<int64_t>(status.st_size),
                        modified};
}
