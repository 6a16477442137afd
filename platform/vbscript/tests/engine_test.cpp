// The host interfaces: states and when texts run, globals across parse calls and Close,
// named items and their global members, the script's global object, and the engine created
// through the class store from libvbscript.so.

#include "platform/com/activation.h"
#include "platform/vbscript/status.h"
#include "platform/vbscript/tests/engine_fixture.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(EngineTest, TextParsedBeforeStartWaitsForIt) {
    ScriptEngine engine(false);
    ASSERT_EQ(engine.Run("Level = 5"), S_OK);
    ASSERT_EQ(engine.Run("Level = Level + 1"), S_OK);
    EXPECT_EQ(engine.Host().Level(), 0.0);
    ASSERT_EQ(engine.Engine().SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
    EXPECT_EQ(engine.Host().Level(), 6.0);    // in order
    ASSERT_EQ(engine.Run("Level = 9"), S_OK); // connected: runs as it is parsed
    EXPECT_EQ(engine.Host().Level(), 9.0);
}

TEST(EngineTest, StatesAreReportedToTheSite) {
    ScriptEngine engine;
    SCRIPTSTATE state = SCRIPTSTATE_UNINITIALIZED;
    ASSERT_EQ(engine.Engine().GetScriptState(&state), S_OK);
    EXPECT_EQ(state, SCRIPTSTATE_CONNECTED);
    ASSERT_EQ(engine.Engine().Close(), S_OK);
    EXPECT_EQ(engine.Site().states,
              (std::vector<SCRIPTSTATE>{SCRIPTSTATE_INITIALIZED, SCRIPTSTATE_CONNECTED,
                                        SCRIPTSTATE_CLOSED}));
    EXPECT_EQ(engine.Run("x = 1"), E_UNEXPECTED);
}

TEST(EngineTest, GlobalsPersistAcrossParseCalls) {
    ScriptEngine engine;
    ASSERT_EQ(engine.Run("Dim g: g = 4\nFunction Twice(n): Twice = 2 * n: End Function"), S_OK);
    ASSERT_EQ(engine.Run("g = Twice(g) + 1"), S_OK);
    ASSERT_EQ(engine.Run("Class K: Public V: End Class"), S_OK);
    ASSERT_EQ(engine.Run("Set obj = New K: obj.V = g"), S_OK);
    EXPECT_EQ(engine.Describe("obj.V"), "Integer:9");
    ASSERT_EQ(engine.Run("implicitGlobal = 3"), S_OK);
    EXPECT_EQ(engine.Describe("implicitGlobal"), "Integer:3");
}

TEST(EngineTest, CloseDropsEverythingAndInitNewStartsAfresh) {
    ScriptEngine engine;
    ASSERT_EQ(engine.Run("Dim g: g = 4"), S_OK);
    ASSERT_EQ(engine.Engine().Close(), S_OK);
    ASSERT_EQ(engine.Engine().SetScriptSite(&engine.Site()), S_OK);
    ASSERT_EQ(engine.Parse().InitNew(), S_OK);
    ASSERT_EQ(engine.Engine().SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
    EXPECT_EQ(engine.Describe("g"), "Empty:");
    EXPECT_EQ(engine.Run("Dim g"), S_OK);          // no longer a redefinition
    EXPECT_EQ(engine.Describe("Level"), "Empty:"); // the named item went with Close
}

// Close empties the script variables, the one made last first, running the Class_Terminate of
// what they held while the variables made before and the named items are still there.
TEST(EngineTest, CloseRunsClassTerminateOfObjectsStillHeld) {
    ScriptEngine engine;
    ASSERT_EQ(engine.Run("Class T\n"
                         "  Public Tag\n"
                         "  Private Sub Class_Terminate\n"
                         "    Level = Level * 10 + Tag\n"
                         "    If Tag = 2 Then Level = Level * 10 + first.Tag\n"
                         "  End Sub\n"
                         "End Class"),
              S_OK);
    ASSERT_EQ(engine.Run("Dim first, second\n"
                         "Set second = New T: second.Tag = 2\n"
                         "Set first = New T: first.Tag = 1"),
              S_OK);
    ASSERT_EQ(engine.Run("Set third = New T: third.Tag = 3\n"
                         "Dim list(1): Set list(1) = New T: list(1).Tag = 4\n"
                         "Set shared = third"),
              S_OK);
    EXPECT_EQ(engine.Host().Level(), 0.0);
    ASSERT_EQ(engine.Engine().Close(), S_OK);
    // Made in the order first, second, list (declared before the text ran), third, shared;
    // third goes with its own variable, shared having let it go; second reads first.
    EXPECT_EQ(engine.Host().Level(), 34211.0);
    EXPECT_EQ(engine.Run("x = 1"), E_UNEXPECTED);
}

// A Class_Terminate that stores a new object each time cannot keep Close from ending; one that
// fails does not keep the others from running.
TEST(EngineTest, CloseEndsThoughTerminatorsMakeObjects) {
    ScriptEngine engine;
    ASSERT_EQ(engine.Run("Class Phoenix\n"
                         "  Private Sub Class_Terminate\n"
                         "    Level = Level + 1\n"
                         "    Set again = New Phoenix\n"
                         "  End Sub\n"
                         "End Class\n"
                         "Class Failing\n"
                         "  Private Sub Class_Terminate\n"
                         "    Err.Raise 5\n"
                         "  End Sub\n"
                         "End Class\n"
                         "Set again = New Phoenix\n"
                         "Set broken = New Failing"),
              S_OK);
    ASSERT_EQ(engine.Engine().Close(), S_OK);
    EXPECT_EQ(engine.Host().Level(), 4.0); // one per pass
    EXPECT_TRUE(engine.Site().errors.empty());
}

// A closed engine holds no context until it is initialised again; a limit set while it was
// closed (the first round) or before it closed (the second) applies to the one it then makes.
TEST(EngineTest, StepLimitOutlivesCloseAndAppliesToTheNextStart) {
    ScriptEngine engine;
    CInterfacePtr<IVbsScriptControl> control;
    ASSERT_EQ(engine.Engine().QueryInterface(IVbsScriptControl::kIid, control.PutVoid()), S_OK);
    ASSERT_EQ(engine.Engine().Close(), S_OK);
    EXPECT_EQ(engine.Engine().InterruptScriptThread(0, nullptr, 0), S_OK);
    EXPECT_EQ(engine.Engine().Close(), S_OK);
    for (const uint64_t limit : {uint64_t{1000}, uint64_t{2000}}) {
        control->SetStepLimit(limit);
        ASSERT_EQ(engine.Engine().Close(), S_OK);
        ASSERT_EQ(engine.Engine().SetScriptSite(&engine.Site()), S_OK);
        ASSERT_EQ(engine.Parse().InitNew(), S_OK);
        ASSERT_EQ(engine.Engine().SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
        engine.Site().errors.clear();
        EXPECT_EQ(engine.Run("Do\nLoop"), SCRIPT_E_REPORTED) << limit;
        ASSERT_EQ(engine.Site().errors.size(), 1u);
        EXPECT_EQ(engine.Site().errors[0].code, kVbsStepLimitReached);
    }
}

// Interrupts once from another thread as soon as the running text has set Level to `mark`;
// should that one not stop the run within a generous while, records so and goes on
// interrupting, so that a broken interrupt fails the test instead of hanging it.
class OneInterrupt {
public:
    OneInterrupt(IActiveScript& engine, const CTestHost& host, double mark)
        : thread_([this, &engine, &host, mark] {
              while (host.Level() != mark && !ended_) {
                  std::this_thread::yield();
              }
              engine.InterruptScriptThread(SCRIPTTHREADID_BASE, nullptr, 0);
              const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
              while (!ended_ && std::chrono::steady_clock::now() < giveUp) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
              while (!ended_) {
                  once_ = false;
                  engine.InterruptScriptThread(SCRIPTTHREADID_BASE, nullptr, 0);
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          }) {}
    // Whether the one interrupt was enough; the run has returned.
    bool Ended() {
        ended_ = true;
        thread_.join();
        return once_;
    }

private:
    std::atomic<bool> ended_ = false;
    std::atomic<bool> once_ = true;
    std::thread thread_;
};

TEST(EngineTest, AnInterruptFromAnotherThreadStopsTheRunAndTheEngineGoesOn) {
    const char* const endless[] = {
        "Do : Loop",
        "On Error Resume Next : While True : Wend",
        "Do : x = Sin(1) : Loop", // a host member each turn
        "Sub Again : End Sub\nDo : Again : Loop",
        // the depth limit, caught again and again
        ("Function Deep(n) : Deep = Deep(n + 1) + 0 : End Function\n"
         "Do : On Error Resume Next : Deep 1 : Loop"),
    };
    ScriptEngine engine;
    double mark = 0;
    for (const char* text : endless) {
        mark += 1;
        OneInterrupt interrupt(engine.Engine(), engine.Host(), mark);
        EXPECT_EQ(engine.Run("Level = " + std::to_string(mark) + "\n" + text), SCRIPT_E_INTERRUPTED)
            << text;
        EXPECT_TRUE(interrupt.Ended()) << text;
        EXPECT_TRUE(engine.Site().errors.empty()) << text;
        EXPECT_EQ(engine.Describe("1 + 1"), "Integer:2") << "after " << text;
    }
}

TEST(EngineTest, AnInterruptWithoutARunStopsNoLaterRun) {
    ScriptEngine engine;
    EXPECT_EQ(engine.Engine().InterruptScriptThread(SCRIPTTHREADID_BASE, nullptr, 0), S_OK);
    EXPECT_EQ(engine.Run("x = 0 : For i = 1 To 5000 : x = x + i : Next"), S_OK);
    EXPECT_EQ(engine.Describe("x"), "Long:12502500");
}

// Counts its calls; asks to stop at the call given (0: never), or interrupts the engine then.
class CountingCallback final : public IVbsStepCallback {
public:
    explicit CountingCallback(int stopAt, IActiveScript* interrupt = nullptr)
        : stopAt_(stopAt), interrupt_(interrupt) {}
    HRESULT OnScriptSteps() override {
        if (++calls != stopAt_) {
            return S_OK;
        }
        if (interrupt_ != nullptr) {
            return interrupt_->InterruptScriptThread(SCRIPTTHREADID_CURRENT, nullptr, 0);
        }
        return S_FALSE;
    }
    int calls = 0;

private:
    int stopAt_;
    IActiveScript* interrupt_;
};

CInterfacePtr<IVbsScriptControl> ControlOf(ScriptEngine& engine) {
    CInterfacePtr<IVbsScriptControl> control;
    EXPECT_EQ(engine.Engine().QueryInterface(IVbsScriptControl::kIid, control.PutVoid()), S_OK);
    return control;
}

TEST(EngineTest, TheStepCallbackIsCalledDuringALongRunAndCanStopIt) {
    ScriptEngine engine;
    CInterfacePtr<IVbsScriptControl> control = ControlOf(engine);
    // Asked by its answer, or by interrupting from inside; Resume Next catches neither.
    for (const bool byInterrupt : {false, true}) {
        CountingCallback callback(3, byInterrupt ? &engine.Engine() : nullptr);
        ASSERT_EQ(control->SetStepCallback(&callback, 1), S_OK);
        EXPECT_EQ(engine.Run("On Error Resume Next : Do : Loop"), SCRIPT_E_INTERRUPTED);
        EXPECT_EQ(callback.calls, 3);
        EXPECT_TRUE(engine.Site().errors.empty());
        ASSERT_EQ(control->SetStepCallback(nullptr, 0), S_OK);
        EXPECT_EQ(engine.Describe("2 * 3"), "Integer:6");
    }
}

TEST(EngineTest, TheStepCallbackComesEveryFewStepsAndLetsTheRunGoOn) {
    ScriptEngine engine;
    CInterfacePtr<IVbsScriptControl> control = ControlOf(engine);
    CountingCallback callback(0);
    constexpr int kSteps = 100 * kVbsStepsPerCheck;
    ASSERT_EQ(control->SetStepCallback(&callback, 0), S_OK); // at every look
    EXPECT_EQ(engine.Run("n = 0 : Do While n < " + std::to_string(kSteps) + " : n = n + 1 : Loop"),
              S_OK);
    EXPECT_EQ(engine.Describe("n"), "Long:" + std::to_string(kSteps));
    EXPECT_GE(callback.calls, 99);
    EXPECT_LE(callback.calls, 102);
    // A later interval is not reached by a short run.
    callback.calls = 0;
    ASSERT_EQ(control->SetStepCallback(&callback, 3600 * 1000), S_OK);
    EXPECT_EQ(engine.Run("n = 0 : Do While n < 10000 : n = n + 1 : Loop"), S_OK);
    EXPECT_EQ(callback.calls, 0);
    // And the budget still counts every step across the looks: the run's start takes one,
    // each turn one, so the last turn that the budget allows does not jump back.
    ASSERT_EQ(control->SetStepCallback(nullptr, 0), S_OK);
    constexpr int kLimit = 3 * kVbsStepsPerCheck + 5;
    ASSERT_EQ(control->SetStepLimit(kLimit), S_OK);
    EXPECT_EQ(engine.Run("n = 0 : Do : n = n + 1 : Loop"), SCRIPT_E_REPORTED);
    EXPECT_EQ(engine.Describe("n"), "Integer:" + std::to_string(kLimit));
}

TEST(EngineTest, GlobalMembersAreBoundOnceAndWinOverBuiltins) {
    ScriptEngine engine;
    EXPECT_EQ(engine.Site().itemRequests, 0); // asked for only when needed
    ASSERT_EQ(engine.Run("s = 0\nFor i = 1 To 100\ns = s + Sin(i)\nNext"), S_OK);
    EXPECT_EQ(engine.Describe("s"), "Double:105050");
    EXPECT_EQ(engine.Host().Lookups("Sin"), 1);
    EXPECT_EQ(engine.Host().Calls(), 100);
    EXPECT_EQ(engine.Site().itemRequests, 1);
    EXPECT_EQ(engine.Describe("Timer"), "Double:12345");
}

TEST(EngineTest, ItemNameAndPropertiesOfTheItem) {
    ScriptEngine engine;
    ASSERT_EQ(engine.Run("Host.Level = 3\nLevel = Level * 2"), S_OK);
    EXPECT_EQ(engine.Host().Level(), 6.0);
    EXPECT_EQ(engine.Describe("Host.Level + Level"), "Double:12");
}

TEST(EngineTest, ScriptGlobalsWinOverGlobalMembers) {
    ScriptEngine engine;
    ASSERT_EQ(engine.Run("Function Sin(x): Sin = -x: End Function"), S_OK);
    EXPECT_EQ(engine.Describe("Sin(2)"), "Integer:-2");
    EXPECT_EQ(engine.Describe("Host.Sin(2)"), "Double:1002");
}

TEST(EngineTest, ExpressionTextReturnsItsValue) {
    ScriptEngine engine;
    HRESULT hr = E_FAIL;
    CVariant value = engine.Eval("6 * 7", &hr);
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(value.Type(), VT_I2);
    EXPECT_EQ(value.Get().iVal, 42);
}

TEST(EngineTest, EnterAndLeaveAreBalanced) {
    ScriptEngine engine;
    engine.Run("x = 1");
    engine.Run("x = 1 / 0");
    EXPECT_EQ(engine.Site().entered, 2);
    EXPECT_EQ(engine.Site().left, 2);
}

TEST(EngineTest, ScriptDispatchCallsProceduresAndReadsVariables) {
    ScriptEngine engine;
    ASSERT_EQ(engine.Run("Dim total: total = 5\nFunction Add(a, b): Add = a + b: End Function"),
              S_OK);
    CInterfacePtr<IDispatch> global;
    ASSERT_EQ(engine.Engine().GetScriptDispatch(nullptr, global.Put()), S_OK);
    const OLECHAR* names[] = {u"add"};
    DISPID add = DISPID_UNKNOWN;
    ASSERT_EQ(global->GetIDsOfNames(IID_NULL, names, 1, 0, &add), S_OK);
    VARIANT args[2] = {CVariant(int32_t{2}).Detach(), CVariant(int32_t{40}).Detach()};
    DISPPARAMS params{args, nullptr, 2, 0};
    CVariant result;
    ASSERT_EQ(
        global->Invoke(add, IID_NULL, 0, DISPATCH_METHOD, &params, result.Put(), nullptr, nullptr),
        S_OK);
    EXPECT_EQ(result.Get().lVal, 42);
    const OLECHAR* total[] = {u"Total"};
    DISPID id = DISPID_UNKNOWN;
    ASSERT_EQ(global->GetIDsOfNames(IID_NULL, total, 1, 0, &id), S_OK);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    ASSERT_EQ(global->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, result.Put(), nullptr,
                             nullptr),
              S_OK);
    EXPECT_EQ(result.Get().iVal, 5);
}

TEST(EngineTest, CreateObjectWithoutRegisteredClassFails) {
    ScriptEngine engine;
    EXPECT_EQ(engine.Run("Set o = CreateObject(\"No.Such.Class\")"), SCRIPT_E_REPORTED);
    EXPECT_EQ(engine.LastError(), "429 0:8");
}

TEST(EngineActivationTest, CreateObjectMakesRegisteredClasses) {
    ASSERT_EQ(CallDllRegisterServer(TextFromUtf8(COM_TEST_SERVER_PATH)), S_OK);
    ScriptEngine engine;
    EXPECT_EQ(engine.Describe("CreateObject(\"ComTest.Object\").Add(2, 3)"), "Double:5");
    EXPECT_EQ(engine.Describe("GetObject(\"\", \"ComTest.Object\").Repeat(\"ab\", 2)"),
              "String:abab");
    // No running objects are kept, and no file is bound.
    EXPECT_EQ(engine.Describe("GetObject(, \"ComTest.Object\")"), "error 429");
    EXPECT_EQ(engine.Describe("GetObject(\"some file\")"), "error 432");
    EXPECT_EQ(engine.Describe("CreateObject(\"ComTest.Object\", \"\").Add(2, 3)"), "Double:5");
    EXPECT_EQ(engine.Describe("CreateObject(\"ComTest.Object\", \"far.away.example\")"),
              "error 462");
}

TEST(EngineActivationTest, LibraryRegistersAndServesTheEngine) {
    ASSERT_EQ(CallDllRegisterServer(TextFromUtf8(VBSCRIPT_LIBRARY_PATH)), S_OK);
    CInterfacePtr<IActiveScript> engine;
    ASSERT_EQ(CoCreateInstance(CLSID_VBScript, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveScript,
                               engine.PutVoid()),
              S_OK);
    CInterfacePtr<IActiveScriptParse> parse;
    ASSERT_EQ(engine.As(parse), S_OK);
    CHostSite site;
    ASSERT_EQ(engine->SetScriptSite(&site), S_OK);
    ASSERT_EQ(parse->InitNew(), S_OK);
    ASSERT_EQ(engine->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
    CVariant value;
    ASSERT_EQ(parse->ParseScriptText(u"1 + 1", nullptr, nullptr, nullptr, 0, 0,
                                     SCRIPTTEXT_ISEXPRESSION, value.Put(), nullptr),
              S_OK);
    EXPECT_EQ(value.Get().iVal, 2);
    // The engine creates objects of registered classes by ProgID, itself among them.
    ASSERT_EQ(parse->ParseScriptText(u"Set inner = CreateObject(\"VBScript\")", nullptr, nullptr,
                                     nullptr, 0, 0, 0, nullptr, nullptr),
              SCRIPT_E_REPORTED); // the engine has no IDispatch: it is no automation object
    ASSERT_EQ(site.errors.size(), 1u);
    EXPECT_EQ(site.errors[0].number, 429);
    EXPECT_EQ(engine->Close(), S_OK);
}

} // namespace
