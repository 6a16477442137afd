// Errors as the site hears of them: the number, the 0-based line and character, the line's
// text, and that the text in error stops there.

#include "platform/vbscript/status.h"
#include "platform/vbscript/tests/engine_fixture.h"

#include <gtest/gtest.h>

namespace {

struct ErrorCase {
    const char* name;
    const char* script;
    int number;     // VBScript's error number
    uint32_t line;  // 0-based
    int32_t column; // 0-based
    const char* lineText;
};

class ErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorTest, ReportsNumberAndPosition) {
    const ErrorCase& c = GetParam();
    ScriptEngine engine;
    EXPECT_TRUE(FAILED(engine.Run(c.script))) << c.name;
    ASSERT_EQ(engine.Site().errors.size(), 1u) << c.name;
    const ReportedError& error = engine.Site().errors[0];
    EXPECT_EQ(error.number, c.number) << c.name;
    EXPECT_EQ(error.line, c.line) << c.name;
    EXPECT_EQ(error.column, c.column) << c.name;
    EXPECT_EQ(error.lineText, c.lineText) << c.name;
    EXPECT_EQ(error.description, TextToUtf8(VbsDescribeError(error.code))) << c.name;
}

std::string CaseName(const ::testing::TestParamInfo<ErrorCase>& info) {
    return info.param.name;
}

const ErrorCase kCompileErrors[] = {
    {"Syntax", "On Error Foo", 1002, 0, 9, "On Error Foo"},
    {"ExpectedExpression", "x = 1\ny = (2 +", 1023, 1, 8, "y = (2 +"},
    {"MissingParen", "x = (1 + 2", 1006, 0, 10, "x = (1 + 2"},
    {"EndOfStatement", "x = 1 2", 1025, 0, 6, "x = 1 2"},
    {"MissingEnd", "If x Then\ny = 1", 1014, 1, 5, "y = 1"},
    {"AssignToMe", "x = 1\nMe = x", 1037, 1, 0, "Me = x"},
    {"NameRedefinedInText", "Dim a\nDim a", 1041, 1, 4, "Dim a"},
};
INSTANTIATE_TEST_SUITE_P(Compile, ErrorTest, ::testing::ValuesIn(kCompileErrors), CaseName);

// A run-time error points at the operator, call or name that failed.
const ErrorCase kRuntimeErrors[] = {
    {"DivisionByZero", "x = 1\ny = x / 0", 11, 1, 6, "y = x / 0"},
    {"TypeMismatch", "x = \"a\" - 1", 13, 0, 8, "x = \"a\" - 1"},
    {"UndefinedProcedure", "x = 1\nNowhere 1, 2", 13, 1, 0, "Nowhere 1, 2"},
    {"WrongArgumentCount", "Sub S(a): End Sub\nS 1, 2", 450, 1, 0, "S 1, 2"},
    {"SubscriptOutOfRange", "Dim a(1)\na(2) = 1", 9, 1, 0, "a(2) = 1"},
    {"FixedArrayReDim", "Dim a(1)\nReDim a(4)", 10, 1, 6, "ReDim a(4)"},
    {"ObjectRequired", "x = 1\nx.Go", 424, 1, 2, "x.Go"},
    {"InsideProcedure", "Sub Deep\n  z = Nope.Member\nEnd Sub\nDeep", 424, 1, 11,
     "  z = Nope.Member"},
    // x = x op value on a local failing with a string or an array as the value: both are
    // released (the sanitizer build sees a leak otherwise).
    {"LocalUpdatedByString", "Sub S\nDim y: y = 1\ny = y * \"a\"\nEnd Sub\nS", 13, 2, 6,
     "y = y * \"a\""},
    {"LocalUpdatedByArray", "Sub S\nDim y, t: t = Array(1): y = 1\ny = y + t\nEnd Sub\nS", 13, 2, 6,
     "y = y + t"},
    {"StackOverflow", "Function R(n)\nR = R(n + 1)\nEnd Function\nx = R(0)", 28, 1, 4,
     "R = R(n + 1)"},
    {"ArgumentOperatorFails", "Function G(n)\nG = n\nEnd Function\nx = G(\"a\" - 1)", 13, 3, 10,
     "x = G(\"a\" - 1)"},
    {"LocalArgumentOperatorFails",
     "Function G(n)\nG = n\nEnd Function\nFunction H(s)\nH = G(s - 1)\nEnd Function\nx = H(\"a\")",
     13, 4, 8, "H = G(s - 1)"},
    {"ErrRaise", "Err.Raise 9", 9, 0, 4, "Err.Raise 9"},
    {"IllegalAssignmentToConst", "Const c = 1\nc = 2", 501, 1, 0, "c = 2"},
    {"ForLimitNotNumber", "For i = 1 To \"x\": Next", 13, 0, 0, "For i = 1 To \"x\": Next"},
    {"CompileErrorInExecute", "x = 1\nExecute \"y = (\"", 1023, 1, 0, "Execute \"y = (\""},
    // An error in the text Eval or Execute runs stands at their call; one in a procedure that
    // text calls stands in the procedure, as it does when the procedure is called directly.
    {"ErrorInEvalText", "x = 1\nx = Eval(\"1 / 0\")", 11, 1, 4, "x = Eval(\"1 / 0\")"},
    {"ErrorInProcedureCalledByEval", "Function H(n)\nH = 10 / n\nEnd Function\nx = Eval(\"H(0)\")",
     11, 1, 7, "H = 10 / n"},
    {"ErrorInProcedureCalledByExecute",
     "Function H(n)\nH = 10 / n\nEnd Function\nExecute \"x = H(0)\"", 11, 1, 7, "H = 10 / n"},
    {"ErrorInProcedureCalledByNestedEval",
     "Function H(n)\nH = 10 / n\nEnd Function\nx = Eval(\"Eval(\"\"H(0)\"\")\")", 11, 1, 7,
     "H = 10 / n"},
};
INSTANTIATE_TEST_SUITE_P(Runtime, ErrorTest, ::testing::ValuesIn(kRuntimeErrors), CaseName);

TEST(ErrorSemanticsTest, OptionExplicitRefusesUndeclaredNames) {
    ScriptEngine engine;
    EXPECT_EQ(engine.Run("Option Explicit\nDim a\na = 1\nb = 2"), SCRIPT_E_REPORTED);
    EXPECT_EQ(engine.LastError(), "500 3:0");
    EXPECT_EQ(engine.Describe("a"), "Integer:1"); // statements before the error ran
    EXPECT_EQ(engine.Run("Option Explicit\nSub S\n q = 1\nEnd Sub\nS"), SCRIPT_E_REPORTED);
    EXPECT_EQ(engine.LastError(), "500 2:1");
}

// A variable, constant or class declared again in a later text is an error; a procedure
// declared again replaces the earlier one, for the code of earlier texts too.
TEST(ErrorSemanticsTest, NameRedefinedAcrossParseCalls) {
    ScriptEngine engine;
    ASSERT_EQ(engine.Run("Dim a\nFunction F: F = 1: End Function\nClass K: End Class\n"
                         "Function G: G = F(): End Function"),
              S_OK);
    EXPECT_EQ(engine.Run("x = 1\nDim a"), SCRIPT_E_SYNTAX);
    EXPECT_EQ(engine.LastError(), "1041 1:4");
    EXPECT_EQ(engine.Describe("x"), "Empty:"); // a text in error runs not at all
    EXPECT_EQ(engine.Run("Sub a: End Sub"), SCRIPT_E_SYNTAX);
    EXPECT_EQ(engine.LastError(), "1041 0:4");
    EXPECT_EQ(engine.Run("Class K: End Class"), SCRIPT_E_SYNTAX);
    EXPECT_EQ(engine.LastError(), "1041 0:6");
    EXPECT_EQ(engine.Run("Dim F"), SCRIPT_E_SYNTAX);
    EXPECT_EQ(engine.LastError(), "1041 0:4");
    EXPECT_EQ(engine.Run("Function F: F = 2: End Function"), S_OK);
    EXPECT_EQ(engine.Describe("G()"), "Integer:2");
    EXPECT_EQ(engine.Run("Function F(n): F = n: End Function\nFunction F(n): F = -n: End Function"),
              S_OK);
    EXPECT_EQ(engine.Describe("F(3)"), "Integer:-3"); // the last of one text stands too
    EXPECT_EQ(engine.Run("y = 2"), S_OK);             // the engine goes on
}

TEST(ErrorSemanticsTest, FailingHostMemberStopsTheScript) {
    ScriptEngine engine;
    EXPECT_EQ(engine.Run("Level = 1\nx = Fail()\nLevel = 2"), SCRIPT_E_REPORTED);
    ASSERT_EQ(engine.Site().errors.size(), 1u);
    const ReportedError& error = engine.Site().errors[0];
    EXPECT_EQ(error.code, E_FAIL);
    EXPECT_EQ(error.description, "Unspecified error");
    EXPECT_EQ(error.line, 1u);
    EXPECT_EQ(error.column, 4);
    EXPECT_EQ(engine.Host().Level(), 1.0);
}

TEST(ErrorSemanticsTest, HostExceptionDescriptionIsReported) {
    ScriptEngine engine;
    EXPECT_EQ(engine.Run("x = Refuse()"), SCRIPT_E_REPORTED);
    ASSERT_EQ(engine.Site().errors.size(), 1u);
    EXPECT_EQ(engine.Site().errors[0].code, E_ACCESSDENIED);
    EXPECT_EQ(engine.Site().errors[0].description, "Host refuses");
}

TEST(ErrorSemanticsTest, PositionCountsFromTheStartingLineWithTheCookie) {
    ScriptEngine engine;
    EXPECT_EQ(engine.Run("x = 1\ny = 1 / 0", 42, 10), SCRIPT_E_REPORTED);
    ASSERT_EQ(engine.Site().errors.size(), 1u);
    EXPECT_EQ(engine.Site().errors[0].line, 11u);
    EXPECT_EQ(engine.Site().errors[0].context, 42u);
}

TEST(ErrorSemanticsTest, ErrorInProcedureOfEarlierTextPointsIntoThatText) {
    ScriptEngine engine;
    ASSERT_EQ(engine.Run("Sub P\n  x = 1 / 0\nEnd Sub", 7), S_OK);
    EXPECT_EQ(engine.Run("P", 8), SCRIPT_E_REPORTED);
    ASSERT_EQ(engine.Site().errors.size(), 1u);
    const ReportedError& error = engine.Site().errors[0];
    EXPECT_EQ(error.context, 7u);
    EXPECT_EQ(error.line, 1u);
    EXPECT_EQ(error.column, 8);
    EXPECT_EQ(error.lineText, "  x = 1 / 0");
}

TEST(ErrorSemanticsTest, StepLimitStopsEndlessLoopsUncatchably) {
    ScriptEngine engine;
    CInterfacePtr<IVbsScriptControl> control;
    ASSERT_EQ(engine.Engine().QueryInterface(IVbsScriptControl::kIid, control.PutVoid()), S_OK);
    control->SetStepLimit(1000);
    EXPECT_EQ(engine.Run("On Error Resume Next\nDo\nLoop"), SCRIPT_E_REPORTED);
    ASSERT_EQ(engine.Site().errors.size(), 1u);
    EXPECT_EQ(engine.Site().errors[0].code, kVbsStepLimitReached);
    EXPECT_EQ(engine.Run("Function F(n): If n > 0 Then F = F(n - 1)\nEnd Function\nF 2000"),
              SCRIPT_E_REPORTED);
    // Long strings and big arrays count by their size: doubling a string cannot go on.
    EXPECT_EQ(engine.Run("s = \"x\": For i = 1 To 40: s = s & s: Next"), SCRIPT_E_REPORTED);
    EXPECT_EQ(engine.Run("ReDim a(100000000)"), SCRIPT_E_REPORTED);
    EXPECT_EQ(engine.Site().errors.back().code, kVbsStepLimitReached);
    EXPECT_EQ(engine.Run("x = 0: For i = 1 To 100: x = x + i: Next"), S_OK); // a fresh budget
    EXPECT_EQ(engine.Describe("x"), "Integer:5050");
}

// The failure codes of hosts and of the automation layer, as the numbers Err shows for them.
TEST(ErrorNumbers, CodesOfOtherLayersMapAsTheOriginalMapsThem) {
    const struct {
        uint32_t code;
        int number;
    } cases[] = {
        {0x80004001, 445},
        {0x80004002, 430},
        {0x80020001, 438},
        {0x80020003, 438},
        {0x80020004, 448},
        {0x80020005, 13},
        {0x80020006, 438},
        {0x80020007, 446},
        {0x80020008, 458},
        {0x8002000A, 6},
        {0x8002000B, 9},
        {0x8002000C, 447},
        {0x8002000D, 10},
        {0x8002000E, 450},
        {0x8002000F, 449},
        {0x80020011, 451},
        {0x8002802F, 453},
        {0x80028CA0, 13},
        {0x80028CA1, 9},
        {0x80028CA2, 57},
        {0x80028CA3, 322},
        {0x80030002, 432},
        {0x80030003, 76},
        {0x80030004, 67},
        {0x80030005, 70},
        {0x80030008, 7},
        {0x80030012, 67},
        {0x80030013, 70},
        {0x8003001D, 57},
        {0x8003001E, 57},
        {0x80030020, 75},
        {0x80030021, 70},
        {0x80030050, 58},
        {0x80030070, 61},
        {0x800300FC, 53},
        {0x80030100, 70},
        {0x80030101, 70},
        {0x80030103, 57},
        {0x80040154, 429},
        {0x800401E3, 429},
        {0x800401E6, 432},
        {0x800401EA, 432},
        {0x800401F3, 429},
        {0x800401F5, 429},
        {0x800401FE, 429},
        {0x80070005, 70},
        {0x8007000E, 7},
        {0x80070057, 5},
        {0x800706BA, 462},
        {0x80080005, 429},
        {0x800A00AA, 170},
        {0x800A10AA, 4266},
        {0x80080008, static_cast<int>(0x80080008)},
    };
    for (const auto& c : cases) {
        const auto code = static_cast<HRESULT>(c.code);
        EXPECT_EQ(VbsErrorNumber(code), c.number) << std::hex << c.code;
        EXPECT_FALSE(VbsDescribeError(code).empty()) << std::hex << c.code;
    }
    EXPECT_EQ(VbsDescribeError(static_cast<HRESULT>(0x80070005)), u"Permission denied");
    EXPECT_EQ(VbsDescribeError(static_cast<HRESULT>(0x80004002)),
              u"Class doesn't support Automation");
}

} // namespace
