#include "ui/main_frame.h"

#include "ui/app_icon.h"
#include "ui/calc_view.h"
#include "ui/cmd_line_edit.h"
#include "ui/menu_keys.h"
#include "ui/plot_view.h"
#include "ui/window_layout.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <array>

namespace {

constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 13;

} // namespace

QString VersionText() {
    return QString::asprintf("%01d.%01d", kMajorVersion, kMinorVersion);
}

CMainFrame::CMainFrame(WindowParts parts, QWidget* parent)
    : QMainWindow(parent), view_(new CCalcView(parts, this)),
      plotDock_(new QDockWidget("Plot", this)), plot_(new CPlotView(parts.model, plotDock_)) {
    setWindowTitle("Vantor");
    setWindowIcon(AppIcon());
    setCentralWidget(view_);
    plotDock_->setObjectName("plotDock");
    plotDock_->setWidget(plot_);
    addDockWidget(Qt::RightDockWidgetArea, plotDock_);
    plotDock_->hide();
    BuildMenus();
    BuildCommandBar();
    connect(view_, &CCalcView::PlotAsked, this, &CMainFrame::ShowPlotView);
    if (!RestoreWindowLayout(view_->Profile(), *this, view_->Split())) {
        setGeometry(FirstWindowGeometry(screen()->availableGeometry()));
    }
}

void CMainFrame::ShowPlotView(const QString& request) {
    // The first time, two fifths of the window: room for the axes' labels.
    if (plotDock_->isHidden()) {
        resizeDocks({plotDock_}, {width() * 2 / 5}, Qt::Horizontal);
    }
    plotDock_->show();
    plotDock_->raise();
    plot_->RequestLine().setFocus();
    if (!request.isEmpty()) {
        plot_->RequestLine().setText(request);
        plot_->Plot(request);
    }
}

QAction* CMainFrame::CommandBarAction(const char* name) const {
    return findChild<QAction*>(name);
}

void CMainFrame::ShowAbout() {
    QMessageBox about(QMessageBox::NoIcon, "About Vantor", "Vantor Release " + VersionText(),
                      QMessageBox::Ok, this);
    about.setIconPixmap(AppIcon().pixmap(48, 48));
    about.exec();
}

void CMainFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!view_->IsStarted()) {
        // Once the window is on the screen, as the device started the model on the first paint.
        QTimer::singleShot(0, view_, [this] { view_->Start(); });
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    view_->Close();
    SaveWindowLayout(view_->Profile(), *this, view_->Split());
    event->accept();
}

void CMainFrame::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->setToolTip("File");
    file->addAction("Update Start File", view_, &CCalcView::UpdateStartFile);
    file->addAction("Read Start File", view_, &CCalcView::ReadStartFile);
    file->addAction("Save New File", view_, &CCalcView::SaveNewFile);
    file->addAction("Update File", view_, &CCalcView::UpdateFile);
    file->addAction("Read File", view_, &CCalcView::ReadFile);
    file->addSeparator();
    file->addAction("Exit Vantor", QKeySequence::Quit, this, &QWidget::close);

    CCmdLineEdit& box = view_->CommandBox();
    QMenu* tools = menuBar()->addMenu("&Tools");
    tools->setToolTip("Tools");
    NameBoxKeys(*tools->addAction("Undo", &box, &CCmdLineEdit::UndoStep), QKeySequence::Undo);
    tools->addSeparator();
    NameBoxKeys(*tools->addAction("Cut", &box, &CCmdLineEdit::CutToClipboard), QKeySequence::Cut);
    NameBoxKeys(*tools->addAction("Paste", &box, &CCmdLineEdit::PasteFromClipboard),
                QKeySequence::Paste);
    QAction* copy = tools->addAction("Copy", &box, &CCmdLineEdit::CopyToClipboard);
    copy->setObjectName("copyAnswer");
    copy->setToolTip("Copy the selection, or else the answer to its last digit");
    NameBoxKeys(*copy, QKeySequence::Copy);
    QAction* copyShown = tools->addAction("Copy as Shown", QKeySequence("Ctrl+Shift+C"), view_,
                                          [this] { view_->CopyAnswer(AnswerForm::Shown); });
    copyShown->setObjectName("copyShown");
    tools->addSeparator();
    tools->addAction("Edit Consts", view_, &CCalcView::EditConstants)
        ->setObjectName("editConstants");
    tools->addAction("Edit VBScript", view_, &CCalcView::EditVBScript);
    tools->addAction("Plot", QKeySequence("Ctrl+P"), this, [this] { ShowPlotView(); })
        ->setObjectName("showPlot");
    tools->addSeparator();
    tools->addAction("About", this, &CMainFrame::ShowAbout);
}

void CMainFrame::BuildCommandBar() {
    struct Button {
        const char* name;
        const char* text;
        const char* toolTip;
        const char* keys;
    };
    constexpr std::array<Button, 5> kButtons = {{
        {"helpMode", "?", "Tap a button for it's help", "F12"},
        {"nextInfo", "\u25b2", "Next info line", "Ctrl+Up"},
        {"previousInfo", "\u25bc", "", "Ctrl+Down"},
        {"cursorLeft", "\u25c0", "Cursor Left", ""},
        {"cursorRight", "\u25b6", "Cursor Right", ""},
    }};
    QToolBar* bar = addToolBar("Command bar");
    bar->setObjectName("commandBar");
    bar->setMovable(false);
    CCmdLineEdit& box = view_->CommandBox();
    const std::array<std::function<void()>, 5> actions = {
        [this] { view_->EnterHelpMode(); },  [this] { view_->StepInfoPage(-1); },
        [this] { view_->StepInfoPage(+1); }, [&box] { box.MoveCaretBy(-1); },
        [&box] { box.MoveCaretBy(+1); },
    };
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        QAction* action = bar->addAction(QString::fromUtf8(kButtons[i].text));
        action->setObjectName(kButtons[i].name);
        action->setToolTip(kButtons[i].toolTip);
        action->setShortcut(QKeySequence(kButtons[i].keys));
        connect(action, &QAction::triggered, this, actions[i]);
    }
}
