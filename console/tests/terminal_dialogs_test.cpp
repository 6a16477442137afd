#include "console/terminal_dialogs.h"
#include "console/tests/memory_stream.h"
#include "engine/options_setting.h"
#include "platform/oledate/oledate.h"
#include "platform/oledate/testing/date_of.h"

#include <deque>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Typed answers, then the end of the input; remembers the prompts shown.
class ScriptedAnswers : public CLineSource {
public:
    explicit ScriptedAnswers(std::vector<std::string> answers)
        : answers_(answers.begin(), answers.end()) {}

    std::optional<std::string> ReadLine(std::string_view prompt) override {
        prompts.emplace_back(prompt);
        if (answers_.empty()) {
            return std::nullopt;
        }
        std::string answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

    std::vector<std::string> prompts;

private:
    std::deque<std::string> answers_;
};

class TerminalDialogsTest : public ::testing::Test {
protected:
    CTerminalDialogs With(std::vector<std::string> typed) {
        answers = std::make_unique<ScriptedAnswers>(std::move(typed));
        return CTerminalDialogs(answers.get(), out.File());
    }

    std::unique_ptr<ScriptedAnswers> answers;
    MemoryStream out;
};

TEST_F(TerminalDialogsTest, DateAsLiteralTextOrNumber) {
    const DATE offered = DateOf(2026, 1, 9, 15);
    const struct {
        std::string typed;
        DATE date;
    } cases[] = {
        {"#1/31/2024 13:20#", DateOf(2024, 1, 31, 13, 20)},
        {"  # 1/31/2024 #  ", DateOf(2024, 1, 31)},
        {"January 31, 2024", DateOf(2024, 1, 31)},
        {"45322.5", 45322.5},
        {"-1", -1.0},
        {"", offered},
    };
    for (const auto& c : cases) {
        CTerminalDialogs dialogs = With({c.typed});
        EXPECT_EQ(dialogs.AskDate(offered), c.date) << c.typed;
        EXPECT_EQ(answers->prompts, std::vector<std::string>{"Date [#1/9/2026 15:00:00#]: "});
    }
}

TEST_F(TerminalDialogsTest, DateAskedAgainUntilOneIsGivenOrTheInputEnds) {
    CTerminalDialogs dialogs = With({"soon", "#13/45/2024#", "1/2/2024"});
    EXPECT_EQ(dialogs.AskDate(0.0), DateOf(2024, 1, 2));
    EXPECT_EQ(answers->prompts.size(), 3u);
    EXPECT_EQ(out.Text(), "Not a date: soon\nNot a date: #13/45/2024#\n");

    CTerminalDialogs ended = With({"later"});
    EXPECT_EQ(ended.AskDate(0.0), std::nullopt);
}

TEST_F(TerminalDialogsTest, ItemNumber) {
    const std::vector<Text> lines = {u"1: 2.0000", u"2: 4.0000"};
    const struct {
        std::vector<std::string> typed;
        std::optional<int> item;
    } cases[] = {
        {{"2"}, 2},
        {{" 1 "}, 1},
        {{"7"}, 7},
        {{""}, std::nullopt},
        {{"two"}, std::nullopt},
        {{"1.5"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        CTerminalDialogs dialogs = With(c.typed);
        EXPECT_EQ(dialogs.PickItem(u"Data Set", lines), c.item);
    }
    EXPECT_EQ(answers->prompts, std::vector<std::string>{"Item number: "});
}

TEST_F(TerminalDialogsTest, ItemListShown) {
    CTerminalDialogs dialogs = With({"1"});
    const std::vector<Text> lines = {u"1: 2.0000", u"2: 4.0000"};
    dialogs.PickItem(u"Data Set", lines);
    EXPECT_EQ(out.Text(), "Data Set\n  1: 2.0000\n  2: 4.0000\n");
}

TEST_F(TerminalDialogsTest, TextPrompt) {
    const struct {
        TextView preset;
        std::vector<std::string> typed;
        std::optional<Text> text;
        const char* prompt;
    } cases[] = {
        {u"", {"an answer"}, u"an answer", "> "}, {u"", {""}, u"", "> "},
        {u" kept ", {""}, u"kept", "[kept] "},    {u"kept", {"  new  "}, u"new", "[kept] "},
        {u"kept", {}, std::nullopt, "[kept] "},
    };
    for (const auto& c : cases) {
        CTerminalDialogs dialogs = With(c.typed);
        EXPECT_EQ(dialogs.AskText(u"Prompt", u"  Your name?\r\nPlease  ", c.preset), c.text);
        EXPECT_EQ(answers->prompts, std::vector<std::string>{c.prompt});
    }
    std::string shown;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        shown += "Prompt\nYour name?\nPlease\n";
    }
    EXPECT_EQ(out.Text(), shown);
}

TEST_F(TerminalDialogsTest, OkOrCancel) {
    const struct {
        std::vector<std::string> typed;
        bool ok;
    } cases[] = {{{"y"}, true}, {{"YES"}, true}, {{"n"}, false}, {{""}, false}, {{}, false}};
    for (const auto& c : cases) {
        CTerminalDialogs dialogs = With(c.typed);
        EXPECT_EQ(dialogs.AskOkCancel(u"Delete all data?"), c.ok);
    }
    EXPECT_EQ(answers->prompts, std::vector<std::string>{"OK? [y/N] "});
}

TEST_F(TerminalDialogsTest, WithoutATerminalEveryDialogIsCancelled) {
    CTerminalDialogs dialogs(nullptr, out.File());
    const std::vector<Text> lines = {u"1: 2.0000"};
    EXPECT_EQ(dialogs.AskDate(5.0), std::nullopt);
    EXPECT_EQ(dialogs.PickItem(u"Data Set", lines), std::nullopt);
    EXPECT_EQ(dialogs.AskText(u"Prompt", u"name?", u"x"), std::nullopt);
    EXPECT_FALSE(dialogs.AskOkCancel(u"sure?"));
    EXPECT_EQ(out.Text(), "");
}

// The options key lists the options as :options does; nothing is changed.
TEST_F(TerminalDialogsTest, TheOptionsDialogListsTheOptions) {
    CTerminalDialogs dialogs(nullptr, out.File());
    COptionsSetting options;
    options.decimals = 2;
    options.startFile = u"s.qza";
    EXPECT_FALSE(dialogs.EditOptions(options));
    EXPECT_EQ(out.Text(), "angle degree\ndecimals 2\nformat decimal\ntip 15\ntax 0\nfx 2100\n"
                          "warnings on\ntimer off\nstartfile s.qza\nautoload on\nkeymap A\n"
                          "definekey off\n");
}

TEST_F(TerminalDialogsTest, MessageBoxesAlwaysPrint) {
    CTerminalDialogs dialogs(nullptr, out.File());
    dialogs.ShowMessageBox(u"Couldn't open file: a.qza");
    dialogs.ShowMessageBox(u"two\r\nlines");
    EXPECT_EQ(out.Text(), "Couldn't open file: a.qza\ntwo\nlines\n");
}

} // namespace
