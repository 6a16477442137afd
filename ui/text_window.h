#pragma once
// The read-only text window: a multi-line text the user reads and closes with OK. Every help
// text of the dialogs is shown in it.

#include <QDialog>
#include <span>

class CTextWindow : public QDialog {
    Q_OBJECT

public:
    CTextWindow(const QString& title, const QString& text, QWidget* parent = nullptr);

    QString Text() const;

private:
    QString text_;
};

// A help text from its lines, one line each.
QString HelpTextOf(std::span<const char* const> lines);
