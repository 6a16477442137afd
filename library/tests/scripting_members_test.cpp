// The scripting operations of the environment: debug memories, the output and answer texts,
// prompts, information messages and errors a script raises. Called through the contract class,
// as the script object library calls them.

#include "library/message_lines.h"
#include "library/tests/environment_fixture.h"
#include "platform/com/cvariant.h"

namespace {

using Lines = std::vector<Text>;

class ScriptingMembersTest : public EnvironmentTest {
protected:
    Text DM(int32_t index) {
        CVariant value = CVariant::Attach(script.GetDM(index));
        EXPECT_EQ(value.Type(), VT_BSTR) << index;
        return Text(value.String());
    }
    COlvaneironment& Host() { return environment; }
};

TEST_F(ScriptingMembersTest, DebugMemoriesHoldTheTextsOfValues) {
    EXPECT_EQ(DM(7), u"") << "nothing stored yet";
    script.PutDM(5, CVariant(2.0).Get());
    script.PutDM(0, CVariant(u"zero").Get());
    script.PutDM(101, CVariant(u"beyond").Get());
    struct Case {
        int32_t index;
        TextView text;
    };
    for (const Case c :
         {Case{-1, u""}, Case{0, u""}, Case{3, u""}, Case{5, u"2"}, Case{6, u""}, Case{101, u""}}) {
        EXPECT_EQ(DM(c.index), c.text) << c.index;
    }
    EXPECT_EQ(Host().DebugMemories(), (Lines{u"", u"", u"", u"", u"2"}));

    script.PutDM(100, CVariant(true).Get());
    EXPECT_EQ(DM(100), u"-1") << "the automation rules write a truth value as a number";
    EXPECT_EQ(Host().DebugMemories().size(), 100u);
    script.ClearDMs();
    EXPECT_TRUE(Host().DebugMemories().empty());
    EXPECT_EQ(DM(5), u"");
}

TEST_F(ScriptingMembersTest, OutputLinesEndInLineEnds) {
    script.VBOutputWrite(CVariant(u"a").Get());
    script.VBOutputWrite(CVariant(1.5).Get());
    EXPECT_EQ(Host().OutputText(), u"a\r\n1.5\r\n");
    script.ClearVBOutput();
    EXPECT_EQ(Host().OutputText(), u"");
}

TEST_F(ScriptingMembersTest, TheEditorsAnswerIsTheTextOfTheLastValue) {
    script.PutVBRunAns7865434jklmn(CVariant(42.0).Get());
    script.PutVBRunAns7865434jklmn(CVariant(u"last").Get());
    EXPECT_EQ(Host().AnswerText(), u"last");
    VARIANT unconvertible{};
    unconvertible.vt = VT_ERROR;
    script.PutVBRunAns7865434jklmn(unconvertible);
    EXPECT_EQ(Host().AnswerText(), u"") << "a value without a text gives an empty one";
}

TEST_F(ScriptingMembersTest, PromptAsksWithTheTextOfTheValue) {
    model.typed = u"typed";
    EXPECT_EQ(script.Prompt(CVariant(12.5).Get()), u"typed");
    model.typed.reset();
    EXPECT_EQ(script.Prompt(CVariant(u"Rate?").Get()), u"") << "cancelled";
    ASSERT_EQ(model.prompts.size(), 2u);
    for (const StandInModel::Prompt& p : model.prompts) {
        EXPECT_EQ(p.title, u"vbs Prompt");
        EXPECT_EQ(p.input, u"");
    }
    EXPECT_EQ(model.prompts[0].message, u"12.5");
    EXPECT_EQ(model.prompts[1].message, u"Rate?");
}

TEST(SplitMessageLinesTest, LineFeedsOrElseCarriageReturnsEndLines) {
    struct Case {
        TextView text;
        Lines lines;
    };
    const Case cases[] = {
        {u"a\r\nb", {u"a", u"b"}},      {u"a\rb", {u"a", u"b"}},
        {u"a\nb", {u"a", u"b"}},        {u"word\n", {u"word"}},
        {u"word\r", {u"word"}},         {u"", {u""}},
        {u"a\n\nb", {u"a", u"", u"b"}}, {u"a\r\rb\n", {u"ab"}},
        {u"a\n\n", {u"a", u""}},        {u"\n", {u""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitMessageLines(c.text), c.lines) << TextToUtf8(c.text);
    }
}

TEST_F(ScriptingMembersTest, InformationMessagesBecomeTheModelsLines) {
    script.InfoMsg(CVariant(u"a\r\nb").Get());
    EXPECT_EQ(model.MessageLines(), (Lines{u"a", u"b"}));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ScriptingMembersTest, RaisedErrorsAreRecordedAndTheFirstWins) {
    EXPECT_EQ(script.IsExecErrSet(), 0.0);
    script.ExecErr(CVariant(u"first\rline two").Get());
    script.ExecErr(CVariant(u"second").Get());
    EXPECT_EQ(Messages(), (Lines{u"first", u"line two"}));
    EXPECT_EQ(script.IsExecErrSet(), -1.0);
}

} // namespace
