// The script host through the real chain: the libraries registered into the test's class store,
// the engine created through it, the named item Scripter, the script object forwarding to the
// model's environment, and the answer coming back through the receiver.

#include "engine/program_composition.h"
#include "engine/tests/script_model_fixture.h"
#include "olvane/olvane_ids.h"

#include <cmath>
#include <fstream>

namespace {

using Lines = std::vector<Text>;

class ScriptSiteTest : public ScriptModelTest {
protected:
    // Runs a command that must succeed and gives its value.
    double ValueOf(TextView command) {
        model.AnswerAt(0).Clear();
        EXPECT_TRUE(Run(command)) << TextToUtf8(command) << ": " << FirstMessage();
        EXPECT_EQ(model.AnswerAt(0).kind, 1) << TextToUtf8(command);
        return Answer();
    }
    std::string FirstMessage() {
        return Errors().Messages().empty() ? std::string() : TextToUtf8(Errors().Messages()[0]);
    }
    // The lines an operation records on a fresh record when called directly.
    template <class Call>
    Lines LinesOf(Call call) {
        Errors().Reset();
        call(model.Environment());
        Lines lines = Errors().Messages();
        Errors().Reset();
        return lines;
    }
};

TEST_F(ScriptSiteTest, ACommandReachesAnOperationAndItsAnswerTheModel) {
    model.AnswerAt(1).SetValue(7.0);
    EXPECT_EQ(ValueOf(u"A1 * 2 + 3"), 17.0);
    EXPECT_TRUE(Site().IsLive());
    EXPECT_EQ(Site().RunCounter(), 1);
}

TEST_F(ScriptSiteTest, CalculatorFunctionsWinWhateverTheirCase) {
    // Degrees: the calculator's Sin, not the engine's own.
    for (TextView name : {u"sin", u"SIN", u"Sin"}) {
        EXPECT_EQ(ValueOf(Text(name) + u"(0)"), 0.0) << TextToUtf8(name);
        EXPECT_NEAR(ValueOf(Text(name) + u"(30)"), 0.5, 1e-15) << TextToUtf8(name);
    }
}

TEST_F(ScriptSiteTest, TextArgumentsArriveAsNumbers) {
    EXPECT_NEAR(ValueOf(u"ASin(\"0.5\")"), 30.0, 1e-12);
    EXPECT_EQ(ValueOf(u"Abs(\"-2.25\")"), 2.25);
}

TEST_F(ScriptSiteTest, AFailingOperationStopsTheCommandWithItsOwnLines) {
    const Lines expected = LinesOf([](CDLLIFaceParent& script) { script.Log2(-1.0); });
    ASSERT_FALSE(expected.empty());
    EXPECT_FALSE(Run(u"Log2(-1) : stopped = 1"));
    EXPECT_EQ(Errors().Messages(), expected) << "not the engine's report of the failed call";
    EXPECT_EQ(ValueOf(u"stopped"), 0.0) << "nothing after the failing call ran";
}

TEST_F(ScriptSiteTest, TheFirstErrorOfARunWins) {
    EXPECT_FALSE(Run(u"1 : ExecErr(\"first\") : x = Log2(-1)"));
    EXPECT_EQ(Errors().Messages(), (Lines{u"first"}));
    EXPECT_FALSE(Run(u"1 : ExecErr(\"goes on\") : DM(1) = IsExecErrSet()"));
    EXPECT_EQ(Errors().Messages(), (Lines{u"goes on"}));
    EXPECT_EQ(ValueOf(u"DM(1)"), -1.0) << "the script ran to its end";
}

TEST_F(ScriptSiteTest, GlobalsPersistUntilThe101stSuccessfulRun) {
    EXPECT_EQ(ValueOf(u"1 : kept = 3"), 1.0);
    for (int run = 2; run <= CScriptSite::kRunsPerEngine; ++run) {
        ASSERT_EQ(ValueOf(u"kept"), 3.0) << "run " << run;
        if (run % 25 == 0) {
            EXPECT_FALSE(Run(u"Log2(-1)")) << "failed runs do not count";
            EXPECT_FALSE(Run(u"1 +")) << "nor do syntax errors";
        }
    }
    EXPECT_EQ(Site().RunCounter(), CScriptSite::kRunsPerEngine);
    EXPECT_TRUE(Site().IsLive());
    EXPECT_EQ(ValueOf(u"kept"), 3.0) << "the 101st run still sees it";
    EXPECT_FALSE(Site().IsLive()) << "and closes the engine";
    EXPECT_EQ(ValueOf(u"kept"), 0.0) << "a new engine starts without it";
    EXPECT_EQ(Site().RunCounter(), 1);
}

TEST_F(ScriptSiteTest, ASyntaxErrorInACommandOnANewEngine) {
    EXPECT_FALSE(Run(u"2+3+)"));
    EXPECT_TRUE(Errors().InCommand());
    EXPECT_EQ(Errors().Line(), 0);
    ASSERT_EQ(Errors().Messages().size(), 1u) << "the source line is the command itself";
    EXPECT_FALSE(Errors().Messages()[0].empty());
    EXPECT_EQ(Errors().Position(), static_cast<int32_t>(kAnswerPrefix.size()) + 4);
    EXPECT_TRUE(Site().IsLive()) << "a failed run leaves the engine live";
    EXPECT_EQ(Site().RunCounter(), 0);
}

TEST_F(ScriptSiteTest, ASyntaxErrorInACommandOnALiveEngine) {
    ASSERT_TRUE(Run(u"1"));
    EXPECT_FALSE(Run(u"2+3+)"));
    EXPECT_FALSE(Errors().InCommand());
    EXPECT_EQ(Errors().Line(), -1);
    EXPECT_EQ(Errors().Messages().size(), 1u);
    EXPECT_EQ(Errors().Position(), static_cast<int32_t>(kAnswerPrefix.size()) + 4);
    EXPECT_TRUE(Site().IsLive());
}

TEST_F(ScriptSiteTest, ErrorsInTheProgramCarryTheirSourceLine) {
    Site().SetProgramText(u"Dim a\r\nDim b\r\n  x = )  \r\n");
    Site().CloseEngine();
    EXPECT_FALSE(Run(u"1"));
    ASSERT_EQ(Errors().Messages().size(), 2u);
    EXPECT_EQ(Errors().Messages()[1], u"#3: x = )");
    EXPECT_EQ(Errors().Line(), 2);
    EXPECT_FALSE(Errors().InCommand());

    Site().CloseEngine();
    EXPECT_FALSE(Site().RunScript(Text(kAnswerPrefix) + u"1", Errors(), false));
    EXPECT_EQ(Errors().Messages().size(), 1u) << "without the flag only the description";
}

TEST_F(ScriptSiteTest, RunTimeErrorsOfTopLevelStatementsAreMappedToo) {
    Site().SetPreambleText(u"Const p = 1\r\n");
    Site().SetConstantsText(u"Const g = 9.8\r\n");
    Site().SetProgramText(u"Dim d\r\nd = 1 / 0\r\n");
    Site().CloseEngine();
    EXPECT_FALSE(Run(u"1"));
    ASSERT_EQ(Errors().Messages().size(), 2u);
    EXPECT_EQ(Errors().Messages()[1], u"#2: d = 1 / 0");
    EXPECT_EQ(Errors().Line(), 1);
}

TEST_F(ScriptSiteTest, ParsingAloneLeavesTheProgramWaitingForARun) {
    Site().CloseEngine();
    model.AnswerAt(0).Clear();
    EXPECT_TRUE(Site().ParseScript(Text(kAnswerPrefix) + u"42", Errors(), true));
    EXPECT_EQ(model.AnswerAt(0).kind, 0) << "nothing ran";
    EXPECT_EQ(Site().RunCounter(), 0);
    EXPECT_TRUE(Site().RunScript(u"", Errors(), true));
    EXPECT_EQ(Answer(), 42.0);
    EXPECT_FALSE(Site().ParseScript(u"x = (", Errors(), true));
    EXPECT_EQ(Errors().Messages().size(), 1u);
}

TEST_F(ScriptSiteTest, TheNamedItemIsTheScriptObject) {
    IUnknown* object = nullptr;
    ITypeInfo* info = nullptr;
    EXPECT_EQ(Site().GetItemInfo(u"sCRIPTER", SCRIPTINFO_IUNKNOWN, &object, nullptr), S_OK);
    EXPECT_EQ(object, GetUnkScriptObj());
    ASSERT_NE(object, nullptr);
    object->Release();

    struct Case {
        const char16_t* name;
        uint32_t mask;
        bool giveObject;
        bool giveInfo;
        HRESULT result;
    };
    const Case cases[] = {
        {u"Scripter", SCRIPTINFO_ITYPEINFO, false, true, TYPE_E_ELEMENTNOTFOUND},
        {u"Scripter", SCRIPTINFO_IUNKNOWN | SCRIPTINFO_ITYPEINFO, true, true,
         TYPE_E_ELEMENTNOTFOUND},
        {u"Other", SCRIPTINFO_IUNKNOWN, true, false, E_NOTIMPL},
        {u"Scripter", SCRIPTINFO_IUNKNOWN, false, false, E_INVALIDARG},
        {u"Scripter", SCRIPTINFO_ITYPEINFO, false, false, E_INVALIDARG},
    };
    for (const Case& c : cases) {
        object = reinterpret_cast<IUnknown*>(&info); // anything but null
        info = reinterpret_cast<ITypeInfo*>(&object);
        EXPECT_EQ(Site().GetItemInfo(c.name, c.mask, c.giveObject ? &object : nullptr,
                                     c.giveInfo ? &info : nullptr),
                  c.result)
            << TextToUtf8(c.name) << " " << c.mask;
        if (c.giveObject && c.result != E_INVALIDARG) {
            EXPECT_EQ(object, nullptr);
        }
        if (c.giveInfo && c.result != E_INVALIDARG) {
            EXPECT_EQ(info, nullptr);
        }
    }
}

TEST_F(ScriptSiteTest, TheSiteAnswersForBothItsInterfaces) {
    CInterfacePtr<IActiveScriptSiteWindow> window;
    ASSERT_EQ(Site().QueryInterface(IID_IActiveScriptSiteWindow, window.PutVoid()), S_OK);
    HWND handle = &handle;
    EXPECT_EQ(window->GetWindow(&handle), S_OK);
    EXPECT_EQ(handle, nullptr) << "the model keeps no window";
    CInterfacePtr<IUnknown> unknown;
    EXPECT_EQ(window->QueryInterface(IID_IUnknown, unknown.PutVoid()), S_OK);
    EXPECT_EQ(unknown.Get(), static_cast<IActiveScriptSite*>(&Site()));
    CInterfacePtr<IDispatch> none;
    EXPECT_EQ(Site().QueryInterface(IDispatch::kIid, none.PutVoid()), E_NOINTERFACE);
    LCID locale = 0;
    EXPECT_EQ(Site().GetLCID(&locale), E_NOTIMPL);
}

TEST_F(ScriptSiteTest, AnEngineThatCannotBeCreatedIsReportedInAMessageBox) {
    // A class store that cannot be written: the engine never gets registered.
    setenv("XDG_CONFIG_HOME", "/dev/null/no-store", 1);
    EXPECT_FALSE(Run(u"1"));
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0], u"Failed to create script engine.\r\nIt appears there is "
                                       u"something wrong with your VBScript environment"
                                       u"Failed creating instance");
    EXPECT_EQ(Site().DetailText(), u"Failed creating instance");
    EXPECT_FALSE(Errors().HasError()) << "the message box is the only report";
    EXPECT_FALSE(Site().IsLive());

    setenv("XDG_CONFIG_HOME", config.Folder().c_str(), 1);
    EXPECT_EQ(ValueOf(u"6*7"), 42.0) << "the next run registers and starts again";
    EXPECT_EQ(Site().DetailText(), u"");
    EXPECT_EQ(dialogs.messageBoxes.size(), 1u);
}

TEST_F(ScriptSiteTest, ClosingWithoutAnEngineIsHarmless) {
    Site().CloseEngine();
    Site().CloseEngine();
    EXPECT_FALSE(Site().IsLive());
    EXPECT_TRUE(dialogs.messageBoxes.empty());
    EXPECT_EQ(ValueOf(u"1"), 1.0);
}

TEST_F(ScriptSiteTest, FilesAScriptLeavesOpenAreClosedWhenTheParseCallReturns) {
    const std::filesystem::path file = config.Folder() / "left-open.txt";
    const Text path = TextFromUtf8(file.string());
    EXPECT_EQ(ValueOf(u"FileOpen(\"" + path + u"\", \"w\") + FileWriteLine(1, \"kept\")"), 0.0);
    EXPECT_EQ(ValueOf(u"FileEOF(1)"), 0.0) << "handle 1 names no file any more";
    std::ifstream written(file);
    std::string line;
    std::getline(written, line);
    EXPECT_EQ(line, "kept ");
}

// A new engine gets the program and the command in separate parse calls, so neither a failing
// command nor the files the program opens reach into the other, nor into the next command.
class NewEngineTest : public ScriptSiteTest {
protected:
    NewEngineTest() {
        Site().SetPreambleText(u"Const p = 2\r\n");
        Site().SetConstantsText(u"Const g = 9.5\r\n");
        Site().SetProgramText(u"Dim opened\r\nopened = FileOpen(\"" + Path("program.txt") +
                              u"\", \"w\")\r\nFunction Q(x)\r\nQ = x * x\r\nEnd Function\r\n");
        Site().CloseEngine();
    }
    Text Path(const char* name) { return TextFromUtf8((config.Folder() / name).string()); }
};

TEST_F(NewEngineTest, AFailingFirstCommandLeavesTheProgramInTheEngine) {
    const TextView failing[] = {u"3 +* 4", u"1 / 0", u"Log2(-1)"};
    for (TextView command : failing) {
        SCOPED_TRACE(TextToUtf8(command));
        Site().CloseEngine();
        EXPECT_FALSE(Run(command));
        EXPECT_TRUE(Site().IsLive());
        EXPECT_EQ(ValueOf(u"Q(3) + p + g"), 20.5);
    }
}

TEST_F(NewEngineTest, ASyntaxErrorInTheFirstCommandStillMapsToTheCommand) {
    EXPECT_FALSE(Run(u"2+3+)"));
    EXPECT_TRUE(Errors().InCommand());
    EXPECT_EQ(Errors().Line(), 0);
    EXPECT_EQ(Errors().Messages().size(), 1u);
    EXPECT_EQ(Errors().Position(), static_cast<int32_t>(kAnswerPrefix.size()) + 4);
}

TEST_F(NewEngineTest, FilesTheProgramOpensAreClosedBeforeTheFirstCommand) {
    EXPECT_EQ(ValueOf(u"FileWriteLine(1, \"from the command\") + opened"), 1.0);
    EXPECT_EQ(ValueOf(u"FileOpen(\"" + Path("command.txt") + u"\", \"w\")"), 1.0)
        << "handles start at 1 in the command";
    std::ifstream program(config.Folder() / "program.txt");
    std::string line;
    EXPECT_FALSE(std::getline(program, line)) << "the command wrote into the program's file";
}

TEST_F(NewEngineTest, EveryRecycledEngineStartsTheProgramAfresh) {
    EXPECT_EQ(ValueOf(u"1"), 1.0);
    for (int run = 2; run <= CScriptSite::kRunsPerEngine + 1; ++run) {
        ASSERT_EQ(ValueOf(u"1"), 1.0) << "run " << run;
    }
    ASSERT_FALSE(Site().IsLive());
    EXPECT_FALSE(Run(u"3 +* 4"));
    EXPECT_EQ(ValueOf(u"Q(2)"), 4.0);
    EXPECT_EQ(ValueOf(u"g"), 9.5);
}

TEST_F(ScriptSiteTest, ScriptingOperationsThroughCommands) {
    EXPECT_EQ(ValueOf(u"1 : DM(5) = 2 : DM(0) = 9"), 1.0);
    EXPECT_EQ(ValueOf(u"DM(5) + 1"), 3.0) << "the text 2 reads back as a number";
    EXPECT_EQ(ValueOf(u"Len(DM(3)) + Len(DM(7)) + Len(DM(5))"), 1.0) << "only DM(5) holds a text";
    EXPECT_EQ(ValueOf(u"1 : VBOutputWrite(\"a\") : VBOutputWrite(2)"), 1.0);
    EXPECT_EQ(model.Environment().OutputText(), u"a\r\n2\r\n");
    EXPECT_EQ(ValueOf(u"1 : InfoMsg(\"a\" & vbCr & \"b\")"), 1.0);
    EXPECT_EQ(model.MessageLines(), (Lines{u"a", u"b"}));
    EXPECT_EQ(ValueOf(u"1 : InfoMsg(\"word\" & vbLf)"), 1.0);
    EXPECT_EQ(model.MessageLines(), (Lines{u"word"}));
    dialogs.typed = u"12";
    EXPECT_EQ(ValueOf(u"Prompt(\"How many?\") * 2"), 24.0);
    ASSERT_EQ(dialogs.prompts.size(), 1u);
    EXPECT_EQ(dialogs.prompts[0].message, u"How many?");
    EXPECT_EQ(ValueOf(u"1 : ClearDMs : ClearVBOutput"), 1.0);
    EXPECT_TRUE(model.Environment().DebugMemories().empty());
    EXPECT_EQ(model.Environment().OutputText(), u"");
}

TEST_F(ScriptSiteTest, TheHostsTextsSurviveEngineRestarts) {
    EXPECT_EQ(ValueOf(u"1 : DM(1) = \"kept\" : VBOutputWrite(\"out\")"), 1.0);
    Site().CloseEngine();
    EXPECT_EQ(ValueOf(u"Len(DM(1))"), 4.0);
    EXPECT_EQ(model.Environment().OutputText(), u"out\r\n");
}

} // namespace
