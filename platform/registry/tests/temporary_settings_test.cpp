// The settings folder tests and tools borrow: fresh, theirs alone, and gone with them.

#include "platform/registry/testing/temporary_settings.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

std::optional<std::string> ConfigHome() {
    const char* value = std::getenv("XDG_CONFIG_HOME");
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// Puts the variable back as it was, whatever the test did to it.
class SettingsVariable : public ::testing::Test {
protected:
    ~SettingsVariable() override {
        if (saved_) {
            setenv("XDG_CONFIG_HOME", saved_->c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
    }

private:
    std::optional<std::string> saved_ = ConfigHome();
};

TEST_F(SettingsVariable, EachMediumGivesAFreshEmptyFolderAndTakesItBackWithTheVariable) {
    for (const auto medium :
         {CTemporarySettings::Medium::Memory, CTemporarySettings::Medium::Disk}) {
        setenv("XDG_CONFIG_HOME", "/before", 1);
        std::filesystem::path folder;
        {
            const CTemporarySettings settings("calc-kit", medium);
            folder = settings.Folder();
            EXPECT_EQ(ConfigHome(), folder.string());
            EXPECT_TRUE(std::filesystem::is_empty(folder));
            EXPECT_EQ(folder.filename().string().rfind("calc-kit-", 0), 0u) << folder;
            const CTemporarySettings inner("calc-kit", medium);
            EXPECT_NE(inner.Folder(), folder) << "each has a folder of its own";
            std::filesystem::create_directories(folder / "calc"); // removed with what it holds
        }
        EXPECT_EQ(ConfigHome(), "/before");
        EXPECT_FALSE(std::filesystem::exists(folder)) << folder;
    }
}

TEST_F(SettingsVariable, AVariableThatWasNotSetIsNotSetAfterwards) {
    unsetenv("XDG_CONFIG_HOME");
    { const CTemporarySettings settings("calc-kit"); }
    EXPECT_EQ(ConfigHome(), std::nullopt);
}

} // namespace
