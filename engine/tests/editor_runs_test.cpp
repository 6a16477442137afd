// The program editor's syntax check and its runs of single statements against its code, on the
// real engine.

#include "engine/editor_runs.h"
#include "engine/tests/script_model_fixture.h"

namespace {

using Lines = std::vector<Text>;

class EditorRunsTest : public ScriptModelTest {
protected:
    bool Compile(TextView code) { return CompileProgramText(Site(), code, Errors()); }
    bool Statement(TextView code, TextView statement, bool evaluate) {
        last = RunEditorStatement(Site(), code, statement, evaluate, Errors());
        return last.succeeded;
    }
    const COlvaneironment& Host() { return model.Environment(); }

    EditorRun last; // what the last statement left behind
};

TEST_F(EditorRunsTest, CompilePlacesAnErrorOnItsLineAndColumnOfTheCode) {
    struct Case {
        const char16_t* code;
        bool accepted;
        int32_t line;   // 0-based within the code
        int32_t column; // 0-based within that line
    };
    const Case cases[] = {
        {u"Function Sq (x)\r\n\tSq = x * x\r\nEnd Function\r\n", true, 0, 0},
        {u"Dim a\r\nDim b\r\nx = 1 +)\r\n", false, 2, 7},
        {u"x = )", false, 0, 4},
        {u"Sub P ()\r\n\tIf x Then\r\nEnd Sub\r\n", false, 2, 4}, // Sub where If belongs
    };
    for (const Case& c : cases) {
        const std::string shown = TextToUtf8(c.code);
        EXPECT_EQ(Compile(c.code), c.accepted) << shown;
        EXPECT_EQ(Errors().HasError(), !c.accepted) << shown;
        if (!c.accepted) {
            EXPECT_EQ(Errors().Line(), c.line) << shown;
            EXPECT_EQ(Errors().Position(), c.column) << shown;
            EXPECT_EQ(Errors().Messages().size(), 1u) << shown << ": no source line";
        }
        EXPECT_TRUE(Site().Segments()[SegmentKind::Program].Get().empty()) << shown;
    }
}

TEST_F(EditorRunsTest, CompileRunsNothing) {
    EXPECT_TRUE(Compile(u"DM(1) = 5\r\n"));
    EXPECT_TRUE(Host().DebugMemories().empty());
}

TEST_F(EditorRunsTest, EvalGivesTheStatementsValueAsTheAnswerText) {
    const TextView code = u"Function Sq (x)\r\n\tSq = x * x\r\nEnd Function";
    ASSERT_TRUE(Statement(code, u"Sq(4) + 1", true)) << TextToUtf8(Errors().Messages().front());
    EXPECT_EQ(Host().AnswerText(), u"17");
    EXPECT_EQ(last.answer, u"17");
    ASSERT_TRUE(Statement(code, u"1+2", true));
    EXPECT_EQ(Host().AnswerText(), u"3");
    EXPECT_EQ(last.answer, u"3");
    EXPECT_EQ(Site().Segments()[SegmentKind::Program].Get(), Text(code) + u"\r\n")
        << "the code ends its last line before the statement";
}

TEST_F(EditorRunsTest, RunLeavesOutputAndDebugMemoriesBehind) {
    const TextView code = u"Sub Fill ()\r\n\tDM(2) = 7\r\n\tDM(5) = \"five\"\r\n"
                          u"\tVBOutputWrite \"done\"\r\nEnd Sub\r\n";
    ASSERT_TRUE(Statement(code, u"Fill", false));
    EXPECT_EQ(DebugMemoryLines(Host()), u"DM2: 7\r\nDM5: five\r\n");
    EXPECT_EQ(Host().OutputText(), u"done\r\n");
    EXPECT_EQ(last.debugMemories, u"DM2: 7\r\nDM5: five\r\n") << "the result holds the same";
    EXPECT_EQ(last.output, u"done\r\n");
}

TEST_F(EditorRunsTest, AnErrorInTheStatementIsInTheCommand) {
    EXPECT_FALSE(Statement(u"Dim a\r\n", u"2 +)", true));
    EXPECT_TRUE(Errors().InCommand());
    EXPECT_EQ(Errors().Position(), static_cast<int32_t>(kEditorAnswerPrefix.size()) + 3);
    EXPECT_FALSE(Statement(u"Dim a\r\n", u"x = )", false));
    EXPECT_TRUE(Errors().InCommand());
    EXPECT_EQ(Errors().Position(), 4);
}

TEST_F(EditorRunsTest, AnErrorInTheCodeIsOnItsLine) {
    EXPECT_FALSE(Statement(u"Dim a\r\nDim b\r\nb = 1 / 0\r\n", u"a", true));
    EXPECT_FALSE(Errors().InCommand());
    EXPECT_EQ(Errors().Line(), 2);
    EXPECT_EQ(Errors().Messages().size(), 1u);
}

TEST_F(EditorRunsTest, EmptyDebugMemoriesAreNotListed) {
    EXPECT_EQ(DebugMemoryLines(Host()), u"");
    ASSERT_TRUE(Statement(u"", u"DM(3) = \"\" : DM(100) = 1.5 : DM(101) = 2", false));
    EXPECT_EQ(DebugMemoryLines(Host()), u"DM100: 1.5\r\n");
}

} // namespace
