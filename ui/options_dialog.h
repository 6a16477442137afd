#pragma once
// The options dialog. It works on its own copy of the options record, fills its controls from
// it, checks every number when OK is pressed (a value out of range keeps the dialog open with
// the focus on its box) and writes the controls back into the copy only then. The caller takes
// the copy on Accepted.

#include "engine/option_limits.h"
#include "engine/options_setting.h"

#include <QDialog>
#include <array>
#include <optional>

class CDiscardGuard;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class COptionsDialog : public QDialog {
    Q_OBJECT

public:
    COptionsDialog(const COptionsSetting& options, QWidget* parent = nullptr);

    // The edited record; the options given until OK was accepted.
    const COptionsSetting& Options() const { return options_; }

    // The range message of the first box out of range, its box then holding the focus;
    // nothing when every value is acceptable.
    std::optional<QString> Validate();
    // "1/FX": the rate's reciprocal, or 1 for a rate of 0 or less.
    void InvertExchangeRate();
    static QString HelpText();

    void accept() override;

private:
    // A number box and the range its value must lie in.
    struct NumberBox {
        QLineEdit* box;
        OptionRange range;
    };

    void Fill();
    void WriteBack();
    std::optional<QString> Check(const NumberBox& number);
    void ChooseStartFile();
    // The workday or graduated rate dialog on the copy, which takes its result on OK.
    template <class SubDialog>
    void Edit();
    void ShowHelp();
    QLineEdit* AddNumberBox(const QString& objectName);

    COptionsSetting options_;
    QButtonGroup* angle_;      // owned by the dialog
    QSpinBox* decimals_;       // owned by the dialog
    QComboBox* format_;        // owned by the dialog
    QLineEdit* tip_;           // owned by the dialog
    QLineEdit* tax_;           // owned by the dialog
    QLineEdit* exchange_;      // owned by the dialog
    QCheckBox* showWarnings_;  // owned by the dialog
    QLabel* startFile_;        // owned by the dialog
    QCheckBox* autoLoad_;      // owned by the dialog
    QButtonGroup* keyMap_;     // owned by the dialog
    QCheckBox* defineKeyMode_; // owned by the dialog
    QCheckBox* showTimer_;     // owned by the dialog
    std::array<NumberBox, 3> numbers_{};
    CDiscardGuard* guard_; // owned by the dialog
};
