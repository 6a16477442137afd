// Key maps and the function keys, the key-map key, define-key mode, the display groups and
// applying the options.

#include "display/value_text.h"
#include "engine/catalogue.h"
#include "engine/key_tables.h"
#include "engine/tests/keypad_fixture.h"

#include <gtest/gtest.h>

namespace {

using KeypadMapsTest = KeypadTest;

TEST_F(KeypadMapsTest, TheDefaultMapsNameEveryFunctionKeyOfAAndB) {
    for (const int32_t map : {0, 1}) {
        model.ApplyKeyMap(map);
        for (int32_t p = 0; p < kFunctionKeyCount; ++p) {
            const KeyMapEntry& entry = keypad().KeyMap(map)[static_cast<std::size_t>(p)];
            const KeySlot& slot = keypad().FunctionKeySlot(p);
            EXPECT_EQ(surface.functionLabels[static_cast<std::size_t>(p)], entry.name);
            ASSERT_EQ(slot.source, entry.code) << "map " << map << " key " << p;
            EXPECT_EQ(keypad().Source(slot.source)->NameOf(slot.item), entry.name)
                << "map " << map << " key " << p;
        }
    }
    EXPECT_EQ(keypad().KeyMap(0)[12].name, u"Km2Mi");
    EXPECT_EQ(keypad().KeyMap(1)[18].name, u"\\");
}

TEST_F(KeypadMapsTest, MapsCAndDLeaveEveryFunctionKeyUndefined) {
    for (const int32_t map : {2, 3}) {
        model.ApplyKeyMap(map);
        for (int32_t p = 0; p < kFunctionKeyCount; ++p) {
            EXPECT_EQ(keypad().FunctionKeySlot(p).source, kSourceUndefined);
            EXPECT_TRUE(surface.functionLabels[static_cast<std::size_t>(p)].empty());
        }
    }
    TypeLine(u"1");
    model.FunctionKey(4);
    EXPECT_EQ(area.title, u"Key isn't defined");
    EXPECT_EQ(box.GetText(), u"1");
}

TEST_F(KeypadMapsTest, NamesMissingFromTheirSourceMakeTheKeyUndefined) {
    CKeyMap& map = keypad().KeyMap(2);
    map[0] = {kSourceTrig, u"Sine"};
    map[1] = {kSourceTrig, u""};
    map[2] = {15, u"Sin"};
    map[3] = {kSourceMisc, u""}; // the empty entry of Misc
    map[4] = {kSourceMemoryUse, u"M(12)"};
    model.ApplyKeyMap(2);
    for (const int32_t p : {0, 1, 2}) {
        EXPECT_EQ(keypad().FunctionKeySlot(p).source, kSourceUndefined) << "key " << p;
    }
    EXPECT_EQ(keypad().FunctionKeySlot(3).source, kSourceMisc);
    EXPECT_EQ(keypad().FunctionKeySlot(4).source, kSourceMemoryUse);
    EXPECT_EQ(keypad().FunctionKeySlot(4).item, 11);
    EXPECT_EQ(surface.functionLabels[2], u"Sin");

    TypeLine(u"");
    model.FunctionKey(3);
    EXPECT_EQ(box.GetText(), u"");
    ASSERT_EQ(model.InfoPageCount(), 1u);
    EXPECT_EQ(model.InfoPage(0).front(), u"Undefined key");
    model.FunctionKey(4);
    EXPECT_EQ(box.GetText(), u"M(12)");
}

// Maps name Misc's entries and its unit constants, so a map made before the Plot entry came
// before the constants still finds the same ones; a key on Plot plots the line.
TEST_F(KeypadMapsTest, MiscKeysFindTheirEntriesByName) {
    const CFuncCategory& misc = model.Category(kSourceMisc);
    CKeyMap& map = keypad().KeyMap(2);
    const std::array<TextView, 6> names = {u"A", u"C2F", u"Ac2Ft", u"Km2Mi", u"YS2Dy", u"Plot"};
    for (std::size_t p = 0; p < names.size(); ++p) {
        map[p] = {kSourceMisc, Text(names[p])};
    }
    model.ApplyKeyMap(2);
    for (std::size_t p = 0; p < names.size(); ++p) {
        const KeySlot& slot = keypad().FunctionKeySlot(static_cast<int32_t>(p));
        ASSERT_EQ(slot.source, kSourceMisc) << Utf8(names[p]);
        EXPECT_EQ(misc.NameOf(slot.item), names[p]);
    }
    // The constants stand after every built-in entry, Plot the last of those.
    const auto builtins = static_cast<int32_t>(BuiltinTable(kSourceMisc).size());
    EXPECT_EQ(keypad().FunctionKeySlot(5).item, builtins - 1);
    EXPECT_EQ(keypad().FunctionKeySlot(2).item, builtins);
    EXPECT_EQ(keypad().FunctionKeySlot(4).item, builtins + 63);

    TypeLine(u"2*");
    model.FunctionKey(3);
    EXPECT_EQ(box.GetText(), u"2*Km2Mi");
    model.FunctionKey(5);
    EXPECT_EQ(dialogs.plots, std::vector<Text>{u"2*Km2Mi"});
}

TEST_F(KeypadMapsTest, FunctionKeysActOnTheirEntries) {
    TypeLine(u"");
    model.FunctionKey(1); // Sin
    EXPECT_EQ(box.GetText(), u"Sin( )");
    EXPECT_EQ(box.GetCaret(), 5);
    EXPECT_EQ(model.InfoPage(0), model.Category(kSourceTrig).HelpOf(0));
}

TEST_F(KeypadMapsTest, TheStartUpDisplayFollowsTheOptions) {
    EXPECT_EQ(surface.fixedLabels[1], u"KmA");
    EXPECT_EQ(surface.fixedLabels[2], u"num");
    EXPECT_EQ(surface.functionLabels[0], u"wTip");
    model.Options().activeKeyMap = 1;
    model.Options().displayFormat = 12;
    keypad().ShowInitialKeys();
    EXPECT_EQ(surface.fixedLabels[1], u"KmB");
    EXPECT_EQ(surface.fixedLabels[2], u"hex");
    EXPECT_EQ(surface.functionLabels[0], u"DAdd");
    EXPECT_EQ(keypad().LastFormatOf(3), 12);
}

TEST_F(KeypadMapsTest, TheKeyMapKeyAlternatesBetweenTheFilledMaps) {
    EXPECT_EQ(surface.fixedLabels[1], u"KmA");
    const TextView expected[] = {u"KmB", u"KmA", u"KmB"};
    for (const TextView label : expected) {
        model.FixedKey(kKeyMapKey);
        EXPECT_EQ(surface.fixedLabels[1], label);
        const int32_t map = label == u"KmA" ? 0 : 1;
        EXPECT_EQ(keypad().CurrentKeyMap(), map);
        EXPECT_EQ(model.Options().activeKeyMap, map);
        EXPECT_EQ(surface.functionLabels[0], keypad().KeyMap(map)[0].name);
    }
}

TEST_F(KeypadMapsTest, AMapWithOneNameJoinsTheCycle) {
    keypad().KeyMap(3)[19] = {kSourceTrig, u"Cos"};
    for (const TextView label : {u"KmB", u"KmD", u"KmA"}) {
        model.CycleKeyMap();
        EXPECT_EQ(surface.fixedLabels[1], label);
    }
}

TEST_F(KeypadMapsTest, WithoutAnyNamedMapTheKeyMapKeyChangesNothing) {
    for (CKeyMap* map : {&keypad().KeyMap(0), &keypad().KeyMap(1)}) {
        for (KeyMapEntry& entry : *map) {
            entry.name.clear();
        }
    }
    model.CycleKeyMap();
    EXPECT_EQ(keypad().CurrentKeyMap(), 0);
    EXPECT_EQ(surface.fixedLabels[1], u"KmA");
}

class KeypadDefineKeyTest : public KeypadTest {
protected:
    KeypadDefineKeyTest() {
        model.Options().defineKeyMode = 1;
        model.ApplyOptions();
    }

    void ExpectAwaitingFunction() {
        EXPECT_EQ(area.title, u"Pick a function to map");
        EXPECT_EQ(keypad().DefineKeySelection().source, kPickCancelled);
        ExpectEnabled({KeyGroup::Options, KeyGroup::RegistersAndLists, KeyGroup::FunctionKeys});
    }
    void ExpectAwaitingKey() {
        EXPECT_EQ(area.title, u"Pick a key for the function");
        ExpectEnabled({KeyGroup::Options, KeyGroup::FunctionKeys});
    }
    void ExpectEnabled(std::initializer_list<KeyGroup> groups) {
        for (int32_t g = 0; g < kKeyGroupCount; ++g) {
            const auto group = static_cast<KeyGroup>(g);
            const bool on = std::find(groups.begin(), groups.end(), group) != groups.end();
            EXPECT_EQ(surface.Enabled(group), on) << "group " << g;
            EXPECT_EQ(keypad().IsEnabled(group), on) << "group " << g;
        }
    }
};

TEST_F(KeypadDefineKeyTest, ApplyingTheOptionsAsksForAFunction) {
    ExpectAwaitingFunction();
}

TEST_F(KeypadDefineKeyTest, APickedFunctionGoesToTheNextFunctionKey) {
    Choose(kTrigKey, u"Sin");
    ExpectAwaitingKey();
    EXPECT_EQ(keypad().DefineKeySelection().source, kSourceTrig);
    EXPECT_TRUE(box.GetText().empty());
    EXPECT_EQ(model.InfoPageCount(), 0u);

    model.FunctionKey(7);
    EXPECT_EQ(surface.functionLabels[7], u"Sin");
    EXPECT_EQ(keypad().KeyMap(0)[7].code, kSourceTrig);
    EXPECT_EQ(keypad().KeyMap(0)[7].name, u"Sin");
    EXPECT_EQ(keypad().FunctionKeySlot(7).source, kSourceTrig);
    EXPECT_EQ(keypad().FunctionKeySlot(7).item, model.Category(kSourceTrig).FindByName(u"Sin"));
    ExpectAwaitingFunction();
}

TEST_F(KeypadDefineKeyTest, TappingAFunctionKeyCopiesItsFunctionToTheNext) {
    Choose(kTrigKey, u"Tan");
    model.FunctionKey(7);
    model.FunctionKey(7);
    ExpectAwaitingKey();
    EXPECT_EQ(keypad().DefineKeySelection().source, kSourceTrig);
    model.FunctionKey(8);
    EXPECT_EQ(surface.functionLabels[8], u"Tan");
    EXPECT_EQ(keypad().KeyMap(0)[8].code, kSourceTrig);
    EXPECT_EQ(keypad().KeyMap(0)[8].name, u"Tan");
    EXPECT_EQ(keypad().KeyMap(0)[7].name, u"Tan");
    ExpectAwaitingFunction();
}

TEST_F(KeypadDefineKeyTest, TheEmptyEntryClearsAKeysName) {
    Choose(kMiscKey, u"");
    model.FunctionKey(0);
    EXPECT_EQ(keypad().KeyMap(0)[0].code, kSourceMisc);
    EXPECT_TRUE(keypad().KeyMap(0)[0].name.empty());
    EXPECT_TRUE(surface.functionLabels[0].empty());
}

TEST_F(KeypadDefineKeyTest, RegisterPicksAndTheCurrentMapAreUsed) {
    model.CycleKeyMap(); // map B
    model.FixedKey(kMemKey);
    Pick(11);
    model.FunctionKey(0);
    EXPECT_EQ(keypad().KeyMap(1)[0].code, kSourceMemoryUse);
    EXPECT_EQ(keypad().KeyMap(1)[0].name, u"M(12)");
    EXPECT_EQ(keypad().KeyMap(0)[0].name, u"wTip");
}

TEST_F(KeypadDefineKeyTest, ACancelledPickKeepsThePrompt) {
    model.FixedKey(kAlgKey);
    model.OnPickCancelled();
    Pick(-1);
    ExpectAwaitingFunction();
    model.FixedKey(kAlgKey);
    Pick(-1);
    ExpectAwaitingFunction();
}

TEST_F(KeypadDefineKeyTest, OtherKeysAreIgnoredWhileAFunctionIsAwaited) {
    TypeLine(u"1");
    for (const int32_t key : {kEnterKey, kDataInKey, kClearKey, kSevenKey, kM1Key, kKeyMapKey}) {
        model.FixedKey(key);
    }
    EXPECT_EQ(box.GetText(), u"1");
    EXPECT_EQ(runner.enters + runner.dataIns, 0);
    EXPECT_EQ(keypad().CurrentKeyMap(), 0);
    Choose(kDataKey, u"DDel");
    model.FixedKey(kMiscKey); // the lists are closed now
    EXPECT_EQ(keypad().PendingPick(), kPickNone);
}

TEST_F(KeypadDefineKeyTest, LeavingTheModeEnablesEveryKey) {
    Choose(kTrigKey, u"Cos");
    model.Options().defineKeyMode = 0;
    model.ApplyOptions();
    ExpectEnabled({KeyGroup::Options, KeyGroup::MapAndFormat, KeyGroup::Editing,
                   KeyGroup::RegistersAndLists, KeyGroup::Operators, KeyGroup::Digits,
                   KeyGroup::ZeroAndEnter, KeyGroup::RegisterSymbols, KeyGroup::PointAndDataIn,
                   KeyGroup::FunctionKeys});
    EXPECT_EQ(keypad().DefineKeySelection().source, kPickCancelled);
    EXPECT_EQ(area.title, u"");
}

TEST_F(KeypadMapsTest, TheFormatKeyStepsThroughTheGroups) {
    struct Case {
        int32_t format; // before the first press
        int32_t group;  // after it
        int32_t next;   // the format then
        TextView label;
    };
    const Case cases[] = {
        {0, 1, 2, u"sci"},  {11, 1, 2, u"sci"},  {1, 2, 10, u"time"}, {4, 3, 5, u"hex"},
        {13, 0, 0, u"num"}, {2, 2, 10, u"time"}, {15, 1, 2, u"sci"},
    };
    for (const Case& c : cases) {
        model.Keypad().Initialise();
        model.Options().displayFormat = c.format;
        model.DeriveDisplayGroup();
        model.FixedKey(kFormatKey);
        EXPECT_EQ(keypad().CurrentDisplayGroup(), c.group) << "format " << c.format;
        EXPECT_EQ(model.Options().displayFormat, c.next) << "format " << c.format;
        EXPECT_EQ(surface.fixedLabels[2], c.label) << "format " << c.format;
    }
}

TEST_F(KeypadMapsTest, EachGroupRemembersItsLastFormat) {
    model.Options().displayFormat = 13;
    model.DeriveDisplayGroup();
    EXPECT_EQ(keypad().LastFormatOf(3), 13);
    for (const int32_t expected : {0, 2, 10, 13}) {
        model.CycleDisplayGroup();
        EXPECT_EQ(model.Options().displayFormat, expected);
    }
    model.Options().displayFormat = 99;
    model.DeriveDisplayGroup();
    EXPECT_EQ(keypad().CurrentDisplayGroup(), 3);
    EXPECT_EQ(keypad().LastFormatOf(3), 13);
}

TEST_F(KeypadMapsTest, AFreshAnswerIsShownAgainInTheNewFormat) {
    ShowFreshAnswer(u"12345*2", 24690);
    const Text before = box.GetText();
    model.FixedKey(kFormatKey); // scientific: format 2
    const Text expected = FormatValueText(24690, model.Options().Display()) + u"_";
    EXPECT_NE(expected, before);
    EXPECT_EQ(box.GetText(), expected);
    EXPECT_EQ(model.AnswerAt(0).shownText, expected);
    EXPECT_EQ(model.AnswerAt(0).text, u"12345*2");
    EXPECT_TRUE(box.IsFresh());
    model.FixedKey(kPlusKey);
    EXPECT_EQ(box.GetText(), u"Val+");
}

TEST_F(KeypadMapsTest, AnEditedLineKeepsItsText) {
    ShowFreshAnswer(u"1/3", 1.0 / 3.0);
    TypeLine(u"2*Val");
    model.FixedKey(kFormatKey);
    EXPECT_EQ(box.GetText(), u"2*Val");
    EXPECT_FALSE(box.IsFresh());
}

TEST_F(KeypadMapsTest, ApplyingTheOptionsBringsTheKeysInLine) {
    ShowFreshAnswer(u"255", 255);
    model.Options().activeKeyMap = 1;
    model.Options().displayFormat = 5;
    model.Options().showTimer = 1;
    model.Options().autoLoad = 0;
    model.Options().startFile = u"/tmp/state.qza";
    area.title = u"old";
    model.ApplyOptions();
    EXPECT_EQ(surface.fixedLabels[1], u"KmB");
    EXPECT_EQ(surface.fixedLabels[2], u"hex");
    EXPECT_EQ(keypad().CurrentDisplayGroup(), 3);
    EXPECT_EQ(surface.functionLabels[0], u"DAdd");
    EXPECT_EQ(box.GetText(), FormatValueText(255, model.Options().Display()) + u"_");
    EXPECT_TRUE(model.Clocks().Ticking());
    EXPECT_EQ(surface.settingsSaved, 1);
    EXPECT_EQ(surface.savedAutoLoad, 0);
    EXPECT_EQ(surface.savedStartFile, u"/tmp/state.qza");
    EXPECT_EQ(area.title, u"");
}

TEST_F(KeypadMapsTest, TheTimerStaysOffUnlessShown) {
    model.ApplyOptions();
    EXPECT_FALSE(model.Clocks().Ticking());
}

} // namespace
