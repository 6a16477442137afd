#include "ui/text_window.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

CTextWindow::CTextWindow(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent), text_(text) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* box = new QPlainTextEdit(text, this);
    box->setReadOnly(true);
    layout->addWidget(box);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

QString CTextWindow::Text() const {
    return text_;
}

QString HelpTextOf(std::span<const char* const> lines) {
    QStringList text;
    for (const char* line : lines) {
        text.append(QString::fromUtf8(line));
    }
    return text.join('\n');
}
