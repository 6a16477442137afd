#pragma once
// The class store of the script libraries in a folder of its own, gone with the process's
// benchmarks: registering never touches the user's settings.

#include <cstdlib>
#include <filesystem>
#include <string>

class CScratchConfig {
public:
    CScratchConfig() {
        std::string pattern = std::filesystem::temp_directory_path() / "calc-bench-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
            setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
        }
    }
    CScratchConfig(const CScratchConfig&) = delete;
    CScratchConfig& operator=(const CScratchConfig&) = delete;
    ~CScratchConfig() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
};
