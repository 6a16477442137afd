#include "platform/registry/testing/temporary_settings.h"

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr char kVariable[] = "XDG_CONFIG_HOME";

std::filesystem::path TemporaryBase(CTemporarySettings::Medium medium) {
    std::error_code ignored;
    return medium == CTemporarySettings::Medium::Memory &&
                   std::filesystem::is_directory("/dev/shm", ignored)
               ? std::filesystem::path("/dev/shm")
               : std::filesystem::temp_directory_path();
}

} // namespace

CTemporarySettings::CTemporarySettings(const std::string& prefix, Medium medium) {
    std::string pattern = (TemporaryBase(medium) / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("no temporary settings folder " + pattern);
    }
    folder_ = pattern;
    if (const char* old = std::getenv(kVariable)) {
        saved_ = old;
    }
    setenv(kVariable, folder_.c_str(), 1);
}

CTemporarySettings::~CTemporarySettings() {
    if (saved_) {
        setenv(kVariable, saved_->c_str(), 1);
    } else {
        unsetenv(kVariable);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}
