// "Define Procedure": the call text follows the name, the Sub box and the arguments; "Enter"
// makes the procedure's text and refuses a procedure without a name.

#include "ui/procedure_dialog.h"
#include "ui/tests/window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

class ProcedureDialogTest : public ::testing::Test {
protected:
    template <class T>
    T* Control(const char* name) {
        T* control = dialog.findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QLineEdit* Box(const char* name) { return Control<QLineEdit>(name); }
    void Type(const char* name, const QString& text) {
        Box(name)->clear();
        QTest::keyClicks(Box(name), text);
    }
    void SetSub(bool isSub) { Control<QCheckBox>("subBox")->setChecked(isSub); }
    void Click(const char* name) { QTest::mouseClick(Control<QPushButton>(name), Qt::LeftButton); }
    QString Shown() { return QString::fromStdU16String(dialog.ProcedureText()); }

    CProcedureDialog dialog;
};

TEST_F(ProcedureDialogTest, EverythingStartsEmpty) {
    for (const char* box : {"nameBox", "argumentsBox", "callBox"}) {
        EXPECT_TRUE(Box(box)->text().isEmpty()) << box;
    }
    EXPECT_FALSE(Control<QCheckBox>("subBox")->isChecked());
    EXPECT_EQ(Control<QComboBox>("typeList")->currentIndex(), -1);
    EXPECT_EQ(Control<QComboBox>("typeList")->placeholderText(), "Select Type");
    EXPECT_EQ(Control<QComboBox>("typeList")->count(), 8);
    EXPECT_EQ(Control<QComboBox>("typeList")->itemText(0), "Local");
    EXPECT_EQ(Control<QComboBox>("typeList")->itemText(7), "Misc");
}

TEST_F(ProcedureDialogTest, TheCallTextFollowsNameSubAndArguments) {
    struct Case {
        const char* name;
        const char* arguments;
        bool isSub;
        const char* call;
    };
    const Case cases[] = {
        {"Foo", "a,b", false, "Foo (,)"},
        {"Foo", "a,b", true, "Foo ,"},
        {"P", "", true, "P "},
        {"Sq", "x", false, "Sq ()"},
        {"Tri", "a, b, c", false, "Tri (,,)"},
    };
    for (const Case& c : cases) {
        SetSub(c.isSub);
        Type("nameBox", c.name);
        Type("argumentsBox", c.arguments);
        EXPECT_EQ(Box("callBox")->text(), c.call) << c.name << " " << c.arguments << " " << c.isSub;
    }
    // An edited call text stands until one of the three changes again.
    Type("callBox", "Tri (1,2,3)");
    EXPECT_EQ(Box("callBox")->text(), "Tri (1,2,3)");
    SetSub(true);
    EXPECT_EQ(Box("callBox")->text(), "Tri ,,");
}

TEST_F(ProcedureDialogTest, TheNameIsAShortIdentifier) {
    const std::pair<const char*, const char*> cases[] = {
        {"Foo Bar", "FooBar"}, {"1x", "x"}, {"a_b2", "a_b2"}, {"Abcdefghijkl", "Abcdefghij"}};
    for (const auto& [typed, kept] : cases) {
        Type("nameBox", typed);
        EXPECT_EQ(Box("nameBox")->text(), kept) << typed;
    }
}

TEST_F(ProcedureDialogTest, ASubWithoutArgumentsGivesItsHeaderCommentAndEnd) {
    SetSub(true);
    Type("nameBox", "P");
    Click("enterButton");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Shown(), "Sub P ()\t'{A}0\t1\t0\t\"P\"\t\"P \"\t\"P\"\r\nEnd Sub\r\n\r\n");
}

TEST_F(ProcedureDialogTest, AFunctionCarriesItsTypeHelpLinesAndReturnLine) {
    Type("nameBox", "Sq");
    Type("argumentsBox", "x");
    Control<QComboBox>("typeList")->setCurrentIndex(4);
    Control<QPlainTextEdit>("helpTextBox")->setPlainText("Square\nof x\n\nlost");
    Click("enterButton");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Shown(), "Function Sq (x)\t'{A}4\t-1\t0\t\"Sq\"\t\"Sq ()\"\t\"Square\"\t\"of x\"\r\n"
                       "\tSq = 0\t'return value\r\nEnd Function\r\n\r\n");
}

TEST_F(ProcedureDialogTest, EnterWithoutANameIsRefused) {
    dialog.show();
    Type("argumentsBox", "a");
    QString refusal;
    QTimer::singleShot(0, [&refusal] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            refusal = box->text();
            box->accept();
        }
    });
    Click("enterButton");
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.ProcedureText().empty());
}

TEST_F(ProcedureDialogTest, CancelMakesNothing) {
    Type("nameBox", "Foo");
    Click("cancelButton");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.ProcedureText().empty());
}

TEST_F(ProcedureDialogTest, TheHelpTextNamesEveryBox) {
    const QStringList lines = CProcedureDialog::HelpText().split('\n');
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.front(), "The top left type drop down is to select the function key the "
                             "function goes under.");
    EXPECT_EQ(lines[3], "The Comma Separated Args box should have a list of arguments defined "
                        "for the function declaration.");
    EXPECT_EQ(lines.back(), "The Help text box top line is shown in the InfoBox in Vantor when "
                            "the list of functions is shown, up to 10 help lines can be entered "
                            "after that.");
}

} // namespace
