// Calls with tens of thousands of arguments, made as source text: to script procedures, to the
// host's members through IDispatch, from the host into the script; and the limit of 65,535
// arguments per call, past which the text does not compile.

#include "platform/vbscript/status.h"
#include "platform/vbscript/tests/engine_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int kMany = 40000;

// "p1, p2, ..., pN" with prefix "p", "1, 2, ..., N" without.
std::string List(const std::string& prefix, int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += (i > 1 ? ", " : "") + prefix + std::to_string(i);
    }
    return text;
}

// A Function of `count` parameters giving its first, middle and last.
std::string Ends(int count) {
    const std::string middle = std::to_string(count / 2);
    return "Function Ends(" + List("p", count) + "): Ends = p1 & \" \" & p" + middle +
           " & \" \" & p" + std::to_string(count) + ": End Function";
}

TEST(ManyArgumentsTest, AScriptFunctionGetsFortyThousandInOrder) {
    ScriptEngine engine;
    ASSERT_EQ(engine.Run(Ends(kMany)), S_OK) << engine.LastError();
    EXPECT_EQ(engine.Describe("Ends(" + List("", kMany) + ")"), "String:1 20000 40000");
    ASSERT_EQ(engine.Run("Sub Last(" + List("p", kMany) + "): p" + std::to_string(kMany) +
                         " = \"set\": End Sub\nDim v\nLast " + List("", kMany - 1) + ", v"),
              S_OK)
        << engine.LastError();
    EXPECT_EQ(engine.Describe("v"), "String:set"); // the last one passed ByRef
}

TEST(ManyArgumentsTest, TheHostsMembersGetThemThroughIDispatch) {
    struct Case {
        const char* call; // how the script reaches the member, before the arguments
        const char* end;  // after them
        bool statement;   // a statement, not an expression
    };
    for (const Case& c : {Case{"Tally(", ")", false}, Case{"Host.Tally(", ")", false},
                          Case{"Host.Tally ", "", true}, Case{"Call Tally(", ")", true}}) {
        SCOPED_TRACE(c.call);
        ScriptEngine engine;
        const std::string text = c.call + List("", kMany) + c.end;
        if (c.statement) {
            ASSERT_EQ(engine.Run(text), S_OK) << engine.LastError();
            EXPECT_EQ(engine.Host().Calls(), 1);
        } else {
            EXPECT_EQ(engine.Describe(text), "String:40000 1 40000");
        }
    }
}

TEST(ManyArgumentsTest, TheHostCallsAScriptFunctionWithThemAll) {
    ScriptEngine engine;
    ASSERT_EQ(engine.Run(Ends(kMany)), S_OK) << engine.LastError();
    CInterfacePtr<IDispatch> global;
    ASSERT_EQ(engine.Engine().GetScriptDispatch(nullptr, global.Put()), S_OK);
    const OLECHAR* names[] = {u"ends"};
    DISPID ends = DISPID_UNKNOWN;
    ASSERT_EQ(global->GetIDsOfNames(IID_NULL, names, 1, 0, &ends), S_OK);
    std::vector<VARIANT> args(kMany);
    for (int i = 0; i < kMany; ++i) {
        args[i] = CVariant(int32_t{kMany - i}).Detach(); // DISPPARAMS has them last first
    }
    DISPPARAMS params{args.data(), nullptr, kMany, 0};
    CVariant result;
    ASSERT_EQ(
        global->Invoke(ends, IID_NULL, 0, DISPATCH_METHOD, &params, result.Put(), nullptr, nullptr),
        S_OK);
    EXPECT_EQ(TextToUtf8(result.String()), "1 20000 40000");
}

TEST(ManyArgumentsTest, ACallTakesUpTo65535) {
    ScriptEngine engine;
    const std::string most = List("", 65535);
    EXPECT_EQ(engine.Describe("Tally(" + most + ")"), "String:65535 1 65535");
    EXPECT_EQ(engine.Describe("UBound(Array(" + most + "))"), "Long:65534");
    // Array is no call: it takes more.
    EXPECT_EQ(engine.Describe("UBound(Array(" + List("", 70000) + "))"), "Long:69999");
}

TEST(ManyArgumentsTest, OneMoreDoesNotCompileAndTheErrorPointsAtIt) {
    const std::string most = List("", 65535);
    struct Case {
        std::string call;  // a call of 65,536 arguments
        std::string first; // the first past the limit, the last of its text
    };
    for (const Case& c :
         {Case{"x = Tally(" + most + ", 7)", "7"}, Case{"Host.Tally " + most + ", 7", "7"},
          Case{"Ends " + most + ", 7", "7"}, Case{"x = Eval(\"1\", " + most + ")", "65535"}}) {
        SCOPED_TRACE(c.call.substr(0, 12));
        ScriptEngine engine;
        ASSERT_EQ(engine.Run("Function Ends(a): End Function"), S_OK);
        EXPECT_NE(engine.Run("ran = 1\n" + c.call), S_OK);
        EXPECT_EQ(engine.LastError(), "450 1:" + std::to_string(c.call.rfind(c.first)));
        EXPECT_EQ(engine.Describe("IsEmpty(ran)"), "Boolean:True"); // nothing ran
        EXPECT_EQ(engine.Host().Calls(), 0);
    }
}

} // namespace
