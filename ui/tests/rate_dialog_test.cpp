// The graduated rate dialog: a schedule's brackets in percent and whole ceilings, GR1 to GR8
// storing the shown schedule before showing another, OK storing it too.

#include "engine/options_setting.h"
#include "ui/rate_dialog.h"
#include "ui/tests/window_fixture.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

class RateDialogTest : public ::testing::Test {
protected:
    RateDialogTest() { options.LoadDefaultRateSchedules(); }

    static QLineEdit* Box(CRateDialog& dialog, const char* kind, int bracket) {
        return dialog.findChild<QLineEdit*>(QString("%1%2").arg(kind).arg(bracket));
    }
    static void Show(CRateDialog& dialog, int schedule) {
        dialog.findChild<QRadioButton*>(QString("schedule%1").arg(schedule))->click();
    }
    // Closes with OK and writes the result into the options.
    void Confirm(CRateDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        dialog.WriteInto(options);
    }

    COptionsSetting options;
};

TEST_F(RateDialogTest, OpensOnTheScheduleLastShown) {
    options.lastRateSchedule = 2;
    CRateDialog dialog(options);
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("schedule2")->isChecked());
    const std::pair<const char*, const char*> expected[] = {
        {"0.000000", "5000"}, {"15.000000", ""}, {"0.000000", ""}};
    for (int bracket = 0; bracket < 3; ++bracket) {
        EXPECT_EQ(Box(dialog, "rate", bracket)->text(), expected[bracket].first) << bracket;
        EXPECT_EQ(Box(dialog, "ceiling", bracket)->text(), expected[bracket].second) << bracket;
    }
}

TEST_F(RateDialogTest, ACeilingIsShownAgainWithoutDecimals) {
    {
        CRateDialog dialog(options);
        Box(dialog, "ceiling", 0)->setText("1234.56");
        Box(dialog, "rate", 0)->setText("12.5");
        Confirm(dialog);
    }
    EXPECT_DOUBLE_EQ(options.rateSchedules[0].brackets[0].ceiling, 1234.56);
    EXPECT_DOUBLE_EQ(options.rateSchedules[0].brackets[0].rate, 0.125);
    CRateDialog reopened(options);
    EXPECT_EQ(Box(reopened, "ceiling", 0)->text(), "1235");
    EXPECT_EQ(Box(reopened, "rate", 0)->text(), "12.500000");
}

TEST_F(RateDialogTest, BoxesAreTrimmedAndReadAsNumbers) {
    struct Case {
        const char* rate;
        const char* ceiling;
        double storedRate;
        double storedCeiling;
    };
    const Case cases[] = {
        {" 7.5 ", " 75000 ", 0.075, 75000.0}, {"abc", "", 0.0, kNoCeiling},
        {"", "   ", 0.0, kNoCeiling},         {"-10", "-500", -0.1, -500.0},
        {"3x", "1e4", 0.03, 10000.0},
    };
    for (const Case& c : cases) {
        const TaxBracket bracket = BracketOf(c.rate, c.ceiling);
        EXPECT_DOUBLE_EQ(bracket.rate, c.storedRate) << c.rate;
        EXPECT_EQ(bracket.ceiling, c.storedCeiling) << c.ceiling;
    }
    EXPECT_EQ(CeilingText({0.1, kNoCeiling}), "");
    EXPECT_EQ(CeilingText({0.1, 0.4}), "0");
    EXPECT_EQ(RateText({0.075, 1.0}), "7.500000");
}

TEST_F(RateDialogTest, AnotherScheduleStoresTheShownOneFirst) {
    CRateDialog dialog(options);
    Box(dialog, "rate", 9)->setText("99");
    Show(dialog, 7);
    EXPECT_EQ(Box(dialog, "rate", 9)->text(), "0.000000");
    Box(dialog, "ceiling", 4)->setText("42");
    Show(dialog, 0);
    EXPECT_EQ(Box(dialog, "rate", 9)->text(), "99.000000");
    Show(dialog, 7);
    EXPECT_EQ(Box(dialog, "ceiling", 4)->text(), "42");
    Confirm(dialog);
    EXPECT_DOUBLE_EQ(options.rateSchedules[0].brackets[9].rate, 0.99);
    EXPECT_DOUBLE_EQ(options.rateSchedules[7].brackets[4].ceiling, 42.0);
    EXPECT_EQ(options.lastRateSchedule, 7);
}

TEST_F(RateDialogTest, CancelCloses) {
    CRateDialog dialog(options);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(RateDialogTest, TheHelpTextAsGiven) {
    const QStringList lines = CRateDialog::HelpText().split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[3], "For each there is a % rate and a ceiling amount, the floor isthe ceiling "
                        "of the previous one.");
    EXPECT_EQ(lines[4],
              "If you have fewer than 10 brakets in a schedule, just make the unused ones blank");
}

} // namespace
