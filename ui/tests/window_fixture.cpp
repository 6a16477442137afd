#include "ui/tests/window_fixture.h"

#include <QListWidget>

void ChooseFromList(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

WindowUnderTest::WindowUnderTest() : frame(WindowParts{model, box, runner, host}) {}

void WindowUnderTest::Start() {
    frame.show();
    view().Start();
    QApplication::processEvents();
}

void WindowUnderTest::ClickLine(int row) {
    ClickInfoLine(info(), row);
}

void ClickInfoLine(CInfoAreaWidget& info, int row) {
    auto* list = info.findChild<QListWidget*>("infoLines");
    list->scrollToItem(list->item(row));
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

WindowTest::WindowTest() {
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (home.path() + "/Documents").toUtf8());
    window = std::make_unique<WindowUnderTest>();
}

WindowAndCycle::Home::Home() {
    qputenv("XDG_CONFIG_HOME", (folder.path() + "/config").toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (folder.path() + "/Documents").toUtf8());
}

CycleWindowUnderTest::CycleWindowUnderTest() {
    frame.show();
    frame.View().Start();
    QApplication::processEvents();
}

void CycleWindowUnderTest::Enter(const char* command) {
    QTest::keyClicks(&line(), command);
    QTest::keyClick(&line(), Qt::Key_Return);
}
