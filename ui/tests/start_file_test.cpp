// Closing the window saves the state to the start file; the next start reads it back. A start
// file that did not read is said in a message box and is not written over at close.

#include "persistence/model_state_host.h"
#include "ui/tests/window_fixture.h"

#include <QFile>
#include <QMessageBox>
#include <QTimer>

namespace {

using StartFileWindowTest = WindowTest;

TEST_F(StartFileWindowTest, CloseSavesAndTheNextStartRestores) {
    window->Start();
    const QString startFile = QString::fromStdU16String(window->model.Options().startFile);
    EXPECT_TRUE(startFile.startsWith(home.path() + "/Documents/")) << startFile.toStdString();
    window->model.MemoryAt(4).SetValue(42.5);
    window->model.Options().decimals = 7;
    window->frame.close();
    EXPECT_TRUE(window->view().ClosedWithState());
    ASSERT_TRUE(QFile::exists(startFile));

    WindowUnderTest next;
    next.Start();
    EXPECT_DOUBLE_EQ(next.model.MemoryAt(4).value, 42.5);
    EXPECT_EQ(next.model.Options().decimals, 7);
}

TEST_F(StartFileWindowTest, TheModelStartsOnceTheWindowIsShown) {
    EXPECT_FALSE(window->view().IsStarted());
    window->frame.show();
    QApplication::processEvents();
    EXPECT_TRUE(window->view().IsStarted());
    EXPECT_EQ(window->host.refreshes, 1); // the first start refreshes the views
}

// Answers every message box that comes up, keeping its text.
class MessageBoxAnswers {
public:
    MessageBoxAnswers() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.append(box->text());
                box->accept();
            }
        });
        timer_.start(5);
    }
    QStringList texts;

private:
    QTimer timer_;
};

TEST_F(StartFileWindowTest, StartFileThatDidNotReadIsSaidAndKept) {
    window->Start();
    const QString startFile = QString::fromStdU16String(window->model.Options().startFile);
    window->frame.close();
    QFile file(startFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray cut = file.read(file.size() / 2);
    file.close();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(cut);
    file.close();

    MessageBoxAnswers answers;
    WindowUnderTest next;
    next.Start();
    ASSERT_EQ(answers.texts.size(), 2);
    EXPECT_EQ(answers.texts[0], "Error in save state file: " + startFile);
    EXPECT_TRUE(answers.texts[1].contains("not written at close"))
        << answers.texts[1].toStdString();
    next.frame.close();
    EXPECT_FALSE(next.view().ClosedWithState());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), cut);
}

// The window over the whole model with the state host the program uses, so that what a close
// saves is what the next start shows.
struct SavingWindow {
    SavingWindow() {
        frame.show();
        frame.View().Start();
        QApplication::processEvents();
    }
    CCmdLineEdit& line() { return frame.View().CommandBox(); }
    void Type(const char* text) { QTest::keyClicks(&line(), text); }
    void Enter() { QTest::keyClick(&line(), Qt::Key_Return); }

    CCalcEng model;
    CModelStateHost host{model};
    CMainFrame frame{WindowParts{model, model.CommandBox(), model, host}};
};

// Settings and documents of the test's own, set before any model reads them.
class RestartTest : public ::testing::Test {
protected:
    RestartTest() {
        qputenv("XDG_CONFIG_HOME", (folder.path() + "/config").toUtf8());
        qputenv("XDG_DOCUMENTS_DIR", (folder.path() + "/Documents").toUtf8());
    }
    QTemporaryDir folder;
    MessageBoxAnswers answers; // none should come up
};

// The box comes back as it was shown at the close: the last answer, fresh, so that typing
// replaces it and an operator continues from it.
TEST_F(RestartTest, TheLastAnswerComesBackAsAFreshAnswer) {
    {
        SavingWindow first;
        first.Type("2*3");
        first.Enter();
        ASSERT_EQ(first.line().text(), "6.0000_");
        first.frame.close();
    }
    const struct {
        const char* typed;
        double answer;
    } cases[] = {{"2+3", 5.0}, {"+1", 6.0}, {"*2", 12.0}};
    double shown = 6.0; // what the last close left in the box
    for (const auto& c : cases) {
        SavingWindow next;
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(next.line().text(), QString::number(shown, 'f', 4) + "_");
        EXPECT_TRUE(next.model.CommandBox().IsFresh());
        next.Type(c.typed);
        next.Enter();
        EXPECT_EQ(next.model.AnswerAt(1).value, c.answer);
        shown = c.answer;
        next.frame.close();
    }
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join("; ").toStdString();
}

} // namespace
