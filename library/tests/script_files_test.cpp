// Line-by-line file access for scripts, on files in a fresh temporary folder.

#include "library/script_files.h"
#include "library/tests/environment_fixture.h"
#include "platform/com/cvariant.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

class ScriptFilesTest : public EnvironmentTest {
protected:
    ScriptFilesTest() {
        std::string pattern = (fs::temp_directory_path() / "calc-files-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    ~ScriptFilesTest() override {
        environment.CloseScriptFiles(); // before the folder goes
        fs::remove_all(folder);
    }

    Text PathOf(const std::string& name) const { return TextFromUtf8((folder / name).string()); }
    void WriteFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    double Open(const std::string& name, TextView type) {
        return script.FileOpen(CVariant(PathOf(name)).Get(), CVariant(type).Get());
    }
    double WriteLine(double which, TextView line) {
        return script.FileWriteLine(which, CVariant(line).Get());
    }
    // The line as a variant owned here.
    CVariant ReadLine(double which) { return CVariant::Attach(script.FileReadLine(which)); }

    fs::path folder;
};

TEST_F(ScriptFilesTest, AWrittenLineEndsInABlankAndALineFeed) {
    EXPECT_EQ(Open("out.txt", u"w"), 1.0);
    EXPECT_EQ(WriteLine(1, u"x"), -1.0);
    EXPECT_EQ(script.FileWriteLine(1, CVariant(2.5).Get()), -1.0); // the text of the value
    EXPECT_EQ(ReadFile("out.txt"), "x \n2.5 \n");                  // flushed after each line
    EXPECT_EQ(script.FileClose(1), -1.0);
    EXPECT_EQ(ReadFile("out.txt"), "x \n2.5 \n");
}

TEST_F(ScriptFilesTest, ReadLinesLoseTheWhiteSpaceAtTheirEnd) {
    WriteFile("in.txt", "abc  \n\tindented\t\r\n\nh\xC3\xA9llo\nlast");
    ASSERT_EQ(Open("in.txt", u"r"), 1.0);
    for (TextView expected : {u"abc", u"\tindented", u"", u"h\u00E9llo", u"last"}) {
        EXPECT_EQ(script.FileEOF(1), 0.0);
        const CVariant line = ReadLine(1);
        EXPECT_EQ(line.Type(), VT_BSTR);
        EXPECT_EQ(line.String(), expected);
    }
    // The last line had no line feed: its read met the end.
    EXPECT_EQ(script.FileEOF(1), -1.0);
    const CVariant after = ReadLine(1);
    EXPECT_EQ(after.Type(), VT_BSTR);
    EXPECT_EQ(after.String(), u"");
}

TEST_F(ScriptFilesTest, TheEndIsKnownOnlyAfterAReadMeetsIt) {
    WriteFile("in.txt", "one\n");
    ASSERT_EQ(Open("in.txt", u"r"), 1.0);
    EXPECT_EQ(ReadLine(1).String(), u"one");
    EXPECT_EQ(script.FileEOF(1), 0.0);
    EXPECT_EQ(ReadLine(1).String(), u"");
    EXPECT_EQ(script.FileEOF(1), -1.0);
}

TEST_F(ScriptFilesTest, LongLinesComeInPiecesOf999) {
    WriteFile("long.txt", std::string(2500, 'a') + "\n" + std::string(999, 'b') + "\nc\n");
    ASSERT_EQ(Open("long.txt", u"r"), 1.0);
    for (std::size_t length : {999u, 999u, 502u}) {
        EXPECT_EQ(ReadLine(1).String(), Text(length, u'a'));
    }
    // A line of exactly 999 fills the buffer; its line feed comes as an empty piece.
    EXPECT_EQ(ReadLine(1).String(), Text(999, u'b'));
    EXPECT_EQ(ReadLine(1).String(), u"");
    EXPECT_EQ(ReadLine(1).String(), u"c");
}

TEST_F(ScriptFilesTest, AppendingKeepsWhatWasThere) {
    WriteFile("log.txt", "first \n");
    ASSERT_EQ(Open("log.txt", u"a"), 1.0);
    WriteLine(1, u"second");
    script.FileClose(1);
    EXPECT_EQ(ReadFile("log.txt"), "first \nsecond \n");
}

TEST_F(ScriptFilesTest, ClosedEntriesAreReusedFirst) {
    EXPECT_EQ(Open("a.txt", u"w"), 1.0);
    EXPECT_EQ(Open("b.txt", u"w"), 2.0);
    EXPECT_EQ(Open("c.txt", u"w"), 3.0);
    script.FileClose(2);
    script.FileClose(1);
    EXPECT_EQ(Open("d.txt", u"w"), 1.0);
    EXPECT_EQ(Open("e.txt", u"w"), 2.0);
    EXPECT_EQ(Open("f.txt", u"w"), 4.0);
    script.FileClose(1);
    EXPECT_EQ(Open("a.txt", u"r"), 1.0); // closed and reopened: the same handle again
}

TEST_F(ScriptFilesTest, TheTypeMustBeAPartOfWra) {
    WriteFile("in.txt", "text\n");
    for (TextView type : {u"r", u"w", u"a", u"wr", u"ra", u"wra"}) {
        const std::string name = type == u"r" || type == u"ra" ? "in.txt" : "new.txt";
        EXPECT_EQ(Open(name, type), 1.0) << TextToUtf8(type);
        environment.CloseScriptFiles();
    }
    for (TextView type : {u"x", u"rw", u"ar", u"w+", u"wb", u"aw", u"W"}) {
        EXPECT_EQ(Open("refused.txt", type), -1.0) << TextToUtf8(type);
        EXPECT_FALSE(fs::exists(folder / "refused.txt")) << TextToUtf8(type);
    }
    // The empty type passes the check and is left to the platform, which refuses it.
    EXPECT_EQ(Open("in.txt", u""), -1.0);
}

TEST_F(ScriptFilesTest, AFailedOpenLeavesAClosedEntryForTheNextOpen) {
    EXPECT_EQ(Open("a.txt", u"w"), 1.0);
    EXPECT_EQ(Open("b.txt", u"x"), -1.0); // appended as entry 2, closed
    EXPECT_EQ(script.FileEOF(2), -1.0);   // the entry exists, closed
    EXPECT_EQ(Open("c.txt", u"w"), 2.0);
    EXPECT_EQ(Open("missing.txt", u"r"), -1.0); // entry 3, closed
    EXPECT_EQ(Open("d.txt", u"w"), 3.0);
}

TEST_F(ScriptFilesTest, AClosedEntryAnswersWithoutFailing) {
    ASSERT_EQ(Open("missing.txt", u"r"), -1.0);
    EXPECT_EQ(script.FileEOF(1), -1.0);
    const CVariant line = ReadLine(1);
    EXPECT_EQ(line.Type(), VT_BSTR);
    EXPECT_EQ(line.String(), u"");
    EXPECT_EQ(WriteLine(1, u"x"), -1.0);
    EXPECT_EQ(script.FileClose(1), -1.0);
    EXPECT_EQ(script.FileClose(1), -1.0);
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(ScriptFilesTest, HandlesThatLocateNoEntry) {
    ASSERT_EQ(Open("a.txt", u"w"), 1.0);
    for (double which : {99.0, 0.0, 0.4, -1.0, 1.5, std::nan(""), 1e12}) {
        EXPECT_EQ(script.FileEOF(which), 0.0) << which;
        EXPECT_EQ(script.FileClose(which), -1.0) << which;
        EXPECT_EQ(WriteLine(which, u"x"), 0.0) << which;
        EXPECT_EQ(ReadLine(which).Type(), VT_EMPTY) << which;
    }
    EXPECT_EQ(ReadFile("a.txt"), "");
    // Handles are rounded: 0.5 and 1.4 are entry 1.
    EXPECT_EQ(WriteLine(0.5, u"p"), -1.0);
    EXPECT_EQ(WriteLine(1.4, u"q"), -1.0);
    EXPECT_EQ(ReadFile("a.txt"), "p \nq \n");
}

TEST_F(ScriptFilesTest, PathsAreOpenedAsTheyAreGiven) {
    EXPECT_EQ(Open("r\u00E9sum\u00E9 file.txt", u"w"), 1.0);
    WriteLine(1, u"\u20AC 5");
    EXPECT_EQ(ReadFile("r\u00E9sum\u00E9 file.txt"), "\xE2\x82\xAC 5 \n");
    EXPECT_EQ(Open("no such folder/x.txt", u"w"), -1.0);
}

// Open descriptors of this process.
std::ptrdiff_t OpenDescriptors() {
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
}

TEST_F(ScriptFilesTest, TheEndOfARunClosesEveryFile) {
    const std::ptrdiff_t before = OpenDescriptors();
    ASSERT_EQ(Open("a.txt", u"w"), 1.0);
    ASSERT_EQ(Open("b.txt", u"w"), 2.0);
    WriteLine(2, u"kept");
    EXPECT_EQ(OpenDescriptors(), before + 2);

    environment.CloseScriptFiles();
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_EQ(ReadFile("b.txt"), "kept \n");
    EXPECT_EQ(script.FileEOF(1), 0.0); // the table is empty
    EXPECT_EQ(Open("c.txt", u"w"), 1.0);
}

TEST_F(ScriptFilesTest, ARefusedTypeLeavesAnOpenEntryAsItWas) {
    const Text path = PathOf("first.txt");
    CScriptFile file;
    ASSERT_TRUE(file.Open(path, u"w"));
    EXPECT_FALSE(file.Open(PathOf("second.txt"), u"rw"));
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Path(), path);
    EXPECT_TRUE(file.WriteLine(u"still here"));
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.WriteLine(u"gone"));
    EXPECT_EQ(ReadFile("first.txt"), "still here \n");
    EXPECT_FALSE(fs::exists(folder / "second.txt"));
}

// A folder has no lines: refused at the open, so a loop until FileEOF ends.
TEST_F(ScriptFilesTest, AFolderIsRefused) {
    fs::create_directory(folder / "sub");
    for (const TextView type : {u"r", u"a", u"w", u"ra"}) {
        EXPECT_EQ(Open("sub", type), -1.0);
        EXPECT_EQ(script.FileEOF(1), -1.0);
    }
    EXPECT_TRUE(fs::is_directory(folder / "sub"));
}

// The name would be cut at the NUL: "a" must not be truncated.
TEST_F(ScriptFilesTest, ANameWithANulIsRefused) {
    WriteFile("a", "keep\n");
    const Text path = PathOf("a") + Text(1, u'\0') + u"b";
    EXPECT_EQ(script.FileOpen(CVariant(path).Get(), CVariant(u"w").Get()), -1.0);
    EXPECT_EQ(ReadFile("a"), "keep\n");
}

TEST_F(ScriptFilesTest, ALineWithANulIsWrittenWhole) {
    EXPECT_EQ(Open("out.txt", u"w"), 1.0);
    EXPECT_EQ(WriteLine(1, Text(u"a") + Text(1, u'\0') + u"b"), -1.0);
    EXPECT_EQ(WriteLine(1, u"next"), -1.0);
    EXPECT_EQ(ReadFile("out.txt"), std::string("a\0b \nnext \n", 11));
}

} // namespace
