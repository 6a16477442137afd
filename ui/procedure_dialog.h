#pragma once
// "Define Procedure": the skeleton of a new Function or Sub with the definition comment that
// puts it on a function category's keys. The call text follows the name, the Sub box and the
// argument list until the user edits it; "Enter" makes the procedure text, refusing a nameless
// procedure.

#include "platform/text/text.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

class CProcedureDialog : public QDialog {
    Q_OBJECT

public:
    explicit CProcedureDialog(QWidget* parent = nullptr);

    // The procedure text, once "Enter" accepted the dialog.
    const Text& ProcedureText() const { return text_; }
    static QString HelpText();

    void accept() override;

private:
    void ProposeCallText();
    void ShowHelp();

    QLineEdit* name_;      // owned by the dialog
    QComboBox* type_;      // owned by the dialog
    QCheckBox* isSub_;     // owned by the dialog
    QLineEdit* arguments_; // owned by the dialog
    QLineEdit* call_;      // owned by the dialog
    QPlainTextEdit* help_; // owned by the dialog
    Text text_;
};
