// The options dialog works on a copy, refuses numbers out of range and hands the copy back only
// on OK.

#include "ui/options_dialog.h"
#include "ui/rate_dialog.h"
#include "ui/tests/window_fixture.h"
#include "ui/workday_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTimer>

namespace {

class OptionsDialogTest : public ::testing::Test {
protected:
    OptionsDialogTest() : dialog(options) {}

    template <class T>
    T* Control(const char* name) {
        return dialog.findChild<T*>(name);
    }
    QLineEdit* Box(const char* name) { return Control<QLineEdit>(name); }
    void Click(const char* name) { QTest::mouseClick(Control<QPushButton>(name), Qt::LeftButton); }

    COptionsSetting options;
    COptionsDialog dialog;
};

TEST_F(OptionsDialogTest, ControlsShowTheRecordWithRatesInPercent) {
    EXPECT_EQ(Control<QSpinBox>("decimalsBox")->value(), options.decimals);
    EXPECT_EQ(Control<QComboBox>("formatList")->count(), kDisplayFormatCount);
    EXPECT_EQ(Box("tipBox")->text(), "15");
    EXPECT_EQ(Box("taxBox")->text(), "0");
    EXPECT_EQ(Box("exchangeBox")->text(), "2100");
}

TEST_F(OptionsDialogTest, NumbersOutOfRangeAreRefused) {
    struct Case {
        const char* box; // nullptr: only the decimals change
        const char* text;
        int decimals;
        bool accepted;
    };
    const Case cases[] = {
        {nullptr, "", 17, false},          {nullptr, "", -9, true},
        {nullptr, "", 16, true},           {nullptr, "", -10, false},
        {"tipBox", "-1", 4, false},        {"tipBox", "999999999999", 4, true},
        {"tipBox", "1e13", 4, false},      {"taxBox", "100", 4, true},
        {"taxBox", "100.5", 4, false},     {"exchangeBox", "99999999999", 4, true},
        {"exchangeBox", "1e11", 4, false}, {"exchangeBox", "abc", 4, false},
    };
    for (const Case& c : cases) {
        COptionsDialog fresh(options);
        fresh.findChild<QSpinBox*>("decimalsBox")->setValue(c.decimals);
        if (c.box != nullptr) {
            fresh.findChild<QLineEdit*>(c.box)->setText(c.text);
        }
        EXPECT_EQ(!fresh.Validate().has_value(), c.accepted)
            << (c.box != nullptr ? c.box : "decimals") << " " << c.text << " " << c.decimals;
    }
}

TEST_F(OptionsDialogTest, OkWritesTheControlsBackAndDividesTheRates) {
    Box("tipBox")->setText("15");
    Box("taxBox")->setText("7.5");
    Control<QSpinBox>("decimalsBox")->setValue(-9);
    Control<QComboBox>("formatList")->setCurrentIndex(5);
    Click("okButton");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog.Options().tipRate, 0.15);
    EXPECT_DOUBLE_EQ(dialog.Options().taxRate, 0.075);
    EXPECT_EQ(dialog.Options().decimals, -9);
    EXPECT_EQ(dialog.Options().displayFormat, 5);
}

TEST_F(OptionsDialogTest, AValueOutOfRangeKeepsTheDialogOpen) {
    dialog.show();
    Control<QSpinBox>("decimalsBox")->setValue(17);
    // The range message is modal; answer it once it is up.
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->accept();
        }
    });
    Click("okButton");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Options().decimals, options.decimals);
}

TEST_F(OptionsDialogTest, CancelKeepsTheRecordAsItWas) {
    Box("tipBox")->setText("20");
    Control<QSpinBox>("decimalsBox")->setValue(2);
    Click("cancelButton");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(dialog.Options().tipRate, options.tipRate);
    EXPECT_EQ(dialog.Options().decimals, options.decimals);
}

TEST_F(OptionsDialogTest, InvertingTheExchangeRate) {
    const std::pair<const char*, const char*> cases[] = {{"4", "0.25"}, {"0", "1"}, {"0.5", "2"}};
    for (const auto& [rate, inverted] : cases) {
        Box("exchangeBox")->setText(rate);
        Click("invertButton");
        EXPECT_EQ(Box("exchangeBox")->text(), inverted) << rate;
    }
}

TEST_F(OptionsDialogTest, TheHelpTextListsEveryControl) {
    const QStringList lines = COptionsDialog::HelpText().split('\n');
    EXPECT_EQ(lines.size(), 13);
    EXPECT_EQ(lines.front(), " - Decimals: set display precision of results");
    EXPECT_EQ(lines.back(), " - Show time toggles display of the running timer");
}

// The workday and rate dialogs work on the options dialog's copy, which takes their result only
// on their OK.
void ToggleSundayAndClose(CWorkdayDialog& workdays, const char* button) {
    workdays.findChild<QPushButton*>("weekday0")->click();
    QTest::mouseClick(workdays.findChild<QPushButton*>(button), Qt::LeftButton);
}

void SetFirstCeilingAndClose(CRateDialog& rates, const char* button) {
    rates.findChild<QLineEdit*>("ceiling0")->setText("123");
    QTest::mouseClick(rates.findChild<QPushButton*>(button), Qt::LeftButton);
}

TEST_F(OptionsDialogTest, TheWorkdayDialogChangesTheCopyOnlyOnOk) {
    const uint32_t january = options.workCalendar.monthWords[0];
    AnswerModal<CWorkdayDialog>([](CWorkdayDialog& d) { ToggleSundayAndClose(d, "cancelButton"); });
    Click("workDaysButton");
    EXPECT_EQ(dialog.Options().workCalendar.monthWords, options.workCalendar.monthWords);
    AnswerModal<CWorkdayDialog>([](CWorkdayDialog& d) { ToggleSundayAndClose(d, "okButton"); });
    Click("workDaysButton");
    EXPECT_NE(dialog.Options().workCalendar.monthWords[0], january);
    EXPECT_EQ(options.workCalendar.monthWords[0], january);
}

TEST_F(OptionsDialogTest, TheRateDialogChangesTheCopyOnlyOnOk) {
    const double ceiling = options.rateSchedules[0].brackets[0].ceiling;
    AnswerModal<CRateDialog>([](CRateDialog& d) { SetFirstCeilingAndClose(d, "cancelButton"); });
    Click("gradRatesButton");
    EXPECT_EQ(dialog.Options().rateSchedules[0].brackets[0].ceiling, ceiling);
    AnswerModal<CRateDialog>([](CRateDialog& d) { SetFirstCeilingAndClose(d, "okButton"); });
    Click("gradRatesButton");
    EXPECT_EQ(dialog.Options().rateSchedules[0].brackets[0].ceiling, 123.0);
    EXPECT_EQ(options.rateSchedules[0].brackets[0].ceiling, ceiling);
}

// The options key opens the dialog over the window; on OK the model applies the options.
class OptionsKeyTest : public WindowTest {
protected:
    static constexpr int32_t kOptionsKey = 0;
    static constexpr int32_t kFormatKey = 2;

    OptionsKeyTest() { window->Start(); }

    // Answers the dialog that the options key opens, once it is up.
    static void AnswerDialog(int decimals, int format, bool ok) {
        QTimer::singleShot(0, [=] {
            auto* dialog = qobject_cast<COptionsDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QSpinBox*>("decimalsBox")->setValue(decimals);
            dialog->findChild<QComboBox*>("formatList")->setCurrentIndex(format);
            QTest::mouseClick(dialog->findChild<QPushButton*>(ok ? "okButton" : "cancelButton"),
                              Qt::LeftButton);
        });
    }
};

TEST_F(OptionsKeyTest, OkChangesTheModelsOptionsAndTheKeys) {
    AnswerDialog(2, 5, true);
    window->Press(kOptionsKey);
    EXPECT_EQ(window->model.Options().decimals, 2);
    EXPECT_EQ(window->model.Options().displayFormat, 5);
    EXPECT_EQ(window->fixedKey(kFormatKey)->text(), "hex");
}

TEST_F(OptionsKeyTest, CancelChangesNothing) {
    const COptionsSetting before = window->model.Options();
    AnswerDialog(2, 5, false);
    window->Press(kOptionsKey);
    EXPECT_EQ(window->model.Options().decimals, before.decimals);
    EXPECT_EQ(window->model.Options().displayFormat, before.displayFormat);
    EXPECT_EQ(window->fixedKey(kFormatKey)->text(), "num");
}

// Sub-dialogs confirmed inside an options dialog that is then cancelled or confirmed.
TEST_F(OptionsKeyTest, SubDialogsReachTheModelOnlyWithTheOptionsDialogsOk) {
    const auto calendar = window->model.Options().workCalendar.monthWords;
    const double ceiling = window->model.Options().rateSchedules[0].brackets[0].ceiling;
    for (const char* close : {"cancelButton", "okButton"}) {
        AnswerModal<COptionsDialog>([close](COptionsDialog& options) {
            AnswerModal<CWorkdayDialog>(
                [](CWorkdayDialog& d) { ToggleSundayAndClose(d, "okButton"); });
            QTest::mouseClick(options.findChild<QPushButton*>("workDaysButton"), Qt::LeftButton);
            AnswerModal<CRateDialog>(
                [](CRateDialog& d) { SetFirstCeilingAndClose(d, "okButton"); });
            QTest::mouseClick(options.findChild<QPushButton*>("gradRatesButton"), Qt::LeftButton);
            QTest::mouseClick(options.findChild<QPushButton*>(close), Qt::LeftButton);
        });
        window->Press(kOptionsKey);
        const COptionsSetting& now = window->model.Options();
        const bool confirmed = QString(close) == "okButton";
        EXPECT_EQ(now.workCalendar.monthWords != calendar, confirmed) << close;
        EXPECT_EQ(now.rateSchedules[0].brackets[0].ceiling, confirmed ? 123.0 : ceiling) << close;
    }
}

} // namespace
