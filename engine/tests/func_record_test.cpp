// Function records (what a record line gives, with its limits, and written records read back),
// the procedure skeleton and the editor's line cutting.

#include "engine/func_record.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Lines = std::vector<Text>;

Text Repeat(char16_t c, std::size_t n) {
    return Text(n, c);
}

TEST(ParseFuncRecordTest, ReadsEveryField) {
    const CFuncDef entry = ParseFuncRecord(
        u"2\t-1\t0.5\t\"Area\"\t\"Area ()\"\t\"Area of a circle\"\t\"r: radius\"\t\"  spaced  \"");
    EXPECT_EQ(entry.action, -1);
    EXPECT_EQ(entry.value, 0.5);
    EXPECT_EQ(entry.name, u"Area");
    EXPECT_EQ(entry.insertText, u"Area ()");
    EXPECT_EQ(entry.label, u"Area of a circle");
    EXPECT_EQ(entry.helpLines, (Lines{u"r: radius", u"  spaced"}));
}

TEST(ParseFuncRecordTest, LeadingBlanksGoFromNamesAndTrailingOnesFromHelpLines) {
    const CFuncDef entry = ParseFuncRecord(u"1 0 0 \"  n\" \"  t \" \" d\" \"\" \" h \"");
    EXPECT_EQ(entry.name, u"n");
    EXPECT_EQ(entry.insertText, u"t ");
    EXPECT_EQ(entry.label, u"d");
    EXPECT_EQ(entry.helpLines, (Lines{u"", u" h"}));
}

TEST(ParseFuncRecordTest, FieldsAndTheirLimits) {
    struct Case {
        const char* what;
        Text record;
        Text name; // empty: nothing registers
        Text label;
        std::size_t help;
    };
    const Text ten = Repeat(u'n', 10);
    const Text fifty = Repeat(u'd', 50);
    Text tenHelp;
    for (int i = 0; i < 10; ++i) {
        tenHelp += u" \"" + Repeat(u'h', 50) + u'"';
    }
    const Case cases[] = {
        {"an empty template still registers", u"4 0 0 \"P\" \"\" \"Shows P\"", u"P", u"Shows P", 0},
        {"ten characters of name", u"4 0 0 \"" + ten + u"\" \"t\" \"d\"", ten, u"d", 0},
        {"eleven characters of name", u"4 0 0 \"" + ten + u"x\" \"t\" \"d\"", u"", u"", 0},
        {"fifty characters of display text", u"4 0 0 \"P\" \"t\" \"" + fifty + u"\" \"h\"", u"P",
         fifty, 1},
        {"sixty characters of display text lose the help lines",
         u"4 0 0 \"P\" \"t\" \"" + fifty + Repeat(u'x', 10) + u"\" \"h\"", u"P", fifty, 0},
        {"ten help lines", u"4 0 0 \"P\" \"t\" \"d\"" + tenHelp, u"P", u"d", 10},
        {"an eleventh help line is not read", u"4 0 0 \"P\" \"t\" \"d\"" + tenHelp + u" \"x\"",
         u"P", u"d", 10},
        {"no display text", u"4 0 0 \"P\" \"t\"", u"", u"", 0},
        {"no value", u"4 0 \"P\" \"t\" \"d\"", u"", u"", 0},
        {"nothing", u"", u"", u"", 0},
    };
    for (const Case& c : cases) {
        const CFuncDef entry = ParseFuncRecord(c.record);
        EXPECT_EQ(entry.name, c.name) << c.what;
        EXPECT_EQ(entry.label, c.label) << c.what;
        EXPECT_EQ(entry.helpLines.size(), c.help) << c.what;
    }
}

TEST(CutLinesAtCRTest, KeepsBlankLinesAndDropsTheFinalLineEnd) {
    struct Case {
        TextView text;
        Lines lines;
    };
    const Case cases[] = {
        {u"", {}},
        {u"a", {u"a"}},
        {u"a\r\n", {u"a"}},
        {u"a\r\nb", {u"a", u"b"}},
        {u"a\r\n\r\nb\r\n", {u"a", u"", u"b"}},
        {u"a\r\r\nb", {u"a", u"b"}},
        {u"a\rb", {u"a", u"b"}},
        {u"\r\nb", {u"", u"b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CutLinesAtCR(c.text), c.lines) << TextToUtf8(c.text);
    }
}

TEST(ProposedTemplateTest, CountsTheCommasOfTheArguments) {
    struct Case {
        TextView name;
        bool isSub;
        TextView arguments;
        TextView proposal;
    };
    const Case cases[] = {
        {u"Area", false, u"r", u"Area ()"}, {u"Hyp", false, u"a, b", u"Hyp (,)"},
        {u"Now2", false, u"", u"Now2 ()"},  {u"P", true, u"", u"P "},
        {u"P", true, u"a,b", u"P ,"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProposedTemplate(c.name, c.isSub, c.arguments), c.proposal) << TextToUtf8(c.name);
    }
}

TEST(ProcedureSkeletonTest, AFunctionHasItsReturnValueLine) {
    const ProcedureSpec sq{u"Sq", false, u"x", u"Sq ()", 4, u"Square"};
    EXPECT_EQ(ProcedureSkeleton(sq),
              u"Function Sq (x)\t'{A}4\t-1\t0\t\"Sq\"\t\"Sq ()\"\t\"Square\"\r\n"
              u"\tSq = 0\t'return value\r\n"
              u"End Function\r\n"
              u"\r\n");
}

TEST(ProcedureSkeletonTest, CaretOffsetsOfSubs) {
    struct Case {
        TextView arguments;
        int32_t offset;
    };
    for (const Case c : {Case{u"", 1}, Case{u"a,b", 0}, Case{u"a,b,c", -1}}) {
        const Text proposal = ProposedTemplate(u"P", true, c.arguments);
        const Text skeleton = ProcedureSkeleton({u"P", true, c.arguments, proposal, 5, u""});
        const std::size_t marker = skeleton.find(kProcedureMarker);
        ASSERT_NE(marker, Text::npos);
        const CFuncDef entry = ParseFuncRecord(skeleton.substr(marker + kProcedureMarker.size()));
        EXPECT_EQ(entry.action, c.offset) << TextToUtf8(c.arguments);
        EXPECT_EQ(entry.insertText, proposal);
        EXPECT_EQ(entry.label, u"P") << "the name stands in for a missing help text";
        EXPECT_TRUE(skeleton.starts_with(u"Sub P (" + Text(c.arguments) + u")\t'{A}5\t"));
        EXPECT_TRUE(skeleton.ends_with(u"\"P\"\r\nEnd Sub\r\n\r\n"));
    }
}

TEST(ProcedureSkeletonTest, HelpLinesStopAtTheFirstEmptyOne) {
    const Text skeleton =
        ProcedureSkeleton({u"F", false, u"", u"F ()", 1, u"First\r\nSecond\r\n\r\nLost"});
    const CFuncDef entry =
        ParseFuncRecord(skeleton.substr(skeleton.find(kProcedureMarker) + kProcedureMarker.size()));
    EXPECT_EQ(entry.label, u"First");
    EXPECT_EQ(entry.helpLines, (Lines{u"Second"}));
}

// The names a record registers are VBScript names of up to ten characters.
TEST(IsRecordNameTest, ALetterThenLettersDigitsOrUnderscores) {
    const struct {
        const char16_t* name;
        bool registers;
    } cases[] = {
        {u"Sq", true},         {u"a_1", true},
        {u"Abcdefghij", true}, {u"Abcdefghijk", false},
        {u"", false},          {u"9x", false},
        {u"_x", false},        {u"a b", false},
        {u"a-b", false},       {u"\u00e9t\u00e9", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsRecordName(c.name), c.registers) << TextToUtf8(c.name);
    }
}

TEST(FuncRecord, AllFieldsOfAProcedureMarker) {
    const CFuncDef entry =
        ParseFuncRecord(u"2\t-1\t0\t\"Area\"\t\"Area ( )\"\t\"Area of a circle\"\t\"r: radius\"");
    EXPECT_EQ(entry.name, u"Area");
    EXPECT_EQ(entry.insertText, u"Area ( )");
    EXPECT_EQ(entry.label, u"Area of a circle");
    EXPECT_EQ(entry.action, -1);
    EXPECT_EQ(entry.value, 0.0);
    EXPECT_EQ(entry.helpLines, Lines{u"r: radius"});
}

TEST(FuncRecord, EmptyQuotedFields) {
    const CFuncDef entry = ParseFuncRecord(u"4 0 1.5 \"x\" \"\" \"\" \"\" \"h\"");
    EXPECT_EQ(entry.name, u"x");
    EXPECT_EQ(entry.insertText, u"");
    EXPECT_EQ(entry.label, u"");
    EXPECT_EQ(entry.value, 1.5);
    // An empty help line stays, without the blank that made it readable.
    EXPECT_EQ(entry.helpLines, (Lines{u"", u"h"}));
}

TEST(FuncRecord, LeadingBlanksOfTextsAndTrailingOnesOfHelpLinesGo) {
    const CFuncDef entry = ParseFuncRecord(u"1 0 0 \"  n\" \" t \" \" d\" \" h  \"");
    EXPECT_EQ(entry.name, u"n");
    EXPECT_EQ(entry.insertText, u"t ");
    EXPECT_EQ(entry.label, u"d");
    EXPECT_EQ(entry.helpLines, Lines{u" h"});
}

TEST(FuncRecord, RecordsThatRegisterNothing) {
    const char16_t* const records[] = {
        u"",
        u"2",
        u"2\t-1\t0\t\"Area\"\t\"Area ( )\"",          // no display text
        u"2\t-1\t0\t\"ElevenChars\"\t\"t\"\t\"d\"",   // name beyond 10 characters
        u"2\tx\t0\t\"Area\"\t\"Area ( )\"\t\"Area\"", // caret offset not a number
        u"2\t-1\t0\tArea\t\"Area ( )\"\t\"Area\"",    // name not quoted
    };
    for (const char16_t* record : records) {
        const CFuncDef entry = ParseFuncRecord(record);
        EXPECT_TRUE(entry.name.empty()) << TextToUtf8(record);
        EXPECT_TRUE(entry.insertText.empty()) << TextToUtf8(record);
        EXPECT_TRUE(entry.label.empty()) << TextToUtf8(record);
        EXPECT_TRUE(entry.helpLines.empty()) << TextToUtf8(record);
    }
}

TEST(FuncRecord, LongDisplayTextIsCutAndEndsTheReading) {
    const Text display(60, u'd');
    const CFuncDef entry = ParseFuncRecord(u"1 0 0 \"n\" \"t\" \"" + display + u"\" \"help\"");
    EXPECT_EQ(entry.label, display.substr(0, 50));
    EXPECT_TRUE(entry.helpLines.empty());
}

TEST(FuncRecord, AtMostTenHelpLines) {
    Text record = u"1 0 0 \"n\" \"t\" \"d\"";
    for (int i = 0; i < 12; ++i) {
        record += u" \"" + Text(1, static_cast<char16_t>(u'a' + i)) + u"\"";
    }
    const CFuncDef entry = ParseFuncRecord(record);
    ASSERT_EQ(entry.helpLines.size(), 10u);
    EXPECT_EQ(entry.helpLines.back(), u"j");
}

TEST(FuncRecord, WrittenRecordReadsBack) {
    CFuncDef entry;
    entry.label = u"k: Boltzmann";
    entry.name = u"k";
    entry.insertText = u"k";
    entry.value = 1.380649e-23;
    entry.helpLines = {u"J/K", u"", u"exact"};
    const Text record = FormatFuncRecord(7, entry);
    EXPECT_EQ(record,
              u"7\t0\t1.380649000000000092e-023\t\"k\"\t\"k\"\t\"k: Boltzmann\"\t\"J/K\"\t\"\"\t"
              u"\"exact\"");
    const CFuncDef read = ParseFuncRecord(record);
    EXPECT_EQ(read.label, entry.label);
    EXPECT_EQ(read.name, entry.name);
    EXPECT_EQ(read.insertText, entry.insertText);
    EXPECT_EQ(read.value, entry.value);
    EXPECT_EQ(read.helpLines, entry.helpLines);
}

} // namespace
