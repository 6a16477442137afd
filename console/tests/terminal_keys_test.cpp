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
    const char* refusal; // empty when the value is taken
    const char* shown;   // the field's value after the setting
};

constexpr const char* kDecimalsRefused = "Please enter an integer between -9 and 16.";

// Each case on the default options.
TEST(OptionFields, SetAndShowTheirValues) {
    const std::vector<OptionCase> cases = {
        {"definekey", "on", "", "on"},
        {"definekey", "OFF", "", "off"},
        {"definekey", "maybe", "The option definekey takes on or off", "off"},
        {"keymap", "b", "", "B"},
        {"keymap", "D", "", "D"},
        {"keymap", "E", "The option keymap takes A to D", "A"},
        {"keymap", "", "The option keymap takes A to D", "A"},
        {"warnings", "off", "", "off"},
        {"warnings", "1", "The option warnings takes on or off", "on"},
        {"angle", "rad", "", "radian"},
        {"angle", "Radian", "", "radian"},
        {"angle", "degree", "", "degree"},
        {"angle", "grad", "The option angle takes degree or radian", "degree"},
        {"decimals", "16", "", "16"},
        {"decimals", "-9", "", "-9"},
        {"decimals", "17", kDecimalsRefused, "4"},
        {"decimals", "-10", kDecimalsRefused, "4"},
        {"decimals", "2.5", kDecimalsRefused, "4"},
        {"format", "Hex", "", "hex"},
        {"format", "11", "", "rdms"},
        {"format", "16", nullptr, "decimal"},
        {"tip", "20", "", "20"},
        {"tip", "999999999999", "", "999999999999"},
        {"tip", "-1", "Please enter a number between 0 and 999999999999.", "15"},
        {"tip", "5%", "Please enter a number between 0 and 999999999999.", "15"},
        {"tax", "100", "", "100"},
        {"tax", "100.5", "Please enter a number between 0 and 100.", "0"},
        {"fx", "4", "", "4"},
        {"fx", "1e11", "Please enter a number between 0 and 99999999999.", "2100"},
        {"fx", "nan", "Please enter a number between 0 and 99999999999.", "2100"},
        {"timer", "on", "", "on"},
        {"timer", "yes", "The option timer takes on or off", "off"},
        {"autoload", "off", "", "off"},
        {"startfile", "/home/a b/s.qza", "", "/home/a b/s.qza"},
    };
    for (const OptionCase& c : cases) {
        const OptionField* field = FindOptionField(c.name);
        ASSERT_NE(field, nullptr) << c.name;
        COptionsSetting options;
        const std::string refusal = field->set(options, c.value);
        if (c.refusal != nullptr) {
            EXPECT_EQ(refusal, c.refusal) << c.name << " " << c.value;
        } else {
            EXPECT_TRUE(refusal.starts_with("The option format takes 0 to 15 or one of: decimal"))
                << refusal;
        }
        EXPECT_EQ(field->show(options), c.shown) << c.name << " " << c.value;
    }
    EXPECT_EQ(FindOptionField("KeyMap"), FindOptionField("keymap"));
    EXPECT_EQ(FindOptionField("bogus"), nullptr);
}

// Tip and tax are typed as percentages and stored as fractions.
TEST(OptionFields, RatesAreStoredAsFractions) {
    COptionsSetting options;
    EXPECT_EQ(FindOptionField("tip")->set(options, "15"), "");
    EXPECT_DOUBLE_EQ(options.tipRate, 0.15);
    EXPECT_EQ(FindOptionField("tax")->set(options, "7.5"), "");
    EXPECT_DOUBLE_EQ(options.taxRate, 0.075);
}

// 1/fx inverts the rate as the dialog's button does: 4 gives 0.25, 0 gives 1.
TEST(OptionFields, InvertingTheExchangeRate) {
    const OptionField* invert = FindOptionField("1/FX");
    ASSERT_NE(invert, nullptr);
    EXPECT_EQ(invert->show, nullptr);
    COptionsSetting options;
    options.exchangeRate = 4;
    EXPECT_EQ(invert->set(options, ""), "");
    EXPECT_DOUBLE_EQ(options.exchangeRate, 0.25);
    options.exchangeRate = 0;
    EXPECT_EQ(invert->set(options, ""), "");
    EXPECT_DOUBLE_EQ(options.exchangeRate, 1.0);
    EXPECT_EQ(invert->set(options, "2"), "The option 1/fx takes no value: it inverts fx");
}

// :options lists every field that has a value, in the order of the help.
TEST(OptionFields, ListedWithTheirValues) {
    COptionsSetting options;
    options.startFile = u"s.qza";
    const std::vector<std::string> expected = {
        "angle degree", "decimals 4", "format decimal",  "tip 15",      "tax 0",    "fx 2100",
        "warnings on",  "timer off",  "startfile s.qza", "autoload on", "keymap A", "definekey off",
    };
    EXPECT_EQ(OptionLines(options), expected);
    EXPECT_EQ(OptionFieldList(),
              "angle degree|radian, decimals -9 to 16, format 0 to 15 or a name, tip a "
              "percentage, tax a percentage, fx foreign currency per domestic, 1/fx, warnings "
              "on|off, timer on|off, startfile FILE, autoload on|off, keymap A to D, definekey "
              "on|off");
}

} // namespace
