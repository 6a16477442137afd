#pragma once
// The date dialog: a date and an hour, chosen in a date picker, an hour list or a month calendar
// that marks the non-working days, and the date literal they make, which the date key puts into
// the command box. It works on its own date; the caller takes it on Accepted.

#include "platform/com/types.h"

#include <QDialog>

class CDayStateArray;
class CWorkdayCalendarView;
class QComboBox;
class QDateEdit;
class QLineEdit;

class CDateDialog : public QDialog {
    Q_OBJECT

public:
    // The workday calendar outlives the dialog.
    CDateDialog(DATE initial, const CDayStateArray& days, QWidget* parent = nullptr);

    DATE Date() const { return date_; }
    // The date literal, "#1/1/1999 13:20:00#".
    QString Literal() const;

private:
    // Every control shows the date, which becomes `date`.
    void SetDate(DATE date);
    void ChooseHour(int hour);
    void ChooseDay(const QDate& day);

    DATE date_;
    QComboBox* hour_;                // owned by the dialog
    QDateEdit* picker_;              // owned by the dialog
    CWorkdayCalendarView* calendar_; // owned by the dialog
    QLineEdit* literal_;             // owned by the dialog
};
