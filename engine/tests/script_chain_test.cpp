// Commands through the real chain: the libraries registered into the test's class store, the
// engine created through it, the named item Scripter, the script object forwarding to the
// model's environment, and the answer coming back through the receiver. The site's own
// behaviour is tested on a host of its tests' own (scripting/tests).

#include "engine/tests/script_model_fixture.h"

#include <cmath>
#include <fstream>

namespace {

using Lines = std::vector<Text>;

class ScriptChainTest : public ScriptModelTest {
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

TEST_F(ScriptChainTest, ACommandReachesAnOperationAndItsAnswerTheModel) {
    model.AnswerAt(1).SetValue(7.0);
    EXPECT_EQ(ValueOf(u"A1 * 2 + 3"), 17.0);
    EXPECT_TRUE(Site().IsLive());
    EXPECT_EQ(Site().RunCounter(), 1);
}

TEST_F(ScriptChainTest, CalculatorFunctionsWinWhateverTheirCase) {
    // Degrees: the calculator's Sin, not the engine's own.
    for (TextView name : {u"sin", u"SIN", u"Sin"}) {
        EXPECT_EQ(ValueOf(Text(name) + u"(0)"), 0.0) << TextToUtf8(name);
        EXPECT_NEAR(ValueOf(Text(name) + u"(30)"), 0.5, 1e-15) << TextToUtf8(name);
    }
}

TEST_F(ScriptChainTest, TextArgumentsArriveAsNumbers) {
    EXPECT_NEAR(ValueOf(u"ASin(\"0.5\")"), 30.0, 1e-12);
    EXPECT_EQ(ValueOf(u"Abs(\"-2.25\")"), 2.25);
}

TEST_F(ScriptChainTest, AFailingOperationStopsTheCommandWithItsOwnLines) {
    const Lines expected = LinesOf([](CDLLIFaceParent& script) { script.Log2(-1.0); });
    ASSERT_FALSE(expected.empty());
    EXPECT_FALSE(Run(u"Log2(-1) : stopped = 1"));
    EXPECT_EQ(Errors().Messages(), expected) << "not the engine's report of the failed call";
    EXPECT_EQ(ValueOf(u"stopped"), 0.0) << "nothing after the failing call ran";
}

TEST_F(ScriptChainTest, TheFirstErrorOfARunWins) {
    EXPECT_FALSE(Run(u"1 : ExecErr(\"first\") : x = Log2(-1)"));
    EXPECT_EQ(Errors().Messages(), (Lines{u"first"}));
    EXPECT_FALSE(Run(u"1 : ExecErr(\"goes on\") : DM(1) = IsExecErrSet()"));
    EXPECT_EQ(Errors().Messages(), (Lines{u"goes on"}));
    EXPECT_EQ(ValueOf(u"DM(1)"), -1.0) << "the script ran to its end";
}

TEST_F(ScriptChainTest, AnEngineThatCannotBeCreatedIsReportedInAMessageBox) {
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

TEST_F(ScriptChainTest, FilesAScriptLeavesOpenAreClosedWhenTheParseCallReturns) {
    const std::filesystem::path file = config.Folder() / "left-open.txt";
    const Text path = TextFromUtf8(file.string());
    EXPECT_EQ(ValueOf(u"FileOpen(\"" + path + u"\", \"w\") + FileWriteLine(1, \"kept\")"), 0.0);
    EXPECT_EQ(ValueOf(u"FileEOF(1)"), 0.0) << "handle 1 names no file any more";
    std::ifstream written(file);
    std::string line;
    std::getline(written, line);
    EXPECT_EQ(line, "kept ");
}

TEST_F(ScriptChainTest, ScriptingOperationsThroughCommands) {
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

TEST_F(ScriptChainTest, TheHostsTextsSurviveEngineRestarts) {
    EXPECT_EQ(ValueOf(u"1 : DM(1) = \"kept\" : VBOutputWrite(\"out\")"), 1.0);
    Site().CloseEngine();
    EXPECT_EQ(ValueOf(u"Len(DM(1))"), 4.0);
    EXPECT_EQ(model.Environment().OutputText(), u"out\r\n");
}

} // namespace
