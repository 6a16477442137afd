// Reading component files: each reader's lenient rules, the end markers, and the round trip of
// every component through its file.

#include "persistence/component_lines.h"
#include "persistence_fixture.h"
#include "platform/text/format.h"

namespace {

using Lines = std::vector<Text>;

class ComponentRead : public PersistenceTest {
protected:
    // The lines as a file, each ended by CR LF, read as the component, with the notes it gives.
    void Read(Component component, const Lines& lines, const Lines& notes = {}) {
        Text text;
        for (const Text& line : lines) {
            text += line + u"\r\n";
        }
        WriteUtf16("in.txt", text);
        ASSERT_TRUE(files.ReadFile(component, PathText("in.txt")));
        EXPECT_EQ(dialogs.messageBoxes, notes);
    }

    std::vector<double> Data() const {
        const auto values = model.DataSet().Values();
        return {values.begin(), values.end()};
    }

    CCommandAns Memory(const char16_t* text, double value, const char16_t* shown) {
        CCommandAns memory;
        memory.SetValue(value);
        memory.text = text;
        memory.shownText = shown;
        return memory;
    }

    void ExpectMemory(int i, const CCommandAns& expected) {
        const CCommandAns& actual = model.MemoryAt(i);
        EXPECT_EQ(actual.kind, expected.kind) << "M" << i + 1;
        EXPECT_EQ(actual.text, expected.text) << "M" << i + 1;
        EXPECT_EQ(actual.value, expected.value) << "M" << i + 1;
        EXPECT_EQ(actual.shownText, expected.shownText) << "M" << i + 1;
        EXPECT_EQ(actual.valValue, expected.valValue) << "M" << i + 1;
        EXPECT_EQ(actual.valText, expected.valText) << "M" << i + 1;
        EXPECT_EQ(actual.caret, expected.caret) << "M" << i + 1;
    }
};

TEST_F(ComponentRead, DataSetTakesOneValueALineAndZeroForTheRest) {
    model.DataSet().Add(99.0);
    Read(Component::DataSet, {u"1.5", u"", u"abc", u"  -2e3xyz", u"7.000000000000000000e+000"});
    EXPECT_EQ(Data(), (std::vector<double>{1.5, 0.0, 0.0, -2000.0, 7.0}));
}

TEST_F(ComponentRead, DataSetStopsAtItsEndMarker) {
    Read(Component::DataSet, {u"1", u"2", u"@<D ends here", u"3"});
    EXPECT_EQ(Data(), (std::vector<double>{1.0, 2.0}));
}

TEST_F(ComponentRead, OtherComponentsMarkerIsAnOrdinaryLine) {
    Read(Component::DataSet, {u"1", u"@<M", u"3"});
    EXPECT_EQ(Data(), (std::vector<double>{1.0, 0.0, 3.0}));
}

TEST_F(ComponentRead, TrailingBlankLinesAreLinesToo) {
    Read(Component::DataSet, {u"4", u"", u""});
    EXPECT_EQ(Data(), (std::vector<double>{4.0, 0.0, 0.0}));
}

TEST_F(ComponentRead, NoLinesChangeNothing) {
    model.DataSet().Add(5.0);
    model.MemoryAt(0).SetValue(6.0);
    for (const Component component :
         {Component::DataSet, Component::Memories, Component::Constants, Component::ProgramCode}) {
        WriteBytes("empty.txt", std::vector<uint8_t>{});
        ASSERT_TRUE(files.ReadFile(component, PathText("empty.txt")));
        WriteUtf16("marker.txt", Text(InfoOf(component).endMarker) + u"\r\n1\r\n");
        ASSERT_TRUE(files.ReadFile(component, PathText("marker.txt")));
    }
    EXPECT_EQ(Data(), std::vector<double>{5.0});
    EXPECT_EQ(model.MemoryAt(0).value, 6.0);
    EXPECT_EQ(host.rebuilds, 0);
    EXPECT_TRUE(host.programLines.empty());
}

TEST_F(ComponentRead, MissingComponentFileIsReported) {
    model.DataSet().Add(5.0);
    const Text path = PathText("absent.txt");
    EXPECT_FALSE(files.ReadFile(Component::DataSet, path));
    EXPECT_EQ(dialogs.messageBoxes,
              std::vector<Text>{u"Couldn't open file: " + path + u"\nNo such file or directory"});
    EXPECT_EQ(Data(), std::vector<double>{5.0});
}

TEST_F(ComponentRead, MemoryLines) {
    for (int i = 0; i < CCalcEng::kMemories; ++i) {
        model.MemoryAt(i).SetValue(1000.0 + i);
    }
    CCommandAns seven;
    seven.kind = 3;
    seven.text = u"Sum";
    seven.value = 12.0;
    seven.shownText = u"12";
    seven.valValue = 2.5;
    seven.valText = u"2.5_";
    seven.caret = 2;
    Read(Component::Memories,
         {
             u"1.25e2\t\"rent\"\t\"125_\"",               // M1: the written form
             u"-3\t\"\"\t\"\"",                           // M2: empty name and shown text
             u"",                                         // M3: an empty line clears
             u"4 \"a b  \" \"4_ \"  ",                    // M4: trailing blanks go
             u"garbage",                                  // M5: fewer than three fields
             u"5\t\"x\"",                                 // M6: two fields only
             u"12\t\"Sum\"\t\"12\"\t3\t2\t2.5\t\"2.5_\"", // M7: the seven-field form
             u"6\t\"y\"\t\"6_\"\t3\t2",                   // M8: seven fields begun, not all
             u"7\t\"\"\"\"",                              // M9: adjacent quotes, two fields
         });
    ExpectMemory(0, Memory(u"rent", 125.0, u"125_"));
    ExpectMemory(1, Memory(u"", -3.0, u""));
    ExpectMemory(2, CCommandAns());
    ExpectMemory(3, Memory(u"a b", 4.0, u"4_"));
    ExpectMemory(4, CCommandAns());
    ExpectMemory(5, CCommandAns());
    ExpectMemory(6, seven);
    ExpectMemory(7, Memory(u"y", 6.0, u"6_"));
    ExpectMemory(8, Memory(u"", 7.0, u""));
    // The lines set M1 to M9 only.
    EXPECT_EQ(model.MemoryAt(9).value, 1009.0);
    EXPECT_EQ(model.MemoryAt(99).value, 1099.0);
}

TEST_F(ComponentRead, SevenFieldMemoryWithEmptyValText) {
    Read(Component::Memories, {u"1\t\"n\"\t\"1_\"\t2\t-10\t0\t\"\""});
    EXPECT_EQ(model.MemoryAt(0).kind, 2);
    EXPECT_EQ(model.MemoryAt(0).caret, -10);
    EXPECT_EQ(model.MemoryAt(0).valText, u"");
}

TEST_F(ComponentRead, ThreeMemoryLinesLeaveTheOthers) {
    model.MemoryAt(3).SetValue(44.0);
    Read(Component::Memories, {u"1\t\"\"\t\"\"", u"2\t\"\"\t\"\"", u"3\t\"\"\t\"\""});
    EXPECT_EQ(model.MemoryAt(2).value, 3.0);
    EXPECT_EQ(model.MemoryAt(3).value, 44.0);
}

TEST_F(ComponentRead, LinesBeyondTheHundredthMemoryAreIgnored) {
    Lines lines;
    for (int i = 0; i < 105; ++i) {
        lines.push_back(FormatText(u"%d\t\"\"\t\"\"", i + 1));
    }
    Read(Component::Memories, lines);
    EXPECT_EQ(model.MemoryAt(99).value, 100.0);
    EXPECT_EQ(model.MemoryAt(0).value, 1.0);
}

TEST_F(ComponentRead, MemoriesRoundTrip) {
    model.MemoryAt(0).SetValue(1.0 / 3.0);
    model.MemoryAt(0).text = u"third";
    model.MemoryAt(0).shownText = u"0.3333_";
    model.MemoryAt(50).SetValue(-7.5e-300);
    const Lines written = MemoryLines(model);
    for (int i = 0; i < CCalcEng::kMemories; ++i) {
        model.MemoryAt(i).SetValue(5.0);
    }
    Read(Component::Memories, written);
    ExpectMemory(0, Memory(u"third", 1.0 / 3.0, u"0.3333_"));
    ExpectMemory(50, Memory(u"", -7.5e-300, u""));
    // Every line read gives a number, empty memories included.
    ExpectMemory(1, Memory(u"", 0.0, u""));
}

TEST_F(ComponentRead, WorkdaysRoundTrip) {
    COptionsSetting& options = model.Options();
    options.workStart = 7.25 / 24;
    options.workEnd = 1.0 + 1.0 / 24;
    options.firstWorkYear = 1990;
    options.workCalendar.SetWindow(1990);
    options.workCalendar.MarkRange(33000, 33100, true);
    const COptionsSetting saved = options;
    const Lines written = WorkdayLines(model);
    model.Options() = COptionsSetting();
    Read(Component::Workdays, written);
    EXPECT_EQ(options.workStart, saved.workStart);
    EXPECT_EQ(options.workEnd, saved.workEnd);
    EXPECT_EQ(options.firstWorkYear, 1990);
    EXPECT_EQ(options.workCalendar.windowStart, saved.workCalendar.windowStart);
    EXPECT_EQ(options.workCalendar.windowEnd, saved.workCalendar.windowEnd);
    EXPECT_EQ(options.workCalendar.yearTypes, saved.workCalendar.yearTypes);
    EXPECT_EQ(options.workCalendar.monthWords, saved.workCalendar.monthWords);
}

TEST_F(ComponentRead, MaskLinesAloneChangeOnlyTheMasks) {
    COptionsSetting& options = model.Options();
    const COptionsSetting before = options;
    Lines masks;
    for (int year = 0; year < CDayStateArray::kCycleYears; ++year) {
        masks.push_back(FormatText(u"4\t%d\t1\t2\t3\t4\t5\t6\t7\t8\t9\tA\tB\tC", year));
    }
    Read(Component::Workdays, masks);
    EXPECT_EQ(options.workCalendar.monthWords[0], 1u);
    EXPECT_EQ(options.workCalendar.monthWords[11], 0xCu);
    EXPECT_EQ(options.workCalendar.monthWords[12 * 27 + 9], 0xAu);
    EXPECT_EQ(options.workStart, before.workStart);
    EXPECT_EQ(options.workEnd, before.workEnd);
    EXPECT_EQ(options.firstWorkYear, before.firstWorkYear);
    EXPECT_EQ(options.workCalendar.windowStart, before.workCalendar.windowStart);
    EXPECT_EQ(options.workCalendar.yearTypes, before.workCalendar.yearTypes);
    EXPECT_EQ(options.decimals, before.decimals);
}

TEST_F(ComponentRead, WorkdayLinesOutsideTheRecordsAreIgnored) {
    COptionsSetting& options = model.Options();
    const auto words = options.workCalendar.monthWords;
    const DATE start = options.workStart;
    Read(Component::Workdays, {
                                  u"4\t28\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1", // year 28
                                  u"4\t-1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1",
                                  u"0\t3\t0.5", // no such shift record
                                  u"5\t0\t0.5", // no such type
                                  u"0",         // one number only
                                  u"x\t0\t0.5",
                                  u"0\t0\tnone", // the record without its value
                              });
    EXPECT_EQ(options.workCalendar.monthWords, words);
    EXPECT_EQ(options.workStart, start);
}

TEST_F(ComponentRead, PartialYearTypeAndMaskRecordsSetWhatTheyHold) {
    CDayStateArray& calendar = model.Options().workCalendar;
    calendar.yearTypes.fill(-1);
    calendar.monthWords.fill(0xFF);
    Read(Component::Workdays, {u"3\t0\t5\t\t6", u"4\t2\t10\t20"});
    EXPECT_EQ(calendar.yearTypes[0], 5);
    EXPECT_EQ(calendar.yearTypes[1], 6);
    EXPECT_EQ(calendar.yearTypes[2], -1);
    EXPECT_EQ(calendar.monthWords[24], 0x10u);
    EXPECT_EQ(calendar.monthWords[25], 0x20u);
    EXPECT_EQ(calendar.monthWords[26], 0xFFu);
}

TEST_F(ComponentRead, RatesByPosition) {
    auto& schedules = model.Options().rateSchedules;
    for (CTax& schedule : schedules) {
        for (TaxBracket& bracket : schedule.brackets) {
            bracket = {0.99, 123.0};
        }
    }
    Lines lines(15, u"0\t0\t0.2\t5000");
    lines[1] = u"0\t1\t0.3";      // only a rate: no ceiling
    lines[2] = u"";               // nothing: rate 0, no ceiling
    lines[3] = u"9\t9\t0.4\t600"; // the leading numbers are not read
    Read(Component::GraduatedRates, lines);
    EXPECT_EQ(schedules[0].brackets[0].rate, 0.2);
    EXPECT_EQ(schedules[0].brackets[0].ceiling, 5000.0);
    EXPECT_EQ(schedules[0].brackets[1].rate, 0.3);
    EXPECT_EQ(schedules[0].brackets[1].ceiling, kNoCeiling);
    EXPECT_EQ(schedules[0].brackets[2].rate, 0.0);
    EXPECT_EQ(schedules[0].brackets[2].ceiling, kNoCeiling);
    EXPECT_EQ(schedules[0].brackets[3].ceiling, 600.0);
    // Schedule 1 has five lines: its other brackets are reset.
    EXPECT_EQ(schedules[1].brackets[4].rate, 0.2);
    EXPECT_EQ(schedules[1].brackets[5].rate, 0.0);
    EXPECT_EQ(schedules[1].brackets[9].ceiling, kNoCeiling);
    // The lines do not reach schedule 2.
    EXPECT_EQ(schedules[2].brackets[0].rate, 0.99);
    EXPECT_EQ(schedules[7].brackets[9].ceiling, 123.0);
}

TEST_F(ComponentRead, RatesRoundTripAndLinesBeyondTheLastScheduleAreIgnored) {
    auto& schedules = model.Options().rateSchedules;
    schedules[4].brackets[3] = {0.123456789, 98765.4321};
    const auto saved = schedules;
    Lines written = RateLines(model);
    written.push_back(u"8\t0\t0.5\t1");
    for (CTax& schedule : schedules) {
        schedule = CTax();
    }
    Read(Component::GraduatedRates, written);
    for (std::size_t s = 0; s < schedules.size(); ++s) {
        for (std::size_t b = 0; b < CTax::kBrackets; ++b) {
            EXPECT_EQ(schedules[s].brackets[b].rate, saved[s].brackets[b].rate) << s << b;
            EXPECT_EQ(schedules[s].brackets[b].ceiling, saved[s].brackets[b].ceiling) << s << b;
        }
    }
}

TEST_F(ComponentRead, ConstantsReplaceEveryCategorysList) {
    for (int32_t c = kSourceMony; c <= kSourceMisc; ++c) {
        model.Category(c).AddConstant(u"old", u"old", 1.0);
    }
    Read(Component::Constants,
         {
             u"2\t0\t3.14\t\"pi2\"\t\"pi2\"\t\"pi2: half turn\"\t\"help\"",
             u"9\t0\t1.5\t\"big\"\t\"big\"\t\"big\"",  // outside the categories: Misc
             u"0\t0\t2\t\"zero\"\t\"zero\"\t\"zero\"", // likewise
             u"no number here",                        // not a constant
             u"",
             u"3\t0\t1",                        // too few fields: no constant, skipped
             u"3\t0\t1\t\"a b\"\t\"a\"\t\"a\"", // no name a declaration can carry
         },
         {u"No constant read, skipped:\nline 6\nline 7"});
    EXPECT_EQ(host.rebuilds, 1);
    EXPECT_TRUE(model.Category(kSourceMony).Constants().IsEmpty());
    const CFuncDefArray& trig = model.Category(kSourceTrig).Constants();
    ASSERT_EQ(trig.Count(), 1u);
    EXPECT_EQ(trig[0].name, u"pi2");
    EXPECT_EQ(trig[0].value, 3.14);
    EXPECT_EQ(trig[0].label, u"pi2: half turn");
    EXPECT_EQ(trig[0].helpLines, Lines{u"help"});
    const CFuncDefArray& misc = model.Category(kSourceMisc).Constants();
    ASSERT_EQ(misc.Count(), 2u);
    EXPECT_EQ(misc[0].name, u"big");
    EXPECT_EQ(misc[1].name, u"zero");
    EXPECT_TRUE(model.Category(kSourceData).Constants().IsEmpty());
}

TEST_F(ComponentRead, ConstantsRoundTripWithTenHelpLines) {
    CFuncDef entry;
    entry.label = u"c: speed of light";
    entry.name = u"c";
    entry.insertText = u"c";
    entry.value = 299792458.0;
    for (int i = 0; i < 10; ++i) {
        entry.helpLines.push_back(Text(50, static_cast<char16_t>(u'a' + i)));
    }
    model.Category(kSourceAlg).Constants().Add(entry);
    const Lines written = ConstantLines(model);
    Read(Component::Constants, written);
    const CFuncDefArray& alg = model.Category(kSourceAlg).Constants();
    ASSERT_EQ(alg.Count(), 1u);
    EXPECT_EQ(alg[0].helpLines, entry.helpLines);
    EXPECT_EQ(alg[0].value, entry.value);
    // The unit constants of Misc come back too.
    EXPECT_EQ(ConstantLines(model), written);
}

TEST_F(ComponentRead, ProgramLinesGoToTheScriptPart) {
    Read(Component::ProgramCode, {u"Sub A ()  ", u"End Sub", u"", u"@<P", u"Sub B ()"});
    ASSERT_EQ(host.programLines.size(), 1u);
    EXPECT_EQ(host.programLines[0], (Lines{u"Sub A ()  ", u"End Sub", u""}));
    EXPECT_EQ(host.rebuilds, 1);
}

} // namespace
