#pragma once
// A dialog's push button with a keyboard shortcut, named in its tooltip, so that every button can
// be pressed without the pointer while its text stays as the dialog shows it.

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <functional>

QPushButton* AddButton(const QString& text, const char* objectName, const char* keys,
                       QWidget* parent);

// The row of a dialog that edits a copy: OK (the default, accepting), Cancel (rejecting) and
// Help, which calls `showHelp`.
QHBoxLayout* AddOkCancelHelpRow(QDialog* dialog, std::function<void()> showHelp);
