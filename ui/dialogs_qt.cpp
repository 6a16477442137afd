#include "ui/dialogs_qt.h"

#include "engine/options_setting.h"
#include "ui/date_dialog.h"
#include "ui/options_dialog.h"
#include "ui/qt_text.h"

#include <QInputDialog>
#include <QMessageBox>
#include <limits>

std::optional<DATE> CQtDialogs::AskDate(DATE initial) {
    CDateDialog dialog(initial, options_.workCalendar, &parent_);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Date();
}

std::optional<int> CQtDialogs::PickItem(TextView title, std::span<const Text> lines) {
    QStringList shown;
    for (const Text& line : lines) {
        shown.append(ToQString(line));
    }
    bool ok = false;
    const int item = QInputDialog::getInt(&parent_, ToQString(title), shown.join('\n'), 1,
                                          std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max(), 1, &ok);
    return ok ? std::optional<int>(item) : std::nullopt;
}

void CQtDialogs::ShowMessageBox(TextView text) {
    QMessageBox::information(&parent_, kApplicationTitle, ToQString(text));
}

bool CQtDialogs::AskOkCancel(TextView text) {
    return QMessageBox::question(&parent_, kApplicationTitle, ToQString(text),
                                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

std::optional<Text> AskTextPrompt(QWidget& parent, TextView title, TextView message,
                                  TextView input) {
    bool ok = false;
    const QString text = QInputDialog::getText(&parent, ToQString(title), ToQString(message),
                                               QLineEdit::Normal, ToQString(input), &ok);
    return ok ? std::optional<Text>(FromQString(text)) : std::nullopt;
}

std::optional<Text> CQtDialogs::AskText(TextView title, TextView message, TextView input) {
    return AskTextPrompt(parent_, title, message, input);
}

bool CQtDialogs::EditOptions(COptionsSetting& options) {
    COptionsDialog dialog(options, &parent_);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    options = dialog.Options();
    return true;
}
