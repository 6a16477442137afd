// The workday dialog: the start year moves the 28-year window, weekday buttons and the calendar
// toggle days, and OK gives the shift, an end not after the start on the next day.

#include "engine/options_setting.h"
#include "ui/qt_dates.h"
#include "ui/tests/window_fixture.h"
#include "ui/workday_calendar_view.h"
#include "ui/workday_dialog.h"

#include <QAbstractItemView>
#include <QSpinBox>
#include <QTimeEdit>

namespace {

constexpr int kSunday = 0;
constexpr int kSaturday = 6;
constexpr double kHour = 1.0 / 24.0;

int Day(int year, int month, int day) {
    return DayOfQDate(QDate(year, month, day));
}

class WorkdayDialogTest : public ::testing::Test {
protected:
    WorkdayDialogTest() : options(Options()), dialog(options) {
        Calendar()->setCurrentPage(2000, 1);
    }

    static COptionsSetting Options() {
        COptionsSetting options;
        options.workCalendar = CDayStateArray(2000);
        options.firstWorkYear = 2000;
        return options;
    }
    template <class T>
    T* Control(const char* name) {
        return dialog.findChild<T*>(name);
    }
    CWorkdayCalendarView* Calendar() { return Control<CWorkdayCalendarView>("dayCalendar"); }
    QAbstractItemView* DayGrid() { return Calendar()->findChild<QAbstractItemView*>(); }
    void Click(const char* name) { QTest::mouseClick(Control<QPushButton>(name), Qt::LeftButton); }
    void ClickWeekday(int weekday) { Click(QString("weekday%1").arg(weekday).toUtf8()); }
    COptionsSetting Written() {
        COptionsSetting written = options;
        dialog.WriteInto(written);
        return written;
    }

    COptionsSetting options;
    CWorkdayDialog dialog;
};

TEST_F(WorkdayDialogTest, OpensOnTheWindowAndTheShift) {
    EXPECT_EQ(Control<QSpinBox>("startYearBox")->value(), 2000);
    EXPECT_EQ(Control<QSpinBox>("startYearBox")->minimum(), 1900);
    EXPECT_EQ(Control<QSpinBox>("startYearBox")->maximum(), 2072);
    EXPECT_EQ(Control<QTimeEdit>("workStartTime")->time(), QTime(9, 0));
    EXPECT_EQ(Control<QTimeEdit>("workEndTime")->time(), QTime(17, 0));
    EXPECT_EQ(Calendar()->minimumDate(), QDate(2000, 1, 1));
    EXPECT_EQ(Calendar()->maximumDate(), QDate(2027, 12, 31));
    const char* letters[] = {"s", "m", "t", "w", "t", "f", "s"};
    for (int weekday = 0; weekday < 7; ++weekday) {
        EXPECT_EQ(Control<QPushButton>(QString("weekday%1").arg(weekday).toUtf8())->text(),
                  letters[weekday]);
    }
}

TEST_F(WorkdayDialogTest, OkStoresTheShiftRelativeToItsStartDay) {
    struct Case {
        QTime start;
        QTime end;
        double storedStart;
        double storedEnd;
    };
    const Case cases[] = {
        {QTime(18, 0), QTime(2, 0), 18 * kHour, 1 + 2 * kHour},
        {QTime(8, 30), QTime(16, 30), 8.5 * kHour, 16.5 * kHour},
        {QTime(7, 0), QTime(7, 0), 7 * kHour, 1 + 7 * kHour},
    };
    for (const Case& c : cases) {
        Control<QTimeEdit>("workStartTime")->setTime(c.start);
        Control<QTimeEdit>("workEndTime")->setTime(c.end);
        const COptionsSetting written = Written();
        EXPECT_NEAR(written.workStart, c.storedStart, 1e-12) << c.start.toString().toStdString();
        EXPECT_NEAR(written.workEnd, c.storedEnd, 1e-12) << c.end.toString().toStdString();
    }
}

TEST_F(WorkdayDialogTest, TogglingSundayTwiceRestoresTheCalendar) {
    const auto before = dialog.Days().monthWords;
    ClickWeekday(kSunday);
    // Every Sunday of the window is working now, and the calendar shows it.
    for (const int day : {Day(2000, 1, 2), Day(2013, 6, 16), Day(2027, 12, 26)}) {
        EXPECT_FALSE(dialog.Days().IsOff(day)) << day;
    }
    EXPECT_TRUE(dialog.Days().IsOff(Day(2000, 1, 1))); // a Saturday
    EXPECT_FALSE(Calendar()->IsMarkedOff(QDate(2000, 1, 2)));
    ClickWeekday(kSunday);
    EXPECT_EQ(dialog.Days().monthWords, before);
    EXPECT_TRUE(Calendar()->IsMarkedOff(QDate(2000, 1, 2)));
}

TEST_F(WorkdayDialogTest, ATappedDayIsToggledAndShownSo) {
    const QDate wednesday(2000, 1, 5);
    emit Calendar()->clicked(wednesday);
    EXPECT_TRUE(dialog.Days().IsOff(DayOfQDate(wednesday)));
    EXPECT_TRUE(Calendar()->IsMarkedOff(wednesday));
    emit Calendar()->clicked(wednesday);
    EXPECT_FALSE(dialog.Days().IsOff(DayOfQDate(wednesday)));
    EXPECT_FALSE(Calendar()->IsMarkedOff(wednesday));
}

TEST_F(WorkdayDialogTest, TheSpaceBarTogglesAndShiftSpaceExtendsToARange) {
    Calendar()->setSelectedDate(QDate(2000, 1, 3)); // a Monday
    QTest::keyClick(DayGrid(), Qt::Key_Space);
    EXPECT_TRUE(dialog.Days().IsOff(Day(2000, 1, 3)));
    Calendar()->setSelectedDate(QDate(2000, 1, 9)); // the Sunday after
    QTest::keyClick(DayGrid(), Qt::Key_Space, Qt::ShiftModifier);
    // The whole range takes the state its first day took.
    for (int day = Day(2000, 1, 3); day <= Day(2000, 1, 9); ++day) {
        EXPECT_TRUE(dialog.Days().IsOff(day)) << day;
    }
    EXPECT_FALSE(dialog.Days().IsOff(Day(2000, 1, 10)));
}

TEST_F(WorkdayDialogTest, ARangeIsAtMostFortyTwoDays) {
    // All days working first, so the range's marks stand out.
    for (int weekday : {kSunday, kSaturday}) {
        ClickWeekday(weekday);
    }
    dialog.ToggleDay(QDate(2000, 3, 1));
    dialog.ExtendToggle(QDate(2000, 6, 30));
    const int first = Day(2000, 3, 1);
    const int last = first + CWorkdayDialog::kMaxRangeDays - 1;
    EXPECT_TRUE(dialog.Days().IsOff(last));
    EXPECT_FALSE(dialog.Days().IsOff(last + 1));
    EXPECT_EQ(dialog.Days().CountWorkdays(first, last), 0);
    // Backward from the last tap too.
    dialog.ToggleDay(QDate(2000, 12, 31));
    dialog.ExtendToggle(QDate(2000, 1, 1));
    EXPECT_TRUE(dialog.Days().IsOff(Day(2000, 12, 31) - 41));
    EXPECT_FALSE(dialog.Days().IsOff(Day(2000, 12, 31) - 42));
}

TEST_F(WorkdayDialogTest, AStartYearMovesTheWindowAndKeepsTheDays) {
    const auto words = dialog.Days().monthWords;
    Control<QSpinBox>("startYearBox")->setValue(2010);
    EXPECT_EQ(DayOf(dialog.Days().windowStart), Day(2010, 1, 1));
    EXPECT_EQ(DayOf(dialog.Days().windowEnd), Day(2037, 12, 31));
    EXPECT_EQ(dialog.Days().monthWords, words);
    EXPECT_EQ(Calendar()->minimumDate(), QDate(2010, 1, 1));
    EXPECT_EQ(Calendar()->maximumDate(), QDate(2037, 12, 31));
    EXPECT_EQ(Calendar()->selectedDate(), QDate(2010, 1, 1));
    EXPECT_TRUE(Calendar()->IsMarkedOff(QDate(2010, 1, 2))); // a Saturday
    const COptionsSetting written = Written();
    EXPECT_EQ(written.firstWorkYear, 2010);
    EXPECT_EQ(DayOf(written.workCalendar.windowStart), Day(2010, 1, 1));
}

TEST_F(WorkdayDialogTest, OkAndCancelCloseTheDialog) {
    const std::pair<const char*, int> cases[] = {{"okButton", QDialog::Accepted},
                                                 {"cancelButton", QDialog::Rejected}};
    for (const auto& [button, result] : cases) {
        dialog.show();
        Click(button);
        EXPECT_EQ(dialog.result(), result) << button;
    }
}

TEST_F(WorkdayDialogTest, TheHelpTextAsGiven) {
    const QStringList lines = CWorkdayDialog::HelpText().split('\n');
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines.front(), " - Set up workdays by selecting non-workdays");
    EXPECT_EQ(lines.back(), "If start = 6PM and end = 2AM, and Mon - Fri are workdays, the first "
                            "shift starts Monday at 6PM and the last ends Sat at 2AM, even though "
                            "Sat isn't shown as a workday.");
    AnswerModal<QDialog>([](QDialog& help) {
        EXPECT_EQ(help.windowTitle(), "Work Days");
        help.accept();
    });
    Click("helpButton");
}

} // namespace
