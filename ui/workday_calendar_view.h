#pragma once
// A month calendar that marks the non-working days of a workday calendar, as its month words
// give them, on every day it shows; the marks follow when the user turns the page.

#include <QCalendarWidget>

class CDayStateArray;

class CWorkdayCalendarView : public QCalendarWidget {
    Q_OBJECT

public:
    // The workday calendar outlives the view.
    CWorkdayCalendarView(const CDayStateArray& days, QWidget* parent = nullptr);

    // The marks anew, after the workday calendar changed.
    void Remark();
    bool IsMarkedOff(const QDate& date) const;

private:
    const CDayStateArray& days_;
};
