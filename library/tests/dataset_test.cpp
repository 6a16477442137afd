// The data set as scripts fill and read it: items by index, its limits, appending arrays, the
// DSet round trip and the texts the keypad shows.

#include "display/value_text.h"
#include "library/data_texts.h"
#include "library/tests/data_set_fixture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using DataItemsTest = DataSetTest;

TEST_F(DataItemsTest, ReadingOutsideTheItemsFails) {
    struct Case {
        std::vector<double> values;
        double which;
        Text message;
    };
    const Case cases[] = {
        {{}, 1.0, u"Data(1) outside data range: 0"},
        {{4.0, 5.0}, 3.0, u"Data(3) outside data range: 2"},
        {{4.0, 5.0}, 2.6, u"Data(3) outside data range: 2"}, // rounds to 3
        {{4.0, 5.0}, 0.0, u"Data(0) outside data range: 2"},
        {{4.0, 5.0}, -1.0, u"Data(-1) outside data range: 2"},
    };
    for (const Case& c : cases) {
        Fill(c.values);
        ResetErrors();
        EXPECT_EQ(script.GetData(c.which), ERROR_VALUE) << "Data(" << c.which << ")";
        EXPECT_EQ(Messages(), Lines{c.message});
    }
}

TEST_F(DataItemsTest, ReadingRoundsTheIndex) {
    Fill({4.0, 5.0, 6.0});
    EXPECT_EQ(script.GetData(1.0), 4.0);
    EXPECT_EQ(script.GetData(0.5), 4.0);
    EXPECT_EQ(script.GetData(2.49), 5.0);
    EXPECT_EQ(script.GetData(3.0), 6.0);
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(DataItemsTest, StoringBeyondTheEndFillsWithZeros) {
    script.PutData(5.0, 2.0);
    EXPECT_EQ(DataValues(), (std::vector<double>{0.0, 0.0, 0.0, 0.0, 2.0}));
    script.PutData(2.0, 7.0); // inside: replaces
    script.PutData(6.4, 8.0); // rounds to 6: one more
    EXPECT_EQ(DataValues(), (std::vector<double>{0.0, 7.0, 0.0, 0.0, 2.0, 8.0}));
    EXPECT_EQ(script.DCnt(), 6.0);
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(DataItemsTest, StoringAtTheLastIndexCreatesTheItemsInFront) {
    script.PutData(1000.0, 1.0);
    EXPECT_EQ(script.DCnt(), 1000.0);
    EXPECT_EQ(script.GetData(999.0), 0.0);
    EXPECT_EQ(script.GetData(1000.0), 1.0);
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(DataItemsTest, StoringOutsideTheLimitsFailsAndChangesNothing) {
    struct Case {
        double which;
        Text message;
    };
    const Case cases[] = {
        {1001.0, u"ERROR: Data(1001) max 1000"},
        {1000.5, u"ERROR: Data(1001) max 1000"}, // rounds to 1001
        {0.0, u"ERROR: Data(0) max 1000"},
        {0.4, u"ERROR: Data(0) max 1000"},
        {-5.0, u"ERROR: Data(-5) max 1000"},
    };
    for (const Case& c : cases) {
        Fill({1.0, 2.0});
        ResetErrors();
        script.PutData(c.which, 9.0);
        EXPECT_EQ(Messages(), Lines{c.message}) << "Data(" << c.which << ")";
        EXPECT_EQ(DataValues(), (std::vector<double>{1.0, 2.0}));
    }
}

TEST_F(DataItemsTest, CountAndDelete) {
    EXPECT_EQ(script.DCnt(), 0.0);
    Fill({1.0, 2.0, 3.0});
    EXPECT_EQ(script.DCnt(), 3.0);
    script.DDel();
    EXPECT_EQ(script.DCnt(), 0.0);
    script.DDel();
    EXPECT_EQ(script.DCnt(), 0.0);
}

TEST_F(DataItemsTest, TheModelsSetGrowsInStepsOfAHundred) {
    const CDataArray& data = model.DataSet();
    EXPECT_EQ(data.GrowBy(), 100);
    script.PutData(1.0, 1.0);
    EXPECT_EQ(data.Capacity(), 100);
    script.PutData(101.0, 1.0);
    EXPECT_EQ(data.Capacity(), 200);
}

using AppendTest = DataSetTest;

TEST_F(AppendTest, AppendsTheElementsInOrder) {
    Fill({1.0});
    script.DApp(ArrayOfNumbers({2.0, -3.5, 4.0}).Get());
    EXPECT_EQ(DataValues(), (std::vector<double>{1.0, 2.0, -3.5, 4.0}));
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(AppendTest, ElementsConvertByTheAutomationRules) {
    const std::vector<CVariant> elements{CVariant(int32_t{7}), CVariant(u" 2.5 "), CVariant(true),
                                         CVariant(), CVariant(u"&H10")};
    script.DApp(ArrayOf(elements).Get());
    EXPECT_EQ(DataValues(), (std::vector<double>{7.0, 2.5, -1.0, 0.0, 16.0}));
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(AppendTest, AnyLowerBoundCountsFromTheFirstElement) {
    script.DApp(ArrayOfNumbers({5.0, 6.0}, -3).Get());
    EXPECT_EQ(DataValues(), (std::vector<double>{5.0, 6.0}));
}

TEST_F(AppendTest, EmptyAppendsNothing) {
    Fill({1.0});
    script.DApp(VARIANT{});
    script.DApp(ArrayOf({}).Get());
    EXPECT_EQ(DataValues(), std::vector<double>{1.0});
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(AppendTest, ReferencesAreFollowed) {
    CVariant array = ArrayOfNumbers({1.0, 2.0});
    VARIANT toArray{};
    toArray.vt = static_cast<VARTYPE>(VT_BYREF | VT_ARRAY | VT_VARIANT);
    toArray.pparray = &array.Ptr()->parray;
    script.DApp(toArray);

    VARIANT toVariant{};
    toVariant.vt = static_cast<VARTYPE>(VT_BYREF | VT_VARIANT);
    toVariant.pvarVal = array.Ptr();
    script.DApp(toVariant);

    EXPECT_EQ(DataValues(), (std::vector<double>{1.0, 2.0, 1.0, 2.0}));
    EXPECT_FALSE(model.EvalError().HasError());
}

// A many-dimensional array is read along its first dimension, the others at their lower bound.
TEST_F(AppendTest, AManyDimensionalArrayGivesItsFirstColumn) {
    const SAFEARRAYBOUND bounds[] = {{3, 1}, {2, 0}}; // subscripts (1..3, 0..1)
    SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 2, bounds);
    for (int32_t i = 1; i <= 3; ++i) {
        for (int32_t j = 0; j <= 1; ++j) {
            const int32_t indices[] = {i, j};
            const CVariant element(10.0 * i + j);
            SafeArrayPutElement(array, indices, &element.Get());
        }
    }
    VARIANT v{};
    v.vt = static_cast<VARTYPE>(VT_ARRAY | VT_VARIANT);
    v.parray = array;
    const CVariant owner = CVariant::Attach(v);
    script.DApp(owner.Get());
    EXPECT_EQ(DataValues(), (std::vector<double>{10.0, 20.0, 30.0}));
}

TEST_F(AppendTest, FailuresRecordTheirLinesAndLeaveTheSetAsItWas) {
    CVariant doubles;
    doubles.Ptr()->vt = static_cast<VARTYPE>(VT_ARRAY | VT_R8);
    doubles.Ptr()->parray = SafeArrayCreateVector(VT_R8, 0, 2);
    VARIANT noArray{};
    noArray.vt = static_cast<VARTYPE>(VT_ARRAY | VT_VARIANT);
    const double inf = std::numeric_limits<double>::infinity();

    struct Case {
        const char* what;
        CVariant input;
        Lines lines;
    };
    const Case cases[] = {
        {"a number", CVariant(5.0), {u"DApp Failed", u"input isn't an array"}},
        {"a text", CVariant(u"1,2"), {u"DApp Failed", u"input isn't an array"}},
        {"an array of doubles", doubles, {u"DApp Failed", u"array not variants"}},
        {"a missing array", CVariant::Attach(noArray), {u"DApp Failed", u"getting lower bound"}},
        {"1001 elements",
         ArrayOfNumbers(std::vector<double>(1001, 1.0)),
         {u"DApp Failed", u"too many values to append"}},
        {"a nested array",
         ArrayOf({CVariant(1.0), ArrayOfNumbers({2.0, 3.0})}, 1),
         {u"DApp Failed", u"item 2 is not a number"}},
        {"a word",
         ArrayOf({CVariant(1.0), CVariant(u"abc")}),
         {u"DApp Failed", u"item 2 is not a number"}},
        {"the error marker",
         ArrayOfNumbers({1.0, ERROR_VALUE, 2.0}),
         {u"ERROR evaluating element:(", u" 2)"}},
        {"not a number",
         ArrayOfNumbers({std::nan(""), 2.0}, 4),
         {u"ERROR evaluating element:(", u" 1)"}},
        {"minus infinity",
         ArrayOfNumbers({1.0, 2.0, -inf}),
         {u"ERROR evaluating element:(", u" 3)"}},
    };
    for (const Case& c : cases) {
        Fill({8.0, 9.0});
        ResetErrors();
        script.DApp(c.input.Get());
        EXPECT_EQ(Messages(), c.lines) << c.what;
        EXPECT_EQ(DataValues(), (std::vector<double>{8.0, 9.0})) << c.what;
    }
}

TEST_F(AppendTest, TheSetStaysBelowAThousandValues) {
    struct Case {
        int before;
        std::size_t appended;
        bool accepted;
    };
    const Case cases[] = {
        {990, 10, false}, {990, 9, true}, {0, 1000, false}, {0, 999, true}, {999, 0, true},
    };
    for (const Case& c : cases) {
        Fill(std::vector<double>(static_cast<std::size_t>(c.before), 1.0));
        ResetErrors();
        script.DApp(ArrayOfNumbers(std::vector<double>(c.appended, 2.0)).Get());
        const auto expected = c.accepted ? c.before + static_cast<int>(c.appended) : c.before;
        EXPECT_EQ(script.DCnt(), expected) << c.before << " + " << c.appended;
        const Lines refused{u"DApp Failed", u"too many values to append"};
        EXPECT_EQ(Messages(), c.accepted ? Lines{} : refused);
    }
}

TEST_F(AppendTest, NothingFitsOnceTheLastIndexIsStored) {
    script.PutData(1000.0, 1.0);
    script.DApp(ArrayOfNumbers({1.0}).Get());
    EXPECT_EQ(Messages(), (Lines{u"DApp Failed", u"too many values to append"}));
    EXPECT_EQ(script.DCnt(), 1000.0);
}

TEST_F(AppendTest, TheDataInputReceiverKeepsTheListBackUntilItIsCommitted) {
    Fill({1.0});
    script.PutV7HNSXESGH0BV9T2QUAXPJ(ArrayOfNumbers({2.0, 3.0}).Get());
    script.PutV7HNSXESGH0BV9T2QUAXPJ(ArrayOfNumbers({4.0}).Get());
    EXPECT_EQ(DataValues(), (std::vector<double>{1.0})) << "nothing changes while the list is read";
    EXPECT_TRUE(environment.CommitDataInput(false));
    EXPECT_EQ(DataValues(), (std::vector<double>{1.0, 2.0, 3.0, 4.0}));
    script.PutV7HNSXESGH0BV9T2QUAXPJ(ArrayOfNumbers({5.0}).Get());
    EXPECT_TRUE(environment.CommitDataInput(true));
    EXPECT_EQ(DataValues(), (std::vector<double>{5.0})) << "a new list replaces the set";
    EXPECT_TRUE(environment.CommitDataInput(false));
    EXPECT_EQ(DataValues(), (std::vector<double>{5.0})) << "a commit takes the list once";
}

TEST_F(AppendTest, TheDataInputReceiverNumbersItemsAcrossItsCalls) {
    script.PutV7HNSXESGH0BV9T2QUAXPJ(ArrayOfNumbers({1.0, 2.0}).Get());
    script.PutV7HNSXESGH0BV9T2QUAXPJ(ArrayOf({CVariant(3.0), CVariant(u"x")}).Get());
    EXPECT_EQ(Messages(), (Lines{u"DApp Failed", u"item 4 is not a number"}));
    ResetErrors();
    script.PutV7HNSXESGH0BV9T2QUAXPJ(CVariant(4.0).Get());
    EXPECT_EQ(Messages(), (Lines{u"DApp Failed", u"input isn't an array"}));
}

TEST_F(AppendTest, ACommittedListFitsTheSet) {
    struct Case {
        int before;
        std::size_t read;
        bool replace;
        bool accepted;
    };
    const Case cases[] = {
        {0, 1000, true, true},    {500, 1000, true, true}, {0, 1000, false, false},
        {990, 9, false, true},    {990, 10, false, false}, {3, 600, true, true},
        {600, 600, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << (c.replace ? " by " : " + ") << c.read);
        Fill(std::vector<double>(static_cast<std::size_t>(c.before), 1.0));
        ResetErrors();
        for (std::size_t given = 0; given < c.read; given += 200) {
            script.PutV7HNSXESGH0BV9T2QUAXPJ(
                ArrayOfNumbers(std::vector<double>(std::min<std::size_t>(200, c.read - given), 2.0))
                    .Get());
        }
        ASSERT_EQ(Messages(), Lines{});
        EXPECT_EQ(environment.CommitDataInput(c.replace), c.accepted);
        const int kept = c.replace ? 0 : c.before;
        EXPECT_EQ(script.DCnt(), c.accepted ? kept + static_cast<int>(c.read) : c.before);
        const Lines refused{u"DApp Failed", u"too many values to append"};
        EXPECT_EQ(Messages(), c.accepted ? Lines{} : refused);
    }
}

TEST_F(AppendTest, FirstErrorOfARunWins) {
    script.GetData(7.0);
    script.DApp(CVariant(5.0).Get());
    EXPECT_EQ(Messages(), Lines{u"Data(7) outside data range: 0"});
}

using DSetTest = DataSetTest;

TEST_F(DSetTest, ReadsAsAnArrayOfVariantsFromZero) {
    Fill({1.5, -2.0, 1e300});
    const CVariant dset = CVariant::Attach(script.GetDSet());
    ASSERT_EQ(dset.Type(), VT_ARRAY | VT_VARIANT);
    SAFEARRAY* array = dset.Get().parray;
    ASSERT_EQ(SafeArrayGetDim(array), 1u);
    int32_t lower = -1;
    int32_t upper = -1;
    SafeArrayGetLBound(array, 1, &lower);
    SafeArrayGetUBound(array, 1, &upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 2);
    for (int32_t i = 0; i <= upper; ++i) {
        CVariant element;
        ASSERT_EQ(SafeArrayGetElement(array, &i, element.Put()), S_OK);
        EXPECT_EQ(element.Type(), VT_R8);
        EXPECT_EQ(element.Get().dblVal, model.DataSet().GetAt(i));
    }
}

TEST_F(DSetTest, TheErrorMarkerReadsAsEmpty) {
    Fill({1.0, ERROR_VALUE});
    const CVariant dset = CVariant::Attach(script.GetDSet());
    const int32_t second = 1;
    CVariant element;
    ASSERT_EQ(SafeArrayGetElement(dset.Get().parray, &second, element.Put()), S_OK);
    EXPECT_EQ(element.Type(), VT_EMPTY);
}

TEST_F(DSetTest, AnEmptySetReadsAsNoElements) {
    const CVariant dset = CVariant::Attach(script.GetDSet());
    ASSERT_EQ(dset.Type(), VT_ARRAY | VT_VARIANT);
    int32_t upper = 0;
    SafeArrayGetUBound(dset.Get().parray, 1, &upper);
    EXPECT_EQ(upper, -1);
}

TEST_F(DSetTest, RoundTrip) {
    const std::vector<double> values{3.0, -1.25, 0.0, 1e-300, 123456789.125};
    Fill(values);
    const CVariant dset = CVariant::Attach(script.GetDSet());
    script.DDel();
    script.PutDSet(dset.Get());
    EXPECT_EQ(DataValues(), values);
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(DSetTest, AssignmentReplacesTheSet) {
    Fill({1.0, 2.0});
    script.PutDSet(ArrayOfNumbers({7.0}).Get());
    EXPECT_EQ(DataValues(), std::vector<double>{7.0});
}

TEST_F(DSetTest, AssignmentEmptiesTheSetEvenWhenTheAppendFails) {
    Fill({1.0, 2.0});
    script.PutDSet(CVariant(5.0).Get());
    EXPECT_EQ(script.DCnt(), 0.0);
    EXPECT_EQ(Messages(), (Lines{u"DApp Failed", u"input isn't an array"}));

    ResetErrors();
    Fill({1.0, 2.0});
    script.PutDSet(VARIANT{});
    EXPECT_EQ(script.DCnt(), 0.0);
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(DataSetTest, ItemLinesAndCommaText) {
    Fill({1.5, 2.0});
    const DisplayOptions fixed{0, 2, static_cast<int>(DisplayFormat::Decimal)};
    EXPECT_EQ(DataItemLine(model.DataSet(), 0, fixed), u"D1: 1.50");
    EXPECT_EQ(DataItemLines(model.DataSet(), fixed), (Lines{u"D1: 1.50", u"D2: 2.00"}));
    EXPECT_EQ(DataCommaText(model.DataSet(), fixed), u"1.50, 2.00");

    const DisplayOptions hex{0, 4, static_cast<int>(DisplayFormat::Hexadecimal)};
    EXPECT_EQ(DataItemLines(model.DataSet(), hex),
              (Lines{u"D1: " + FormatValueText(1.5, hex), u"D2: " + FormatValueText(2.0, hex)}));
    EXPECT_EQ(DataCommaText(model.DataSet(), hex),
              FormatValueText(1.5, hex) + u", " + FormatValueText(2.0, hex));
}

TEST_F(DataSetTest, AnEmptySetHasNoTexts) {
    const DisplayOptions options;
    EXPECT_TRUE(DataItemLines(model.DataSet(), options).empty());
    EXPECT_EQ(DataCommaText(model.DataSet(), options), u"");
}

TEST_F(DataSetTest, ItemLinesNumberFromOne) {
    Fill(std::vector<double>(12, 0.0));
    const Lines lines = DataItemLines(model.DataSet(), DisplayOptions{0, 0, 0});
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[11], u"D12: 0");
}

} // namespace
