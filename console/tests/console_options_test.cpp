#include "console/console_options.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

ParsedOptions Parse(std::vector<std::string_view> args) {
    return ParseConsoleOptions(args);
}

TEST(ConsoleOptions, StepsKeepTheirOrder) {
    const ParsedOptions parsed =
        Parse({"-e", "2+3", "--datain", "1,2", "-b", "-", "--execute=Val*2", "-d", "-5"});
    ASSERT_EQ(parsed.error, "");
    const std::vector<ConsoleStep>& steps = parsed.options.steps;
    ASSERT_EQ(steps.size(), 5u);
    const std::vector<std::pair<ConsoleStep::Kind, std::string>> expected = {
        {ConsoleStep::Kind::Enter, "2+3"},   {ConsoleStep::Kind::DataIn, "1,2"},
        {ConsoleStep::Kind::BatchFile, "-"}, {ConsoleStep::Kind::Enter, "Val*2"},
        {ConsoleStep::Kind::DataIn, "-5"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(steps[i].kind, expected[i].first) << i;
        EXPECT_EQ(steps[i].text, expected[i].second) << i;
    }
}

TEST(ConsoleOptions, DefaultsWithoutArguments) {
    const ParsedOptions parsed = Parse({});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.steps.empty());
    EXPECT_FALSE(parsed.options.console);
    EXPECT_FALSE(parsed.options.info);
    EXPECT_FALSE(parsed.options.raw);
    EXPECT_FALSE(parsed.options.displayFormat);
    EXPECT_FALSE(parsed.options.decimals);
    EXPECT_EQ(parsed.options.startFile, StartFileMode::Profile);
}

TEST(ConsoleOptions, Flags) {
    const ParsedOptions parsed = Parse({"--console", "--info", "--raw", "-h", "--version"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.console);
    EXPECT_TRUE(parsed.options.info);
    EXPECT_TRUE(parsed.options.raw);
    EXPECT_TRUE(parsed.options.help);
    EXPECT_TRUE(parsed.options.version);
}

TEST(ConsoleOptions, DisplayFormatByNumberOrName) {
    const struct {
        std::string_view value;
        int format;
    } cases[] = {{"0", 0},     {"15", 15}, {"scientific", 1}, {"hex", 5},       {"inches", 15},
                 {"bin8", 14}, {"Hex", 5}, {"BIN16", 13},     {"Scientific", 1}};
    for (const auto& c : cases) {
        const ParsedOptions parsed = Parse({"--format", c.value});
        ASSERT_EQ(parsed.error, "") << c.value;
        EXPECT_EQ(parsed.options.displayFormat, c.format) << c.value;
    }
}

TEST(ConsoleOptions, Decimals) {
    for (const auto& [value, decimals] :
         std::vector<std::pair<std::string_view, int>>{{"-9", -9}, {"0", 0}, {"16", 16}}) {
        const ParsedOptions parsed = Parse({"--decimals=" + std::string(value)});
        ASSERT_EQ(parsed.error, "") << value;
        EXPECT_EQ(parsed.options.decimals, decimals);
    }
}

TEST(ConsoleOptions, StartFileModes) {
    const ParsedOptions state = Parse({"--state", "run.qza"});
    ASSERT_EQ(state.error, "");
    EXPECT_EQ(state.options.startFile, StartFileMode::File);
    EXPECT_EQ(state.options.stateFile, "run.qza");
    const ParsedOptions fresh = Parse({"--fresh", "--fresh"});
    ASSERT_EQ(fresh.error, "");
    EXPECT_EQ(fresh.options.startFile, StartFileMode::Fresh);
}

TEST(ConsoleOptions, Mistakes) {
    const struct {
        std::vector<std::string_view> args;
        std::string error;
    } cases[] = {
        {{"--no-such"}, "unknown option --no-such"},
        {{"-x"}, "unknown option -x"},
        {{"-"}, "unknown option -"},
        {{"2+3"}, "unknown option 2+3"},
        {{"-e"}, "-e needs CMD"},
        {{"--batch"}, "--batch needs FILE"},
        {{"--raw=1"}, "--raw takes no value"},
        {{"--format", "16"},
         "--format takes 0 to 15 or one of: decimal, scientific, engineering, "
         "dhms, datetime, hex, seconds, minutes, hours, days, gentime, rdms, "
         "bin32, bin16, bin8, inches"},
        {{"--format", "Hexadecimal"},
         "--format takes 0 to 15 or one of: decimal, scientific, engineering, "
         "dhms, datetime, hex, seconds, minutes, hours, days, gentime, rdms, "
         "bin32, bin16, bin8, inches"},
        {{"--decimals", "17"}, "--decimals takes a whole number from -9 to 16"},
        {{"--decimals", "2.5"}, "--decimals takes a whole number from -9 to 16"},
        {{"--decimals", ""}, "--decimals takes a whole number from -9 to 16"},
        {{"--state", "a", "--fresh"}, "--state and --fresh exclude each other"},
        {{"--fresh", "--state", "a"}, "--state and --fresh exclude each other"},
        {{"--console", "-e", "1"}, "--console runs no -e, -d or --batch commands"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Parse(c.args).error, c.error) << c.args.front();
    }
}

TEST(ConsoleOptions, HelpNamesEveryOption) {
    const std::string help = ConsoleOptionsHelp();
    for (const std::string_view name :
         {"-e, --execute CMD", "-d, --datain CMD", "-b, --batch FILE", "--console", "--info",
          "--raw", "--format N", "--decimals N", "--state FILE", "--fresh", "-h, --help",
          "--version"}) {
        EXPECT_NE(help.find(name), std::string::npos) << name;
    }
}

// A command's time limit: none interactively, where Ctrl-C stops it, kBatchTimeout in a
// batch; --timeout decides for both, 0 for none.
TEST(ConsoleOptions, TimeLimitsByModeUnlessGiven) {
    struct Case {
        std::vector<std::string_view> args;
        int interactive;
        int batch;
    };
    const Case cases[] = {
        {{}, 0, kBatchTimeout},
        {{"--timeout", "5"}, 5, 5},
        {{"--timeout=0"}, 0, 0},
        {{"--timeout", "86400"}, 86400, 86400},
    };
    for (const Case& c : cases) {
        const ParsedOptions parsed = Parse(c.args);
        ASSERT_EQ(parsed.error, "");
        EXPECT_EQ(TimeoutSeconds(parsed.options, true), c.interactive);
        EXPECT_EQ(TimeoutSeconds(parsed.options, false), c.batch);
    }
    for (const std::string_view bad : {"-1", "86401", "1.5", "", "x"}) {
        EXPECT_NE(Parse({"--timeout", bad}).error, "") << bad;
    }
    EXPECT_TRUE(Parse({"--no-program"}).options.noProgram);
    EXPECT_FALSE(Parse({}).options.noProgram);
}

} // namespace
