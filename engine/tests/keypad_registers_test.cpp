// Picks from the register lists and the keys that act on the first register: references,
// storing and adding into memories, saving and recalling lines, the history, naming a memory,
// and how a pick that is cancelled or has no line ends.

#include "engine/tests/keypad_fixture.h"

#include <gtest/gtest.h>

namespace {

using KeypadRegistersTest = KeypadTest;

TEST_F(KeypadRegistersTest, PickingAnAnswerInsertsItsNameAndPushesItsLabel) {
    SetAnswer(model.AnswerAt(3), u"2*3", 6);
    TypeLine(u"1+");
    model.FixedKey(kAnsKey);
    Pick(2);
    EXPECT_EQ(box.GetText(), u"1+A3");
    ASSERT_EQ(model.InfoPageCount(), 1u);
    EXPECT_EQ(model.InfoPage(0), std::vector<Text>{u"A3: 6_ = 2*3"});
    EXPECT_EQ(area.title, u"A3: 6_ = 2*3");
    EXPECT_EQ(keypad().PendingPick(), kPickNone);
}

TEST_F(KeypadRegistersTest, MemoryReferencesUseTheShortAndTheLongName) {
    struct Case {
        int32_t line;
        TextView inserted;
    };
    for (const Case c : {Case{2, u"M3"}, Case{11, u"M(12)"}}) {
        TypeLine(u"");
        model.FixedKey(kMemKey);
        Pick(c.line);
        EXPECT_EQ(box.GetText(), c.inserted) << "line " << c.line;
        EXPECT_EQ(model.InfoPage(0).front(), keypad().Source(kSourceMemoryUse)->LabelOf(c.line));
    }
    TypeLine(u"2*");
    model.FixedKey(kM1Key);
    EXPECT_EQ(box.GetText(), u"2*M1");
}

TEST_F(KeypadRegistersTest, MemoryStoreKeyPutsTheEvaluatedLineIntoM1) {
    SetAnswer(model.AnswerAt(1), u"1+1", 2);
    TypeLine(u"2*3");
    runner.value = 6;
    model.FixedKey(kMIn1Key);
    EXPECT_EQ(runner.evaluations, 1);
    const CCommandAns& m1 = model.MemoryAt(0);
    EXPECT_EQ(m1.kind, 1);
    EXPECT_EQ(m1.value, 6);
    EXPECT_EQ(m1.caret, -10);
    EXPECT_EQ(m1.shownText, u"6_");
    EXPECT_EQ(area.title, u"M1: 6_");
    EXPECT_EQ(model.AnswerAt(1).value, 2);
    EXPECT_EQ(box.GetText(), u"2*3");
}

TEST_F(KeypadRegistersTest, MemoryAddKeysAddToTheMemory) {
    SetAnswer(model.MemoryAt(4), u"", 10);
    runner.value = 2.5;
    model.FixedKey(kMPlusKey);
    Pick(4);
    EXPECT_EQ(model.MemoryAt(4).value, 12.5);
    EXPECT_EQ(model.MemoryAt(4).caret, -10);
    EXPECT_EQ(area.title, keypad().Source(kSourceMemoryAdd)->LabelOf(4));

    model.FixedKey(kMPlus1Key);
    EXPECT_EQ(model.MemoryAt(0).value, 2.5);
}

TEST_F(KeypadRegistersTest, AFailingLineLeavesTheMemoryAlone) {
    SetAnswer(model.MemoryAt(0), u"rent", 7);
    runner.value.reset();
    for (const int32_t key : {kMIn1Key, kMPlus1Key}) {
        area.title = u"(error lines)";
        model.FixedKey(key);
        EXPECT_EQ(model.MemoryAt(0).value, 7) << "key " << key;
        EXPECT_EQ(model.MemoryAt(0).text, u"rent") << "key " << key;
        EXPECT_EQ(area.title, u"(error lines)") << "key " << key;
    }
}

TEST_F(KeypadRegistersTest, AStoredMemoryKeepsItsName) {
    SetAnswer(model.MemoryAt(11), u"rent", 1);
    model.MemoryAt(11).caret = 4;
    runner.value = 800;
    model.FixedKey(kMInKey);
    Pick(11);
    EXPECT_EQ(model.MemoryAt(11).text, u"rent");
    EXPECT_EQ(area.title, u"rent (M12): 800_");
}

TEST_F(KeypadRegistersTest, ASavedLineComesBackWithItsValAndCaret) {
    ShowFreshAnswer(u"2+3", 5);
    model.FixedKey(kTimesKey);
    EXPECT_EQ(box.GetText(), u"Val*");
    model.FixedKey(kTwoKey);
    box.SetCaret(3);
    model.FixedKey(kCInKey);
    Pick(1);
    const CCommandAns& saved = model.SavedCommandAt(1);
    EXPECT_EQ(saved.text, u"Val*2");
    EXPECT_EQ(saved.valText, u"5_");
    EXPECT_EQ(saved.valValue, 5);
    EXPECT_EQ(saved.caret, 3);
    EXPECT_EQ(area.title, u"C2: 5_@*2");

    TypeLine(u"something else");
    model.SetRepeatCount(4);
    model.FixedKey(kCmdKey);
    Pick(1);
    EXPECT_EQ(box.GetText(), u"Val*2");
    EXPECT_EQ(box.GetCaret(), 3);
    EXPECT_EQ(model.AnswerAt(0).valValue, 5);
    EXPECT_EQ(model.AnswerAt(0).valText, u"5_");
    EXPECT_EQ(model.RepeatCount(), 0);
    EXPECT_EQ(area.title, u"C2: 5_@*2");
}

TEST_F(KeypadRegistersTest, TheC1KeysSaveAndRecallTheFirstCommand) {
    TypeLine(u"  Sin(30) ");
    model.FixedKey(kCIn1Key);
    EXPECT_EQ(model.SavedCommandAt(0).text, u"Sin(30)");
    TypeLine(u"");
    model.FixedKey(kC1Key);
    EXPECT_EQ(box.GetText(), u"Sin(30)");
    EXPECT_FALSE(box.IsFresh());
}

TEST_F(KeypadRegistersTest, HistoryBringsBackAPreviousCommand) {
    SetAnswer(model.AnswerAt(1), u"2+3", 5);
    model.AnswerAt(1).caret = 1;
    SetAnswer(model.AnswerAt(2), u"7*7", 49);
    TypeLine(u"9");
    model.SetRepeatCount(3);
    model.FixedKey(kHistKey);
    Pick(1);
    EXPECT_EQ(box.GetText(), u"7*7");
    EXPECT_EQ(area.title, u"A2: 49_ = 7*7");

    model.FixedKey(kH1Key);
    EXPECT_EQ(box.GetText(), u"2+3");
    EXPECT_EQ(box.GetCaret(), 1);
    EXPECT_TRUE(box.IsFresh());
    EXPECT_EQ(model.RepeatCount(), 0);
    EXPECT_EQ(model.AnswerAt(0).text, u"2+3");
}

TEST_F(KeypadRegistersTest, NamingAMemoryAsksForTheName) {
    SetAnswer(model.MemoryAt(11), u"", 900);
    Choose(kMiscKey, u"NMem");
    EXPECT_EQ(area.pickTitle, u"Select memory to name");
    EXPECT_EQ(keypad().PendingPick(), kPickMemoryName);
    std::vector<Text> labels;
    keypad().Source(kSourceMemoryStore)->FillLabels(labels);
    EXPECT_EQ(area.pickLines, labels);

    dialogs.typed = u"rent";
    Pick(11);
    ASSERT_EQ(dialogs.prompts.size(), 1u);
    EXPECT_EQ(dialogs.prompts[0].title, u"Change Memory Name");
    EXPECT_EQ(dialogs.prompts[0].message, u"M12: 900_");
    EXPECT_EQ(dialogs.prompts[0].input, u"");
    EXPECT_EQ(model.MemoryAt(11).text, u"rent");
    EXPECT_EQ(model.MemoryAt(11).caret, 4);
    EXPECT_EQ(model.MemoryAt(11).value, 900);
    EXPECT_EQ(area.title, u"rent (M12): 900_");
    EXPECT_EQ(model.MemoryAt(11).ListingText(), u"rent");
}

TEST_F(KeypadRegistersTest, NamingCancelledChangesNothing) {
    SetAnswer(model.MemoryAt(2), u"old", 1);
    Choose(kMiscKey, u"NMem");
    dialogs.typed.reset();
    Pick(2);
    EXPECT_EQ(model.MemoryAt(2).text, u"old");
    EXPECT_EQ(area.title, u"Cancelled");
}

// The memories file has no way to keep a quote or a line break inside a name.
TEST_F(KeypadRegistersTest, NamesTheMemoriesFileCannotKeepAreRefused) {
    for (const TextView name : {u"a\"b", u"two\nlines", u"cr\r"}) {
        SetAnswer(model.MemoryAt(2), u"old", 1);
        Choose(kMiscKey, u"NMem");
        dialogs.typed = Text(name);
        Pick(2);
        EXPECT_EQ(model.MemoryAt(2).text, u"old") << TextToUtf8(name);
        EXPECT_EQ(area.title, u"A memory name may not hold \" or a line break");
    }
}

// A list closed without a line, or cancelled before it closed, shows "Cancelled" and changes
// nothing; either way nothing is pending afterwards.
TEST_F(KeypadRegistersTest, CancelledPicksShowCancelled) {
    SetAnswer(model.AnswerAt(1), u"2+3", 5);
    struct Case {
        bool cancelFirst;
        int32_t line;
    };
    for (const Case c : {Case{false, -1}, Case{true, -1}, Case{true, 0}}) {
        TypeLine(u"1");
        area.title.clear();
        model.FixedKey(kAnsKey);
        if (c.cancelFirst) {
            const int focus = area.focusRequests;
            model.OnPickCancelled();
            EXPECT_EQ(keypad().PendingPick(), kPickCancelled);
            EXPECT_EQ(area.focusRequests, focus + 1);
        }
        Pick(c.line);
        EXPECT_EQ(area.title, u"Cancelled") << "line " << c.line;
        EXPECT_EQ(box.GetText(), u"1") << "line " << c.line;
        EXPECT_EQ(keypad().PendingPick(), kPickNone);
    }
}

TEST_F(KeypadRegistersTest, NotificationsWithNoListOpenDoNothing) {
    TypeLine(u"1");
    model.OnPickCancelled();
    EXPECT_EQ(keypad().PendingPick(), kPickNone);
    const int redraws = area.redraws;
    Pick(3);
    EXPECT_EQ(area.title, u"(untouched)");
    EXPECT_EQ(box.GetText(), u"1");
    EXPECT_EQ(area.redraws, redraws + 1);
}

} // namespace
