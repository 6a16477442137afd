// The function catalogue: the built-in tables, the categories as key sources, named constants,
// and choosing an entry that inserts into the command box.

#include "engine/calc_eng.h"
#include "engine/catalogue.h"
#include "engine/cmd_edit.h"
#include "engine/entry_insert.h"
#include "engine/tests/fakes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::string Utf8(TextView text) {
    return TextToUtf8(text);
}

class CatalogueTest : public ::testing::Test {
protected:
    CatalogueTest() { model.Initialise(area, timer, dialogs); }

    CFuncCategory& Category(int32_t code) { return model.Category(code); }

    FakeInfoArea area;
    FakeTimer timer;
    FakeDialogs dialogs;
    CCalcEng model;
};

TEST_F(CatalogueTest, EveryCategoryHoldsItsBuiltInEntries) {
    constexpr std::array<std::size_t, kCategoryCount> kCounts = {22, 53, 20, 28, 14, 22, 15, 12};
    for (int32_t code = 0; code < kCategoryCount; ++code) {
        const std::size_t count = kCounts[static_cast<std::size_t>(code)];
        EXPECT_EQ(BuiltinTable(code).size(), count) << "category " << code;
        EXPECT_TRUE(Category(code).Procedures().IsEmpty()) << "category " << code;
        const std::size_t constants = code == kSourceMisc ? 64 : 0;
        EXPECT_EQ(Category(code).Constants().Count(), constants) << "category " << code;
        EXPECT_EQ(static_cast<std::size_t>(Category(code).ItemCount()), count + constants)
            << "category " << code;
    }
}

// Every call template puts the caret just after the blank that follows its opening parenthesis,
// where the first argument goes: "Name( , , )" with n places has the offset -(2n - 1). The two
// templates without blanks put it between their quotes and between the h and the last
// ampersand.
TEST_F(CatalogueTest, TemplatesPlaceTheCaretOnTheFirstArgument) {
    int templates = 0;
    for (int32_t code = 0; code < kCategoryCount; ++code) {
        for (const CFuncDef& entry : BuiltinTable(code)) {
            if (entry.action >= 0) {
                continue;
            }
            ++templates;
            const TextView text = entry.insertText;
            const std::size_t back = static_cast<std::size_t>(-entry.action);
            ASSERT_LE(back, text.size()) << Utf8(entry.name);
            const std::size_t caret = text.size() - back;
            const std::size_t open = text.find(u'(');
            if (entry.name == u"&h&") {
                EXPECT_EQ(text.substr(0, caret), u"&h");
                continue;
            }
            ASSERT_NE(open, TextView::npos) << Utf8(entry.name);
            EXPECT_EQ(text.substr(0, open), entry.name);
            EXPECT_EQ(caret, open + 2) << Utf8(entry.name);
            if (entry.name == u"Txt") {
                EXPECT_EQ(text.substr(open), u"(\"\")");
                continue;
            }
            const std::size_t places = 1 + std::ranges::count(text, u',');
            Text blanks = u"(";
            for (std::size_t i = 1; i < places; ++i) {
                blanks += u" ,";
            }
            blanks += u" )";
            EXPECT_EQ(text.substr(open), blanks) << Utf8(entry.name);
            EXPECT_EQ(back, 2 * places - 1) << Utf8(entry.name);
        }
    }
    EXPECT_EQ(templates, 69);
}

TEST_F(CatalogueTest, BuiltInEntriesUseTheKnownActions) {
    for (int32_t code = 0; code < kCategoryCount; ++code) {
        for (const CFuncDef& entry : BuiltinTable(code)) {
            EXPECT_TRUE(entry.action <= kActVal || entry.action == kActPlot) << Utf8(entry.name);
            if (entry.action == kActWrapAnswer) {
                // Wrapped around an answer, the text is a function name.
                EXPECT_EQ(entry.insertText, entry.name);
            }
        }
    }
}

TEST_F(CatalogueTest, EveryEntryHasOneToTenHelpLines) {
    for (int32_t code = 0; code < kCategoryCount; ++code) {
        const CFuncCategory& category = Category(code);
        for (int32_t i = 0; i < category.ItemCount(); ++i) {
            const std::vector<Text> help = category.HelpOf(i);
            EXPECT_GE(help.size(), 1u) << Utf8(category.LabelOf(i));
            EXPECT_LE(help.size(), kMaxHelpLines) << Utf8(category.LabelOf(i));
            EXPECT_TRUE(std::ranges::none_of(help, [](const Text& line) { return line.empty(); }))
                << Utf8(category.LabelOf(i));
        }
    }
}

TEST_F(CatalogueTest, HelpLinesArePreservedInOrder) {
    const int32_t lamt = Category(kSourceMony).FindByName(u"LAmt");
    EXPECT_EQ(Category(kSourceMony).HelpOf(lamt),
              (std::vector<Text>{
                  u"LAmt(mpay, yi, yrs) = amt", u"mpay: mo pay, yi: yr rate, yrs: yrs",
                  u"Loan amount for mpay monthly", u"payments for yrs years",
                  u"Amounts are all + for normal loans", u"yi is per year. If 8.5%, use 8.5"}));
    const int32_t ddel = Category(kSourceData).FindByName(u"DDel");
    EXPECT_EQ(
        Category(kSourceData).HelpOf(ddel),
        (std::vector<Text>{u"Deletes all data elements", u"Irreversibly deletes entire data set"}));
    // Val shares its lines between the keypad symbols and Misc.
    EXPECT_EQ(Category(kSourceSymbols).HelpOf(21), Category(kSourceMisc).HelpOf(1));
    EXPECT_EQ(Category(kSourceMisc).HelpOf(1).size(), 6u);
}

TEST_F(CatalogueTest, FindByNameMatchesExactlyWithCase) {
    struct Case {
        int32_t category;
        TextView name;
        int32_t index;
    };
    for (const Case c : {
             Case{kSourceTrig, u"Sin", 0},
             Case{kSourceTrig, u"sin", -1},
             Case{kSourceTrig, u"SIN", -1},
             Case{kSourceTrig, u"e", 19},
             Case{kSourceProg, u"And", 2},
             Case{kSourceProg, u"and", -1},
             Case{kSourceProg, u" And ", -1}, // the insert text is not the name
             Case{kSourceProg, u"\\", 8},
             Case{kSourceProg, u"E", 20},
             Case{kSourceSymbols, u"E", 15},
             Case{kSourceSymbols, u"SP", 20},
             Case{kSourceSymbols, u" ", -1},
             Case{kSourceData, u"DSto", 3},
             Case{kSourceData, u"DSet", -1},
             Case{kSourceMisc, u"Val", 1},
             Case{kSourceMisc, u"Plot", 11},       // the last built-in entry
             Case{kSourceMisc, u"Kg2Lb", 12 + 38}, // constants follow the built-in entries
             Case{kSourceMisc, u"Km2Mi", 12 + 40},
             Case{kSourceMisc, u"km2mi", -1},
             // An empty name finds Misc's empty key definition and nothing elsewhere.
             Case{kSourceMisc, u"", 4},
             Case{kSourceTrig, u"", -1},
             Case{kSourceSymbols, u"", -1},
         }) {
        EXPECT_EQ(Category(c.category).FindByName(c.name), c.index)
            << "category " << c.category << ", name " << Utf8(c.name);
    }
}

TEST_F(CatalogueTest, ProceduresComeFirstAndConstantsLast) {
    CFuncCategory& alg = Category(kSourceAlg);
    CFuncDef procedure;
    procedure.label = u"Abs: my own";
    procedure.name = u"Abs";
    procedure.insertText = u"Abs( )";
    procedure.helpLines = {u"mine"};
    procedure.action = -1;
    alg.AddProcedure(procedure);
    alg.AddConstant(u"g", u"gravity in m/s2", 9.80665);

    ASSERT_EQ(alg.ItemCount(), 1 + 14 + 1);
    EXPECT_EQ(alg.FindByName(u"Abs"), 0); // the procedure stands in for the built-in entry
    EXPECT_EQ(alg.FindByName(u"Fact"), 2);
    EXPECT_EQ(alg.FindByName(u"g"), 15);
    EXPECT_EQ(alg.InsertTextOf(0), u"Abs( )");
    EXPECT_EQ(alg.ActionOf(0), -1);
    EXPECT_EQ(alg.NameOf(1), u"Abs");
    EXPECT_EQ(alg.ActionOf(1), kActWrapAnswer);

    std::vector<Text> labels{u"stale"};
    alg.FillLabels(labels);
    ASSERT_EQ(labels.size(), 16u);
    EXPECT_EQ(labels.front(), u"Abs: my own");
    EXPECT_EQ(labels[1], u"Abs:  Absolute value");
    EXPECT_EQ(labels[14], u"1/x:  Inverse operator");
    EXPECT_EQ(labels.back(), u"g: gravity in m/s2");
}

TEST_F(CatalogueTest, ItemsOutsideTheRangeAreEmpty) {
    const CFuncCategory& misc = Category(kSourceMisc);
    for (const int32_t item : {-1, misc.ItemCount(), 100000}) {
        EXPECT_EQ(misc.ActionOf(item), kActNoItem) << item;
        EXPECT_TRUE(misc.LabelOf(item).empty()) << item;
        EXPECT_TRUE(misc.NameOf(item).empty()) << item;
        EXPECT_TRUE(misc.InsertTextOf(item).empty()) << item;
        EXPECT_TRUE(misc.HelpOf(item).empty()) << item;
    }
}

TEST_F(CatalogueTest, AppendedEntriesAreTakenOver) {
    CFuncCategory& time = Category(kSourceTime);
    CFuncDefArray entries;
    CFuncDef entry;
    entry.name = u"Lap";
    entries.Add(entry);
    entry.name = u"Split";
    entries.Add(entry);
    time.AppendProcedures(std::move(entries));
    EXPECT_EQ(time.Procedures().Count(), 2u);
    EXPECT_EQ(time.FindByName(u"Split"), 1);
    EXPECT_EQ(time.FindByName(u"Now"), 2);

    CFuncDefArray constants;
    entry.name = u"Week";
    entry.value = 7.0;
    constants.Add(entry);
    time.AppendConstants(std::move(constants));
    EXPECT_EQ(time.FindByName(u"Week"), 2 + 15);

    // Filling the catalogue again starts from the built-in entries alone.
    model.Initialise(area, timer, dialogs);
    EXPECT_TRUE(time.Procedures().IsEmpty());
    EXPECT_TRUE(time.Constants().IsEmpty());
    EXPECT_EQ(time.ItemCount(), 15);
    EXPECT_EQ(Category(kSourceMisc).Constants().Count(), 64u);
}

TEST_F(CatalogueTest, ConstantsInsertTheirNameAndShowTheirValue) {
    const CFuncDefArray& units = Category(kSourceMisc).Constants();
    const CFuncDef& acre = units[0];
    EXPECT_EQ(acre.label, u"Ac2Ft: sqFt per acre");
    EXPECT_EQ(acre.name, u"Ac2Ft");
    EXPECT_EQ(acre.insertText, u"Ac2Ft");
    EXPECT_EQ(acre.action, kActInsert);
    EXPECT_EQ(acre.value, 43560.0);
    EXPECT_EQ(acre.helpLines, (std::vector<Text>{u"43560", u"Ac2Ft: sqFt per acre"}));
    // The value line has the device's three-digit exponent.
    EXPECT_EQ(units[3].helpLines.front(), u"3.937e-009");
    EXPECT_EQ(units[63].label, u"YS2Dy: days per solar year");
}

TEST_F(CatalogueTest, ConstantsScriptDeclaresEveryConstant) {
    const Text script = Category(kSourceMisc).ConstantsScript();
    EXPECT_EQ(std::ranges::count(script, u'\n'), 64);
    // Eighteen decimals show the binary value exactly enough to read back the same double.
    EXPECT_TRUE(script.starts_with(u"Const Ac2Ft = 4.356000000000000000e+004\r\n"
                                   u"Const Ac2M = 4.046873000000000047e+003\r\n"));
    EXPECT_TRUE(script.ends_with(u"Const YS2Dy = 3.652422000000000253e+002\r\n"));
    EXPECT_TRUE(Category(kSourceTrig).ConstantsScript().empty());

    Category(kSourceTrig).AddConstant(u"half", u"one half", 0.5);
    EXPECT_EQ(Category(kSourceTrig).ConstantsScript(),
              u"Const half = 5.000000000000000000e-001\r\n");
}

// The unit constants against conversion factors derived from their definitions; the tolerance
// is the precision the table states them with.
TEST_F(CatalogueTest, UnitConstantsAgreeWithTheirDefinitions) {
    constexpr double kInch = 0.0254; // m
    constexpr double kSurveyInchesPerMetre = 39.37;
    constexpr double kPound = 0.45359237; // kg
    constexpr double kMileInFeet = 8 * 660;
    constexpr double kMile = kMileInFeet * 12 * kInch; // m
    constexpr double kGallon = 231;                    // cubic inches, US liquid
    struct Case {
        TextView name;
        double expected;
        double relative;
    };
    constexpr Case kCases[] = {
        // The table's inch is the US survey inch, 2 ppm longer than the inch of 2.54 cm.
        {u"In2Cm", kInch * 100, 2e-6},
        {u"M2In", kSurveyInchesPerMetre, 0},
        {u"Cm2In", kSurveyInchesPerMetre / 100, 0},
        {u"M2Ft", kSurveyInchesPerMetre / 12, 2e-7},
        {u"Kg2Lb", 1 / kPound, 2e-7},
        {u"Tn2Kg", 2000 * kPound, 1e-6},
        {u"St2Lb", 14, 0},
        {u"Mi2Ft", kMileInFeet, 0},
        {u"Km2Mi", 1000 / kMile, 1e-5},
        {u"Ac2Ft", 66.0 * 660.0, 0}, // a chain by a furlong
        {u"Rd2Ft", 66.0 / 4, 0},
        {u"Qt2In", kGallon / 4, 1e-4},
        {u"Ft2Ga", 1728 / kGallon, 1e-4},
        {u"C2M", 299792458, 2e-6},
        {u"Yr2Dy", 365 + 97.0 / 400, 0}, // the Gregorian leap-year cycle
    };
    const CFuncCategory& misc = Category(kSourceMisc);
    const auto builtins = static_cast<int32_t>(BuiltinTable(kSourceMisc).size());
    for (const Case& c : kCases) {
        const int32_t item = misc.FindByName(c.name) - builtins;
        ASSERT_GE(item, 0) << Utf8(c.name);
        const double value = misc.Constants()[static_cast<std::size_t>(item)].value;
        EXPECT_NEAR(value, c.expected, c.expected * c.relative) << Utf8(c.name);
    }
}

// Choosing an entry, from the box as the case leaves it.
struct Choice {
    const char* what;
    int32_t category;
    TextView name;
    Text text; // the box before
    int32_t caret;
    bool fresh;
    Text result; // the box after
    int32_t resultCaret;
};

class EntryInsertTest : public CatalogueTest, public ::testing::WithParamInterface<Choice> {
protected:
    // As after the answer 5: the current record's Val is its token.
    EntryInsertTest() { model.AnswerAt(0).valText = u"5_"; }

    CCmdEdit box{model};
};

TEST_P(EntryInsertTest, InsertsWithTheCaretWhereTheEntrySays) {
    const Choice& c = GetParam();
    box.SetTextAndCaret(c.text, c.caret);
    box.SetFresh(c.fresh);
    const CFuncCategory& category = Category(c.category);
    const int32_t item = category.FindByName(c.name);
    ASSERT_GE(item, 0);

    EXPECT_TRUE(InsertCatalogueEntry(model, box, c.category, item));
    EXPECT_EQ(box.GetText(), c.result);
    EXPECT_EQ(box.GetCaret(), c.resultCaret);
    EXPECT_FALSE(box.IsFresh());
    if (c.category == kSourceSymbols) {
        EXPECT_EQ(model.InfoPageCount(), 0u);
    } else {
        ASSERT_EQ(model.InfoPageCount(), 1u);
        EXPECT_EQ(model.InfoPage(0), category.HelpOf(item));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, EntryInsertTest,
    ::testing::Values(
        Choice{"template", kSourceMony, u"LAmt", u"", 0, false, u"LAmt( , , )", 6},
        Choice{"template of five", kSourceMony, u"ZDur3", u"", 0, false, u"ZDur3( , , , , )", 7},
        Choice{"template of eight", kSourceProg, u"Bin", u"", 0, false, u"Bin( , , , , , , , )", 5},
        Choice{"template after an answer", kSourceMony, u"LPay", u"5_", 2, true, u"LPay( , , )", 6},
        Choice{"template mid-line", kSourceAlg, u"Pow", u"1+", 2, false, u"1+Pow( , )", 7},
        Choice{"quotes", kSourceProg, u"Txt", u"", 0, false, u"Txt(\"\")", 5},
        Choice{"hex", kSourceProg, u"&h&", u"", 0, false, u"&h&", 2},
        Choice{"wraps a fresh answer", kSourceTrig, u"Sin", u"5_", 2, true, u"Sin(Val)", 7},
        Choice{"empty fresh box", kSourceTrig, u"Sin", u"", 0, true, u"Sin()", 4},
        Choice{"function mid-line", kSourceTrig, u"Sin", u"1+ 2", 2, false, u"1+Sin( ) 2", 7},
        Choice{"operator text", kSourceAlg, u"xSq", u"3", 1, false, u"3^2", 3},
        Choice{"operator after an answer", kSourceAlg, u"xSq", u"5_", 2, true, u"Val^2", 5},
        Choice{"blanks kept", kSourceProg, u"And", u"6", 1, false, u"6 And ", 6},
        Choice{"keypad digit", kSourceSymbols, u"7", u"1", 1, false, u"17", 2},
        Choice{"keypad blank", kSourceSymbols, u"SP", u"1", 1, false, u"1 ", 2},
        Choice{"keypad operator", kSourceSymbols, u"+", u"5_", 2, true, u"Val+", 4},
        Choice{"Misc Val inserts plainly", kSourceMisc, u"Val", u"2*", 2, false, u"2*Val", 5},
        Choice{"unit constant", kSourceMisc, u"Kg2Lb", u"3*", 2, false, u"3*Kg2Lb", 7},
        Choice{"empty key definition", kSourceMisc, u"", u"12", 1, false, u"12", 1}),
    [](const ::testing::TestParamInfo<Choice>& choice) {
        std::string name = choice.param.what;
        std::ranges::replace_if(
            name, [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) == 0; }, '_');
        return name;
    });

TEST_F(CatalogueTest, ValShowsTheCurrentValAndInsertsVal) {
    model.AnswerAt(0).valText = u"5_";
    CCmdEdit box(model);
    box.SetTextAndCaret(u"2*", 2);
    box.SetFresh(false);
    ASSERT_EQ(Category(kSourceSymbols).ActionOf(21), kActVal);

    EXPECT_TRUE(InsertCatalogueEntry(model, box, kSourceSymbols, 21));
    EXPECT_EQ(box.GetText(), u"2*Val");
    EXPECT_EQ(box.GetCaret(), 5);
    ASSERT_EQ(model.InfoPageCount(), 1u);
    EXPECT_EQ(model.InfoPage(0), std::vector<Text>{u"Val: 5_"});
    EXPECT_EQ(area.title, u"Val: 5_");
}

TEST_F(CatalogueTest, CommandEntriesAreLeftToTheCaller) {
    CCmdEdit box(model);
    box.SetTextAndCaret(u"4,5,6", 5);
    box.SetFresh(false);
    struct Case {
        int32_t category;
        TextView name;
        int32_t action;
    };
    for (const Case c : {
             Case{kSourceData, u"DView", kActDataView},
             Case{kSourceData, u"DDel", kActDataDelete},
             Case{kSourceData, u"DSto", kActDataReload},
             Case{kSourceData, u"SortA", kActSortAscending},
             Case{kSourceMony, u"D2Bal", kActReturnsToBalances},
             Case{kSourceTime, u"Date", kActDateEntry},
             Case{kSourceMisc, u"NMem", kActNameMemory},
             Case{kSourceMisc, u"Plot", kActPlot},
         }) {
        const int32_t item = Category(c.category).FindByName(c.name);
        EXPECT_EQ(Category(c.category).ActionOf(item), c.action) << Utf8(c.name);
        EXPECT_FALSE(InsertCatalogueEntry(model, box, c.category, item)) << Utf8(c.name);
    }
    EXPECT_EQ(box.GetText(), u"4,5,6");
    EXPECT_EQ(box.UndoDepth(), 0u);
    EXPECT_EQ(model.InfoPageCount(), 0u);
}

} // namespace
