// The catalogue entries that do more than insert: the data-set commands with their
// confirmations, the data list, editing the data set, the date dialog, DataIn and plotting.

#include "display/date_literal.h"
#include "engine/tests/keypad_fixture.h"
#include "library/data_texts.h"
#include "platform/oledate/oledate.h"

#include <gtest/gtest.h>

namespace {

class KeypadDataActionsTest : public KeypadTest {
protected:
    KeypadDataActionsTest() { TypeLine(u"2"); }

    const CFuncCategory& Entries(int32_t category) { return model.Category(category); }
    std::vector<Text> HelpOf(int32_t category, TextView name) {
        return Entries(category).HelpOf(Entries(category).FindByName(name));
    }
    std::vector<Text> ItemLines() {
        return DataItemLines(model.DataSet(), model.Options().Display());
    }
};

// A confirmed change of the whole data set, with the line evaluating to 2 where one is taken.
struct Change {
    int32_t categoryKey;
    TextView name;
    std::vector<double> before;
    std::vector<double> after;
    bool evaluates; // the line is evaluated for the operand
};

const Change kChanges[] = {
    {kDataKey, u"DAdd", {1, 2, 3}, {3, 4, 5}, true},
    {kDataKey, u"DMul", {1, 2, 3}, {2, 4, 6}, true},
    {kDataKey, u"DPow", {1, 2, 3}, {1, 4, 9}, true},
    {kDataKey, u"SortA", {3, 1, 2}, {1, 2, 3}, false},
    {kDataKey, u"SortD", {3, 1, 2}, {3, 2, 1}, false},
    {kMonyKey, u"D2Bal", {10, -50}, {2, 2.2, 1.1}, true},
    {kMonyKey, u"D2Rtn", {100, 110, 99}, {10, -10}, false},
};

TEST_F(KeypadDataActionsTest, ConfirmedChangesShowTheNewItems) {
    for (const Change& c : kChanges) {
        SetData(c.before);
        runner.value = 2;
        runner.evaluations = 0;
        dialogs.questions.clear();
        dialogs.ok = true;
        Choose(c.categoryKey, c.name);
        ASSERT_EQ(Data().size(), c.after.size()) << Utf8(c.name);
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_DOUBLE_EQ(Data()[i], c.after[i]) << Utf8(c.name) << " item " << i;
        }
        EXPECT_EQ(runner.evaluations, c.evaluates ? 1 : 0) << Utf8(c.name);
        EXPECT_EQ(dialogs.questions.size(), 1u) << Utf8(c.name);
        EXPECT_EQ(area.pickTitle, u"Data Items") << Utf8(c.name);
        EXPECT_EQ(area.pickLines, ItemLines()) << Utf8(c.name);
        EXPECT_EQ(keypad().PendingPick(), kPickDataItems) << Utf8(c.name);
        model.OnPickCancelled();
    }
}

TEST_F(KeypadDataActionsTest, RefusedChangesLeaveTheDataSetAlone) {
    for (const Change& c : kChanges) {
        SetData(c.before);
        runner.value = 2;
        runner.evaluations = 0;
        dialogs.ok = false;
        area.title = u"as before";
        const int lists = area.pickLists;
        Choose(c.categoryKey, c.name);
        EXPECT_EQ(Data(), c.before) << Utf8(c.name);
        EXPECT_EQ(runner.evaluations, 0) << Utf8(c.name);
        EXPECT_EQ(area.pickLists, lists + 1) << Utf8(c.name); // the category's own list
        EXPECT_EQ(area.title, u"as before") << Utf8(c.name);
    }
}

TEST_F(KeypadDataActionsTest, WithoutWarningsNothingIsAsked) {
    model.Options().showWarnings = 0;
    dialogs.ok = false;
    for (const Change& c : kChanges) {
        SetData(c.before);
        runner.value = 2;
        Choose(c.categoryKey, c.name);
        EXPECT_EQ(Data().size(), c.after.size()) << Utf8(c.name);
    }
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(KeypadDataActionsTest, TheQuestionJoinsTheHelpLinesUpToTheFirstEmptyOne) {
    const std::vector<Text> lines = {u"first", u"second", u"third", u"", u"after"};
    EXPECT_TRUE(model.ConfirmAction(lines));
    EXPECT_EQ(dialogs.questions.back(), u"first second third");
    dialogs.ok = false;
    EXPECT_FALSE(model.ConfirmAction(lines));
    EXPECT_FALSE(model.ConfirmAction(std::vector<Text>{}));
    EXPECT_EQ(dialogs.questions.back(), u"");

    SetData(std::vector<double>{1});
    dialogs.ok = true;
    Choose(kDataKey, u"DDel");
    const std::vector<Text> help = HelpOf(kSourceData, u"DDel");
    EXPECT_EQ(dialogs.questions.back(), help[0] + u" " + help[1]);
}

TEST_F(KeypadDataActionsTest, AFailingLineLeavesTheDataSetAlone) {
    const std::vector<double> data = {1, 2, 3};
    for (const TextView name : {u"DAdd", u"DMul", u"DPow"}) {
        SetData(data);
        runner.value.reset();
        area.title = u"(error lines)";
        Choose(kDataKey, name);
        EXPECT_EQ(Data(), data) << Utf8(name);
        EXPECT_EQ(area.title, u"(error lines)") << Utf8(name);
    }
}

TEST_F(KeypadDataActionsTest, DeletingShowsDataDeleted) {
    SetData(std::vector<double>{1, 2});
    dialogs.ok = false;
    area.title = u"as before";
    Choose(kDataKey, u"DDel");
    EXPECT_EQ(Data().size(), 2u);
    EXPECT_EQ(area.title, u"as before");
    dialogs.ok = true;
    Choose(kDataKey, u"DDel");
    EXPECT_TRUE(Data().empty());
    EXPECT_EQ(area.title, u"Data deleted");
    EXPECT_EQ(keypad().PendingPick(), kPickNone);
}

TEST_F(KeypadDataActionsTest, BalancesFromAFreshAnswerNeedNoEvaluation) {
    SetData(std::vector<double>{10});
    ShowFreshAnswer(u"50*2", 100);
    runner.value.reset();
    Choose(kMonyKey, u"D2Bal");
    EXPECT_EQ(runner.evaluations, 0);
    ASSERT_EQ(Data().size(), 2u);
    EXPECT_DOUBLE_EQ(Data()[0], 100);
    EXPECT_DOUBLE_EQ(Data()[1], 110);
}

TEST_F(KeypadDataActionsTest, ConversionsThatFailShowTheirErrors) {
    struct Case {
        TextView name;
        std::vector<double> data;
    };
    for (const Case& c : {Case{u"D2Rtn", {100, 0, 5}}, Case{u"D2Bal", {5, -150}}}) {
        SetData(c.data);
        runner.value = 1;
        Choose(kMonyKey, c.name);
        EXPECT_EQ(Data(), c.data) << Utf8(c.name);
        ASSERT_TRUE(model.EvalError().HasError()) << Utf8(c.name);
        EXPECT_EQ(area.title, model.EvalError().Messages().front()) << Utf8(c.name);
        EXPECT_EQ(keypad().PendingPick(), kPickNone) << Utf8(c.name);
    }
}

TEST_F(KeypadDataActionsTest, ReloadingRunsTheLineInPlaceOfTheDataSetOnceConfirmed) {
    SetData(std::vector<double>{7, 8});
    dialogs.ok = false;
    Choose(kDataKey, u"DSto");
    EXPECT_EQ(runner.reloads, 0);
    EXPECT_EQ(Data().size(), 2u);
    dialogs.ok = true;
    Choose(kDataKey, u"DSto");
    EXPECT_EQ(runner.reloads, 1);
    EXPECT_EQ(runner.dataIns, 0);
    EXPECT_EQ(runner.dataSizeAtReload, 2) << "the set is kept until the new list is read";
}

TEST_F(KeypadDataActionsTest, TheDataInEntryRunsTheLine) {
    const CFuncCategory& data = Entries(kSourceData);
    // DataIn has no entry of its own in the built-in tables; a procedure entry may carry it.
    CFuncDef entry;
    entry.name = u"App";
    entry.label = u"App: append";
    entry.action = kActDataIn;
    model.Category(kSourceData).AddProcedure(entry);
    model.KeyAction(kSourceData, data.FindByName(u"App"));
    EXPECT_EQ(runner.dataIns, 1);
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(KeypadDataActionsTest, TheDataListShowsThePickedItem) {
    SetData(std::vector<double>{1.5, 2.5});
    Choose(kDataKey, u"DView");
    EXPECT_EQ(area.pickTitle, u"Data Items");
    EXPECT_EQ(area.pickLines, ItemLines());
    EXPECT_EQ(keypad().PendingPick(), kPickDataItems);
    Pick(1);
    EXPECT_EQ(area.title, ItemLines()[1]);
    EXPECT_EQ(keypad().PendingPick(), kPickNone);
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(KeypadDataActionsTest, CancellingTheDataListClearsTheInformationArea) {
    SetData(std::vector<double>{1.5});
    model.ShowDataItems();
    area.title = u"shown";
    model.OnPickCancelled();
    EXPECT_EQ(area.title, u"");
    EXPECT_EQ(keypad().PendingPick(), kPickNone);
    Pick(-1);
    EXPECT_EQ(area.title, u"");
}

TEST_F(KeypadDataActionsTest, AnEmptyDataSetOffersNoList) {
    SetData(std::vector<double>{});
    const int lists = area.pickLists;
    Choose(kDataKey, u"DView");
    EXPECT_EQ(area.title, u"Data set is empty");
    EXPECT_EQ(area.pickLists, lists + 1); // the category's own list only
    EXPECT_EQ(keypad().PendingPick(), kPickNone);
}

TEST_F(KeypadDataActionsTest, EditingPutsTheDataIntoTheLine) {
    SetData(std::vector<double>{1, 2.5, 3});
    ShowFreshAnswer(u"1+1", 2);
    Choose(kDataKey, u"DEdit");
    const Text expected = DataCommaText(model.DataSet(), model.Options().Display());
    EXPECT_EQ(box.GetText(), expected);
    EXPECT_EQ(box.GetCaret(), static_cast<int32_t>(expected.size()));
    EXPECT_FALSE(box.IsFresh());
    const std::vector<Text> help = HelpOf(kSourceData, u"DEdit");
    EXPECT_EQ(area.title, help.front());
    EXPECT_EQ(area.lines, std::vector<Text>(help.begin() + 1, help.end()));
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(KeypadDataActionsTest, TheDateEntryInsertsTheChosenDate) {
    SystemTime chosen{};
    chosen.year = 1999;
    chosen.month = 1;
    chosen.day = 1;
    chosen.hour = 13;
    chosen.minute = 20;
    double date = 0;
    ASSERT_TRUE(SystemTimeToVariantTime(chosen, date));
    SystemTime time{};
    ASSERT_TRUE(VariantTimeToSystemTime(date, time));
    dialogs.date = date;
    TypeLine(u"WDAdd(");
    Choose(kTimeKey, u"Date");
    EXPECT_EQ(box.GetText(), u"WDAdd(" + FormatDateLiteral(time));
    EXPECT_EQ(dialogs.askedDates.size(), 1u);
    EXPECT_EQ(area.title, HelpOf(kSourceTime, u"Date").front());

    dialogs.date.reset();
    Choose(kTimeKey, u"Date");
    EXPECT_EQ(area.title, u"Cancelled");
    EXPECT_EQ(box.GetText(), u"WDAdd(" + FormatDateLiteral(time));
}

// Misc's Plot hands the line to plotting as it stands; an empty line or an answer on show is no
// request. The line and the information area stay as they were.
TEST_F(KeypadDataActionsTest, ThePlotEntryHandsTheLineToPlotting) {
    struct Case {
        const char* what;
        Text line; // typed; empty: the answer 1+1 on show
        bool fresh;
        Text request;
    };
    const Case cases[] = {
        {"a function of x", u"Sin(x) 0 360", false, u"Sin(x) 0 360"},
        {"a loan", u"loan 1000 1 12", false, u"loan 1000 1 12"},
        {"an empty line", u"", false, u""},
        {"an answer on show", u"", true, u""},
    };
    for (const Case& c : cases) {
        if (c.fresh) {
            ShowFreshAnswer(u"1+1", 2);
        } else {
            TypeLine(c.line);
        }
        const Text before = box.GetText();
        dialogs.plots.clear();
        Choose(kMiscKey, u"Plot");
        EXPECT_EQ(dialogs.plots, std::vector<Text>{c.request}) << c.what;
        EXPECT_EQ(box.GetText(), before) << c.what;
        EXPECT_EQ(box.IsFresh(), c.fresh) << c.what;
        EXPECT_EQ(model.InfoPageCount(), 0u) << c.what;
        EXPECT_EQ(keypad().PendingPick(), kPickNone) << c.what;
        EXPECT_TRUE(dialogs.questions.empty()) << c.what;
    }
}

} // namespace
