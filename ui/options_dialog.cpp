#include "ui/options_dialog.h"

#include "display/format_list.h"
#include "engine/documents_folder.h"
#include "engine/key_tables.h"
#include "engine/option_limits.h"
#include "engine/options_help.h"
#include "ui/discard_guard.h"
#include "ui/qt_text.h"
#include "ui/rate_dialog.h"
#include "ui/text_window.h"
#include "ui/workday_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// The up-down control steps further than the dialog accepts, as its box can be typed into.
constexpr int kDecimalsStepLimit = 99;
constexpr double kPercent = 100.0;

QString NumberText(double value) {
    return ToQString(OptionNumberText(value));
}

QRadioButton* AddRadio(QButtonGroup* group, const QString& label, int id, QWidget* parent) {
    auto* button = new QRadioButton(label, parent);
    group->addButton(button, id);
    return button;
}

int32_t Flag(const QCheckBox* box) {
    return box->isChecked() ? 1 : 0;
}

} // namespace

COptionsDialog::COptionsDialog(const COptionsSetting& options, QWidget* parent)
    : QDialog(parent), options_(options), angle_(new QButtonGroup(this)),
      decimals_(new QSpinBox(this)), format_(new QComboBox(this)), tip_(AddNumberBox("tipBox")),
      tax_(AddNumberBox("taxBox")), exchange_(AddNumberBox("exchangeBox")),
      showWarnings_(new QCheckBox("Show Warn", this)), startFile_(new QLabel(this)),
      autoLoad_(new QCheckBox("Auto Load Start", this)), keyMap_(new QButtonGroup(this)),
      defineKeyMode_(new QCheckBox("Define Key Mode", this)),
      showTimer_(new QCheckBox("Show Timer", this)), numbers_{{{tip_, kTipPercentRange},
                                                               {tax_, kTaxPercentRange},
                                                               {exchange_, kExchangeRateRange}}} {
    setWindowTitle("Options");
    decimals_->setObjectName("decimalsBox");
    decimals_->setRange(-kDecimalsStepLimit, kDecimalsStepLimit);
    format_->setObjectName("formatList");
    for (const TextView text : kDisplayFormatListTexts) {
        format_->addItem(ToQString(text));
    }
    startFile_->setObjectName("startFileText");
    startFile_->setWordWrap(true);

    auto* grid = new QGridLayout(this);
    int row = 0;
    auto* angles = new QHBoxLayout;
    angles->addWidget(AddRadio(angle_, "Degree", 0, this));
    angles->addWidget(AddRadio(angle_, "Radian", 1, this));
    grid->addLayout(angles, row, 0, 1, 2);
    grid->addWidget(new QLabel("Decimals", this), row, 2);
    grid->addWidget(decimals_, row++, 3);
    grid->addWidget(format_, row++, 0, 1, 4);
    grid->addWidget(new QLabel("Tip%:", this), row, 0);
    grid->addWidget(tip_, row, 1);
    grid->addWidget(new QLabel("Sales Tax%:", this), row, 2);
    grid->addWidget(tax_, row++, 3);
    grid->addWidget(new QLabel("FX Rate:", this), row, 0);
    grid->addWidget(exchange_, row, 1);
    auto* invert = new QPushButton("1/FX", this);
    invert->setObjectName("invertButton");
    grid->addWidget(invert, row, 2);
    grid->addWidget(showWarnings_, row++, 3);
    auto* workDays = new QPushButton("Work Days", this);
    auto* gradRates = new QPushButton("Grad Rates", this);
    workDays->setObjectName("workDaysButton");
    gradRates->setObjectName("gradRatesButton");
    grid->addWidget(workDays, row, 0, 1, 2);
    grid->addWidget(gradRates, row++, 2, 1, 2);
    auto* setStart = new QPushButton("Set Start File", this);
    grid->addWidget(setStart, row, 0, 1, 2);
    grid->addWidget(autoLoad_, row++, 2, 1, 2);
    grid->addWidget(startFile_, row++, 0, 1, 4);
    auto* maps = new QHBoxLayout;
    maps->addWidget(new QLabel("Key Map", this));
    for (int32_t map = 0; map < kKeyMapCount; ++map) {
        maps->addWidget(AddRadio(keyMap_, QString(QChar(u'A' + map)), map, this));
    }
    grid->addLayout(maps, row++, 0, 1, 4);
    grid->addWidget(defineKeyMode_, row, 0, 1, 2);
    grid->addWidget(showTimer_, row++, 2, 1, 2);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("OK", this);
    auto* cancel = new QPushButton("Cancel", this);
    auto* help = new QPushButton("?", this);
    ok->setObjectName("okButton");
    cancel->setObjectName("cancelButton");
    help->setObjectName("helpButton");
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    grid->addLayout(buttons, row, 0, 1, 4);

    connect(ok, &QPushButton::clicked, this, &COptionsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &COptionsDialog::reject);
    connect(help, &QPushButton::clicked, this, &COptionsDialog::ShowHelp);
    connect(invert, &QPushButton::clicked, this, &COptionsDialog::InvertExchangeRate);
    connect(setStart, &QPushButton::clicked, this, &COptionsDialog::ChooseStartFile);
    connect(workDays, &QPushButton::clicked, this, &COptionsDialog::Edit<CWorkdayDialog>);
    connect(gradRates, &QPushButton::clicked, this, &COptionsDialog::Edit<CRateDialog>);
    Fill();
    guard_ = new CDiscardGuard(*this);
}

std::optional<QString> COptionsDialog::Validate() {
    if (const std::optional<Text> refused = DecimalsRefusal(decimals_->value())) {
        decimals_->setFocus();
        return ToQString(*refused);
    }
    for (const NumberBox& number : numbers_) {
        if (std::optional<QString> refused = Check(number)) {
            return refused;
        }
    }
    return std::nullopt;
}

void COptionsDialog::InvertExchangeRate() {
    const NumberBox& rate = numbers_.back();
    if (std::optional<QString> refused = Check(rate)) {
        QMessageBox::warning(this, windowTitle(), *refused);
        return;
    }
    exchange_->setText(NumberText(InvertedExchangeRate(exchange_->text().toDouble())));
}

QString COptionsDialog::HelpText() {
    return HelpTextOf(kOptionsHelpLines);
}

void COptionsDialog::accept() {
    if (std::optional<QString> refused = Validate()) {
        QMessageBox::warning(this, windowTitle(), *refused);
        return;
    }
    WriteBack();
    QDialog::accept();
}

void COptionsDialog::Fill() {
    angle_->button(options_.angleMode == 1 ? 1 : 0)->setChecked(true);
    decimals_->setValue(options_.decimals);
    format_->setCurrentIndex(options_.displayFormat);
    tip_->setText(NumberText(options_.tipRate * kPercent));
    tax_->setText(NumberText(options_.taxRate * kPercent));
    exchange_->setText(NumberText(options_.exchangeRate));
    showWarnings_->setChecked(options_.showWarnings != 0);
    startFile_->setText(ToQString(options_.startFile));
    autoLoad_->setChecked(options_.autoLoad != 0);
    keyMap_
        ->button(options_.activeKeyMap >= 0 && options_.activeKeyMap < kKeyMapCount
                     ? options_.activeKeyMap
                     : 0)
        ->setChecked(true);
    defineKeyMode_->setChecked(options_.defineKeyMode != 0);
    showTimer_->setChecked(options_.showTimer != 0);
}

void COptionsDialog::WriteBack() {
    options_.angleMode = angle_->checkedId();
    options_.decimals = decimals_->value();
    options_.displayFormat = format_->currentIndex();
    options_.tipRate = tip_->text().toDouble() / kPercent;
    options_.taxRate = tax_->text().toDouble() / kPercent;
    options_.exchangeRate = exchange_->text().toDouble();
    options_.showWarnings = Flag(showWarnings_);
    options_.startFile = FromQString(startFile_->text());
    options_.autoLoad = Flag(autoLoad_);
    options_.activeKeyMap = keyMap_->checkedId();
    options_.defineKeyMode = Flag(defineKeyMode_);
    options_.showTimer = Flag(showTimer_);
}

std::optional<QString> COptionsDialog::Check(const NumberBox& number) {
    bool isNumber = false;
    const double value = number.box->text().trimmed().toDouble(&isNumber);
    const std::optional<Text> refused =
        NumberRefusal(isNumber ? std::optional<double>(value) : std::nullopt, number.range);
    if (!refused) {
        return std::nullopt;
    }
    number.box->setFocus();
    number.box->selectAll();
    return ToQString(*refused);
}

void COptionsDialog::ChooseStartFile() {
    const QString path =
        QFileDialog::getOpenFileName(this, {}, ToQString(DocumentsFolder()) + '/', "State (*.qza)");
    if (!path.isEmpty()) {
        startFile_->setText(path);
        guard_->MarkChanged();
    }
}

template <class SubDialog>
void COptionsDialog::Edit() {
    SubDialog dialog(options_, this);
    if (dialog.exec() == QDialog::Accepted) {
        dialog.WriteInto(options_);
        guard_->MarkChanged();
    }
}

void COptionsDialog::ShowHelp() {
    CTextWindow(windowTitle(), HelpText(), this).exec();
}

QLineEdit* COptionsDialog::AddNumberBox(const QString& objectName) {
    auto* box = new QLineEdit(this);
    box->setObjectName(objectName);
    return box;
}
