#pragma once
// CRunNotice: the window while a command, or the stored program's start, runs on the window's
// one thread. The script host tells it every few tens of milliseconds of the run; it then
// processes the window's events, so the window goes on painting, and once the run has gone on
// for kStopOfferDelay it shows a Stop bar over the foot of the information area. Esc (at any
// time of the run) and Stop stop the run, which fails with "Interrupted".
//
// Meanwhile every other input is blocked, that is dropped, not queued: keys, clicks but those on
// Stop, the wheel, menus, typing and drops; so no other command starts and nothing re-enters
// the engine. Closing a window stops the run, and the window closes, as usual, once the run has
// ended. Input that reaches a dialog the script itself opened is the dialog's.

#include "engine/run_events.h"

#include <QObject>
#include <QPointer>
#include <vector>

class QFrame;
class QPushButton;
class QWidget;

// How long a run goes on before the window offers to stop it.
inline constexpr std::chrono::milliseconds kStopOfferDelay{300};

class CRunNotice final : public QObject, public CRunEvents {
    Q_OBJECT

public:
    // The bar is laid over the foot of `area`, whose child it is.
    explicit CRunNotice(QWidget& area);

    bool WhileRunning(std::chrono::milliseconds elapsed) override;
    void RunEnded() override;

    // A run has told the notice and not ended yet.
    bool IsRunning() const { return running_; }
    // The Stop bar is on show.
    bool IsOffering() const;
    QPushButton& StopButton() const { return *stop_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceBar();

    QWidget& area_;
    QFrame* bar_;       // owned by the area
    QPushButton* stop_; // owned by the bar
    bool running_ = false;
    bool processing_ = false; // in the notice's own processing of events: input is blocked
    bool stopAsked_ = false;
    std::vector<QPointer<QWidget>> closing_; // windows to close once the run has ended
};
