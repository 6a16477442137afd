#include "console/key_names.h"
#include "console/option_fields.h"
#include "console/terminal_dialogs.h"
#include "console/terminal_timer.h"
#include "engine/calc_eng.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using Kind = KeyTarget::Kind;

// Map A's labels on the function keys, as the model sets them at start-up.
class KeyNamesTest : public ::testing::Test {
protected:
    KeyNamesTest() {
        for (int32_t position = 0; position < kFunctionKeyCount; ++position) {
            keypad.SetFunctionKeyLabel(position,
                                       DefaultKeyMap(0)[static_cast<std::size_t>(position)].name);
        }
    }

    std::optional<KeyTarget> Find(TextView name) const { return FindName(KeyNames(keypad), name); }

    CTerminalInfoArea area;
    CTerminalKeypad keypad{area, nullptr};
};

struct NameCase {
    const char16_t* name;
    std::optional<KeyTarget> key;
};

TEST_F(KeyNamesTest, FindsKeysByLabelNumberAndCount) {
    const std::vector<NameCase> cases = {
        {u"MIn", KeyTarget{Kind::FixedKey, 7}},    // the list key comes first
        {u"MIn#2", KeyTarget{Kind::FixedKey, 40}}, // the register block's store key
        {u"min", KeyTarget{Kind::FixedKey, 7}},    // any case
        {u"M+#2", KeyTarget{Kind::FixedKey, 43}},
        {u"CIn#2", KeyTarget{Kind::FixedKey, 41}},
        {u"ENTER", KeyTarget{Kind::FixedKey, 35}},
        {u"DataIn", KeyTarget{Kind::FixedKey, 49}},
        {u"KmC", KeyTarget{Kind::FixedKey, 1}}, // any label the key-map key can show
        {u"hex", KeyTarget{Kind::FixedKey, 2}}, // and the display-group key
        {u"F1", KeyTarget{Kind::FunctionKey, 0}},
        {u"f20", KeyTarget{Kind::FunctionKey, 19}},
        {u"Sin", KeyTarget{Kind::FunctionKey, 1}}, // by label
        {u"1/x", KeyTarget{Kind::FunctionKey, 19}},
        {u"e", KeyTarget{Kind::FunctionKey, 9}}, // an exact label before one of another case
        {u"E", KeyTarget{Kind::FixedKey, 45}},
        {u"Sin#2", std::nullopt},
        {u"MIn#3", std::nullopt},
        {u"MIn#0", std::nullopt},
        {u"F21", std::nullopt},
        {u"#2", std::nullopt},
        {u"", std::nullopt},
        {u"Bogus", std::nullopt},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(Find(c.name), c.key) << TextToUtf8(c.name);
    }
}

TEST_F(KeyNamesTest, FunctionKeyNumberComesBeforeALabelOfThatName) {
    keypad.SetFunctionKeyLabel(0, u"F3");
    EXPECT_EQ(Find(u"F3"), (KeyTarget{Kind::FunctionKey, 2}));
    EXPECT_EQ(Find(u"F3#2"), (KeyTarget{Kind::FunctionKey, 0}));
}

TEST_F(KeyNamesTest, UnlabelledFunctionKeysGoByNumberOnly) {
    keypad.SetFunctionKeyLabel(4, u"");
    EXPECT_EQ(Find(u"pi"), std::nullopt);
    EXPECT_EQ(Find(u"F5"), (KeyTarget{Kind::FunctionKey, 4}));
}

TEST_F(KeyNamesTest, EveryFixedKeyNameFindsItsKey) {
    keypad.SetFixedKeyLabel(1, u"KmB");
    keypad.SetFixedKeyLabel(2, u"time");
    const std::vector<Text> names = FixedKeyNames(keypad);
    ASSERT_EQ(names.size(), static_cast<std::size_t>(kFixedKeyCount));
    EXPECT_EQ(names[1], u"KmB");
    EXPECT_EQ(names[40], u"MIn#2");
    for (int32_t position = 0; position < kFixedKeyCount; ++position) {
        EXPECT_EQ(Find(names[static_cast<std::size_t>(position)]),
                  (KeyTarget{Kind::FixedKey, position}))
            << TextToUtf8(names[static_cast<std::size_t>(position)]);
    }
}

TEST(EntryNames, FindsEntriesByNameAndCategory) {
    CTerminalInfoArea area;
    CTerminalTimer timer(nullptr);
    CTerminalDialogs dialogs(nullptr, stderr);
    CCalcEng model;
    model.Initialise(area, timer, dialogs);
    const std::vector<KeyName> names = EntryNames(model);
    const auto entry = [&](int32_t category, TextView name) {
        return KeyTarget{Kind::Entry, category, model.Category(category).FindByName(name)};
    };
    const std::vector<NameCase> cases = {
        {u"LAmt", entry(kSourceMony, u"LAmt")},
        {u"lamt", entry(kSourceMony, u"LAmt")},
        {u"A", entry(kSourceProg, u"A")}, // Prog's before Misc's
        {u"A#2", entry(kSourceMisc, u"A")},
        {u"Misc:A", entry(kSourceMisc, u"A")},
        {u"misc:a", entry(kSourceMisc, u"A")},
        {u"e", entry(kSourceTrig, u"e")},
        {u"E", entry(kSourceSymbols, u"E")}, // the keypad symbols come first
        {u"Km2Mi", entry(kSourceMisc, u"Km2Mi")},
        {u"Trig:LAmt", std::nullopt},
        {u"Bogus", std::nullopt},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(FindName(names, c.name), c.key) << TextToUtf8(c.name);
    }
}

TEST(TerminalPickList, StaysDownUntilPickedOrReplaced) {
    CTerminalInfoArea area;
    const std::vector<Text> lines = {u"A1: ", u"A2: "};
    EXPECT_FALSE(area.IsPicking());
    area.ShowPickList(u"Select answer to use", lines);
    EXPECT_TRUE(area.IsPicking());
    EXPECT_EQ(area.SelectedLine(), -1);
    area.SetTitle(u"the title alone keeps it down");
    EXPECT_TRUE(area.IsPicking());
    area.ClosePick(1);
    EXPECT_FALSE(area.IsPicking());
    EXPECT_EQ(area.SelectedLine(), 1);
    EXPECT_EQ(area.Lines(), lines);

    area.ShowPickList(u"Select answer to use", lines);
    EXPECT_EQ(area.SelectedLine(), -1);
    area.SetLines({});
    EXPECT_FALSE(area.IsPicking());
}

struct OptionCase {
    const char* name;
    const char* value;
    bool taken;
    const char* shown; // the field's value after the setting
};

TEST(OptionFields, SetAndShowTheirValues) {
    const std::vector<OptionCase> cases = {
        {"definekey", "on", true, "on"},      {"definekey", "OFF", true, "off"},
        {"definekey", "maybe", false, "off"}, {"keymap", "b", true, "B"},
        {"keymap", "D", true, "D"},           {"keymap", "E", false, "A"},
        {"keymap", "", false, "A"},           {"warnings", "off", true, "off"},
        {"warnings", "1", false, "on"},
    };
    for (const OptionCase& c : cases) {
        const OptionField* field = FindOptionField(c.name);
        ASSERT_NE(field, nullptr) << c.name;
        COptionsSetting options;
        EXPECT_EQ(field->set(options, c.value), c.taken) << c.name << " " << c.value;
        EXPECT_EQ(field->show(options), c.shown) << c.name << " " << c.value;
    }
    EXPECT_EQ(FindOptionField("KeyMap"), FindOptionField("keymap"));
    EXPECT_EQ(FindOptionField("bogus"), nullptr);
    EXPECT_EQ(OptionFieldList(), "definekey on|off, keymap A to D, warnings on|off");
}

} // namespace
