// The register operations scripts call: answers, memories, Val, RCnt, the error flag and the
// receiver of a command's value, on the model's registers (its ring of answers, the memories'
// shown texts). Called through the contract class, as the library calls them.

#include "engine/calc_eng.h"
#include "platform/com/cvariant.h"
#include "shared/dll_iface_parent.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using Lines = std::vector<Text>;

class RegistersTest : public ::testing::Test {
protected:
    RegistersTest() : script(model.Environment()) {
        for (int k = 0; k <= 10; ++k) {
            model.AnswerAt(k).SetValue(100.0 + k);
        }
        model.Options().displayFormat = static_cast<int>(DisplayFormat::Decimal);
        model.Options().decimals = 0;
    }

    const Lines& Messages() { return model.EvalError().Messages(); }

    std::vector<double> MemoryValues() {
        std::vector<double> values;
        for (int i = 0; i < CCalcEng::kMemories; ++i) {
            values.push_back(model.MemoryAt(i).value);
        }
        return values;
    }

    CCalcEng model;
    CDLLIFaceParent& script;
};

using Getter = double (CDLLIFaceParent::*)();
using Setter = void (CDLLIFaceParent::*)(double);

struct Numbered {
    int n;
    Getter get;
    Setter put;
};

const Numbered kAnswers[] = {
    {1, &CDLLIFaceParent::GetA1, &CDLLIFaceParent::PutA1},
    {2, &CDLLIFaceParent::GetA2, &CDLLIFaceParent::PutA2},
    {3, &CDLLIFaceParent::GetA3, &CDLLIFaceParent::PutA3},
    {4, &CDLLIFaceParent::GetA4, &CDLLIFaceParent::PutA4},
    {5, &CDLLIFaceParent::GetA5, &CDLLIFaceParent::PutA5},
    {6, &CDLLIFaceParent::GetA6, &CDLLIFaceParent::PutA6},
    {7, &CDLLIFaceParent::GetA7, &CDLLIFaceParent::PutA7},
    {8, &CDLLIFaceParent::GetA8, &CDLLIFaceParent::PutA8},
    {9, &CDLLIFaceParent::GetA9, &CDLLIFaceParent::PutA9},
    {10, &CDLLIFaceParent::GetA10, &CDLLIFaceParent::PutA10},
};

const Numbered kMemories[] = {
    {1, &CDLLIFaceParent::GetM1, &CDLLIFaceParent::PutM1},
    {2, &CDLLIFaceParent::GetM2, &CDLLIFaceParent::PutM2},
    {3, &CDLLIFaceParent::GetM3, &CDLLIFaceParent::PutM3},
    {4, &CDLLIFaceParent::GetM4, &CDLLIFaceParent::PutM4},
    {5, &CDLLIFaceParent::GetM5, &CDLLIFaceParent::PutM5},
    {6, &CDLLIFaceParent::GetM6, &CDLLIFaceParent::PutM6},
    {7, &CDLLIFaceParent::GetM7, &CDLLIFaceParent::PutM7},
    {8, &CDLLIFaceParent::GetM8, &CDLLIFaceParent::PutM8},
    {9, &CDLLIFaceParent::GetM9, &CDLLIFaceParent::PutM9},
    {10, &CDLLIFaceParent::GetM10, &CDLLIFaceParent::PutM10},
};

TEST_F(RegistersTest, NumberedAnswersReadTheRingAndIgnoreAssignments) {
    for (const Numbered& a : kAnswers) {
        EXPECT_EQ((script.*a.get)(), 100.0 + a.n) << "A" << a.n;
        (script.*a.put)(5.0);
    }
    for (int k = 0; k <= 10; ++k) {
        EXPECT_EQ(model.AnswerAt(k).value, 100.0 + k) << "record " << k;
    }
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(RegistersTest, AnswersFollowTheRing) {
    model.AdvanceAnswers(); // the former current record (100) is now A1
    EXPECT_EQ(script.GetA1(), 100.0);
    EXPECT_EQ(script.GetA10(), 109.0);
}

TEST_F(RegistersTest, AnswerByNumberIsRounded) {
    struct Case {
        double which;
        double expected;
    };
    for (const Case c : {Case{1.0, 101.0}, Case{0.5, 101.0}, Case{10.4, 110.0}, Case{3.49, 103.0},
                         Case{10.0, 110.0}}) {
        EXPECT_EQ(script.A(c.which), c.expected) << "A(" << c.which << ")";
    }
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(RegistersTest, AnswerNumberOutOfRangeFails) {
    struct Case {
        double which;
        Text message;
    };
    const Case cases[] = {
        {11.0, u"ERROR A(11) max: 10"},
        {0.0, u"ERROR A(0) max: 10"},
        {-3.0, u"ERROR A(-3) max: 10"},
        {10.6, u"ERROR A(11) max: 10"}, // the message shows the argument, not the index
        {1e12, u"ERROR A(1000000000000) max: 10"},
    };
    for (const Case& c : cases) {
        model.EvalError().Reset();
        EXPECT_EQ(script.A(c.which), ERROR_VALUE) << "A(" << c.which << ")";
        EXPECT_TRUE(script.IsErrorValue(script.A(c.which)));
        EXPECT_EQ(Messages(), Lines{c.message});
    }
}

TEST_F(RegistersTest, NumberedMemoriesStoreAndRead) {
    for (const Numbered& m : kMemories) {
        (script.*m.put)(m.n * 1.5);
    }
    for (const Numbered& m : kMemories) {
        EXPECT_EQ((script.*m.get)(), m.n * 1.5) << "M" << m.n;
        EXPECT_EQ(script.GetM(m.n), m.n * 1.5) << "M(" << m.n << ")";
        EXPECT_EQ(model.MemoryAt(m.n - 1).kind, 1);
    }
    EXPECT_EQ(model.MemoryAt(10).kind, 0);
}

TEST_F(RegistersTest, StoredMemoryShowsInTheDisplayFormat) {
    script.PutM1(3.0);
    EXPECT_EQ(script.GetM(1.0), 3.0);
    EXPECT_EQ(model.MemoryAt(0).shownText, u"3_");

    model.Options().displayFormat = static_cast<int>(DisplayFormat::Scientific);
    model.Options().decimals = 2;
    script.PutM(2.0, 3.0);
    EXPECT_EQ(model.MemoryAt(1).shownText, u"3.00e+000_");
}

TEST_F(RegistersTest, MemoryByNumber) {
    script.PutM(100.0, 5.0);
    EXPECT_EQ(script.GetM(100.0), 5.0);
    EXPECT_EQ(model.MemoryAt(99).value, 5.0);

    script.PutM(0.5, 7.0); // rounds to memory 1
    EXPECT_EQ(script.GetM1(), 7.0);
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(RegistersTest, MemoryNumberOutOfRangeFails) {
    struct Case {
        double index;
        Text message;
    };
    const Case cases[] = {
        {0.0, u"ERROR: M(0) max: 100"},
        {101.0, u"ERROR: M(101) max: 100"},
        {-2.0, u"ERROR: M(-1) max: 100"}, // -2 + 0.5 truncates to -1
        {1e10, u"ERROR: M(2147483647) max: 100"},
    };
    for (const Case& c : cases) {
        model.EvalError().Reset();
        EXPECT_EQ(script.GetM(c.index), ERROR_VALUE) << "M(" << c.index << ")";
        EXPECT_EQ(Messages(), Lines{c.message});

        const std::vector<double> before = MemoryValues();
        model.EvalError().Reset();
        script.PutM(c.index, 5.0);
        EXPECT_EQ(Messages(), Lines{c.message});
        EXPECT_EQ(MemoryValues(), before) << "M(" << c.index << ") = 5 stored something";
    }
}

TEST_F(RegistersTest, NMemNamesAMemory) {
    script.NMem(7.0, CVariant(u"rent").Get());
    EXPECT_EQ(model.MemoryAt(6).text, u"rent");
    EXPECT_EQ(model.MemoryAt(6).caret, 4);
    EXPECT_EQ(model.MemoryAt(6).kind, 0); // naming stores no value

    script.NMem(99.6, CVariant(12.5).Get()); // rounds to memory 100
    EXPECT_EQ(model.MemoryAt(99).text, u"12.5");
    EXPECT_EQ(model.MemoryAt(99).caret, 4);
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(RegistersTest, NMemOutOfRangeFails) {
    struct Case {
        double which;
        Text message;
    };
    const Case cases[] = {
        {0.0, u"ERROR: NMem(0) max: 100"},          {101.0, u"ERROR: NMem(101) max: 100"},
        {0.6, u"ERROR: NMem(1) max: 100"},     // tested before rounding
        {100.4, u"ERROR: NMem(100) max: 100"}, // likewise
        {std::nan(""), u"ERROR: NMem(0) max: 100"},
    };
    const CVariant name(u"x");
    for (const Case& c : cases) {
        model.EvalError().Reset();
        script.NMem(c.which, name.Get());
        EXPECT_EQ(Messages(), Lines{c.message}) << "NMem(" << c.which << ")";
    }
    for (int i = 0; i < CCalcEng::kMemories; ++i) {
        EXPECT_TRUE(model.MemoryAt(i).text.empty()) << "memory " << i + 1 << " was named";
    }
}

TEST_F(RegistersTest, ValAndRCnt) {
    model.AnswerAt(0).valValue = 7.25;
    EXPECT_EQ(script.Val(), 7.25);
    model.SetRepeatCount(3);
    EXPECT_EQ(script.RCnt(), 3.0);
}

TEST_F(RegistersTest, IsExecErrSetTellsWhetherTheRunFailedSoFar) {
    EXPECT_EQ(script.IsExecErrSet(), 0.0);
    script.A(11.0);
    EXPECT_EQ(script.IsExecErrSet(), -1.0);
    model.EvalError().Reset();
    EXPECT_EQ(script.IsExecErrSet(), 0.0);
}

TEST_F(RegistersTest, FirstErrorOfARunWins) {
    script.A(11.0);
    script.GetM(0.0);
    script.NMem(0.0, VARIANT{});
    EXPECT_EQ(Messages(), Lines{u"ERROR A(11) max: 10"});
}

TEST_F(RegistersTest, ReceiverStoresTheCommandsValue) {
    model.AnswerAt(0).text = u"2+3";
    script.PutVXH8AJCPG4RZDCZ5TB7RUE(5.0);
    EXPECT_EQ(model.AnswerAt(0).kind, 1);
    EXPECT_EQ(model.AnswerAt(0).value, 5.0);
    EXPECT_EQ(model.AnswerAt(0).text, u"2+3");
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(RegistersTest, ReceiverRejectsValuesThatAreNoNumber) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double value : {std::nan(""), inf, -inf}) {
        model.EvalError().Reset();
        model.AnswerAt(0).Clear();
        model.AnswerAt(0).text = u"C2F(1E308)";
        script.PutVXH8AJCPG4RZDCZ5TB7RUE(value);
        EXPECT_EQ(Messages(), Lines{u"ERROR In Evaluation"}) << value;
        EXPECT_EQ(model.AnswerAt(0).kind, 0);
        EXPECT_EQ(model.AnswerAt(0).value, 0.0);
        EXPECT_EQ(model.AnswerAt(0).text, u"C2F(1E308)");
    }
}

TEST_F(RegistersTest, ReceiverKeepsAnEarlierError) {
    script.A(0.0);
    script.PutVXH8AJCPG4RZDCZ5TB7RUE(std::nan(""));
    EXPECT_EQ(Messages(), Lines{u"ERROR A(0) max: 10"});
}

TEST_F(RegistersTest, OnlyTheMarkerIsAnErrorValue) {
    EXPECT_TRUE(script.IsErrorValue(ERROR_VALUE));
    EXPECT_FALSE(script.IsErrorValue(-ERROR_VALUE));
    EXPECT_FALSE(script.IsErrorValue(0.0));
    EXPECT_FALSE(script.IsErrorValue(std::nan("")));
}

} // namespace
