#include "console/terminal_info_area.h"
#include "console/terminal_timer.h"
#include "console/tests/memory_stream.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(TerminalInfoArea, KeepsTitleAndLines) {
    CTerminalInfoArea area;
    EXPECT_FALSE(area.Changed());
    const std::vector<Text> lines = {u"5.0000000", u"5.0000000e+000"};
    area.SetTitle(u"R2: 5.0000000");
    area.SetLines(lines);
    EXPECT_TRUE(area.Changed());
    EXPECT_EQ(area.ShownLines(),
              (std::vector<Text>{u"R2: 5.0000000", u"5.0000000", u"5.0000000e+000"}));
    area.Seen();
    EXPECT_FALSE(area.Changed());
    EXPECT_EQ(area.ShownLines().size(), 3u);
}

TEST(TerminalInfoArea, EmptyTitleIsLeftOut) {
    CTerminalInfoArea area;
    const std::vector<Text> lines = {u"a", u"b"};
    area.ShowPickList(u"", lines);
    EXPECT_TRUE(area.Changed());
    EXPECT_EQ(area.ShownLines(), lines);
    area.SetTitle(u"");
    area.SetLines({});
    EXPECT_TRUE(area.ShownLines().empty());
}

TEST(TerminalInfoArea, StatusAndFocusChangeNothingShown) {
    CTerminalInfoArea area;
    area.SetStatusText(u"Beep 3: 0.5 Sec");
    area.Redraw();
    area.FocusCommandBox();
    EXPECT_FALSE(area.Changed());
}

// Pages are kept as they come; what the area shows once they are read must be what showing
// them at once would have shown.
TEST(TerminalInfoArea, APageShowsItsFirstLineAsTheTitle) {
    CTerminalInfoArea area;
    const InfoAnswer answer{1, 5.0, {}};
    const CInfoPage page(answer, {0, 2});
    area.ShowPage(page);
    EXPECT_TRUE(area.Changed());
    EXPECT_EQ(area.ShownLines(), page.Lines());
    area.Seen();
    EXPECT_FALSE(area.Changed());

    area.ShowPage(CInfoPage(answer, {0, 1}));
    area.Seen(); // before anything read the page
    EXPECT_FALSE(area.Changed());
    EXPECT_EQ(area.ShownLines(), CInfoPage(answer, {0, 1}).Lines());
}

TEST(TerminalInfoArea, APageWithoutATitleLineLeavesWhatWasShown) {
    const std::vector<Text> before = {u"title", u"line"};
    const std::vector<Text> untitled = {u"", u"x"};
    const InfoAnswer noFormat{1, 5.0, {.displayFormat = kDisplayFormatCount}}; // no lines at all
    for (const CInfoPage& page : {CInfoPage(untitled), CInfoPage(noFormat, {})}) {
        CTerminalInfoArea area;
        area.Show(before.front(), std::span(before).subspan(1));
        area.Seen();
        area.ShowPage(page);
        EXPECT_FALSE(area.Changed());
        EXPECT_EQ(area.ShownLines(), before);

        area.ShowPage(CInfoPage(before));
        area.ShowPage(page); // the page before it stays on show
        EXPECT_TRUE(area.Changed());
        EXPECT_EQ(area.ShownLines(), before);
    }
}

TEST(TerminalInfoArea, WhatIsShownAfterAPageReplacesIt) {
    CTerminalInfoArea area;
    area.ShowPage(CInfoPage(std::vector<Text>{u"page", u"line"}));
    area.Show(u"", {});
    EXPECT_TRUE(area.ShownLines().empty());
    area.ShowPage(CInfoPage(std::vector<Text>{u"page", u"line"}));
    const std::vector<Text> list = {u"a", u"b"};
    area.ShowPickList(u"", list);
    EXPECT_EQ(area.ShownLines(), list);
    area.ShowPage(CInfoPage(std::vector<Text>{u"page", u"line"}));
    area.SetTitle(u"new");
    EXPECT_EQ(area.ShownLines(), (std::vector<Text>{u"new", u"line"}))
        << "a title alone replaces the page's title only";
}

TEST(TerminalTimer, BeepRingsTheBell) {
    MemoryStream bell;
    CTerminalTimer timer(bell.File());
    timer.Beep();
    timer.Beep();
    EXPECT_EQ(bell.Text(), "\a\a");
    CTerminalTimer silent(nullptr);
    silent.Beep();
}

TEST(TerminalTimer, TicksOnlyWhileStarted) {
    CTerminalTimer timer(nullptr);
    int ticks = 0;
    timer.Tick();
    timer.StartTicks([&] { ++ticks; });
    EXPECT_TRUE(timer.Ticking());
    timer.Tick();
    timer.Tick();
    timer.StopTicks();
    timer.Tick();
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(timer.Ticking());
}

TEST(TerminalTimer, TickMayStopTheTicks) {
    CTerminalTimer timer(nullptr);
    int ticks = 0;
    timer.StartTicks([&] {
        ++ticks;
        timer.StopTicks();
    });
    timer.Tick();
    timer.Tick();
    EXPECT_EQ(ticks, 1);
}

} // namespace
