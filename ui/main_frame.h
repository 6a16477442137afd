#pragma once
// CMainFrame: the main window. It holds the menus File and Tools, the command bar with its five
// buttons and the view, passes its commands to the view, starts the view once shown and runs
// the auto-save when it closes. The Plot view docks beside the keypad, hidden until Tools ▸ Plot
// shows it.

#include "ui/window_parts.h"

#include <QMainWindow>

class CCalcView;
class CPlotView;
class QAction;
class QDockWidget;

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(WindowParts parts, QWidget* parent = nullptr);

    CCalcView& View() const { return *view_; }
    CPlotView& PlotView() const { return *plot_; }
    // Tools ▸ Plot: the Plot view shown, its line ready for typing. Misc's Plot entry passes the
    // command line as the request, which the view then draws.
    void ShowPlotView(const QString& request = {});
    // The command bar's buttons by name: helpMode, nextInfo, previousInfo, cursorLeft,
    // cursorRight.
    QAction* CommandBarAction(const char* name) const;
    void ShowAbout();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildCommandBar();

    CCalcView* view_;       // owned by the frame
    QDockWidget* plotDock_; // owned by the frame
    CPlotView* plot_;       // owned by its dock
};

// "1.13": the version text of the About box.
QString VersionText();
