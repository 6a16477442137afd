#pragma once
// A dialog's push button with a keyboard shortcut, named in its tooltip, so that every button can
// be pressed without the pointer while its text stays as the dialog shows it.

#include <QPushButton>

QPushButton* AddButton(const QString& text, const char* objectName, const char* keys,
                       QWidget* parent);
