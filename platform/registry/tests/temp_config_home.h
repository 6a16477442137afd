#pragma once
// Each test with settings of its own (CTemporarySettings), and small file helpers.

#include "platform/registry/testing/temporary_settings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

class TempConfigHome : public ::testing::Test {
protected:
    void SetUp() override { settings_.emplace("calc-registry"); }
    void TearDown() override { settings_.reset(); }

    const std::filesystem::path& folder() const { return settings_->Folder(); }

    static void WriteFile(const std::filesystem::path& path, const std::string& contents) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << contents;
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Names of the files in a folder in order, to show that no temporary file was left behind.
    static std::vector<std::string> FilesIn(const std::filesystem::path& path) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::optional<CTemporarySettings> settings_;
};
