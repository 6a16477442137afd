#include "ui/calc_view.h"

#include "engine/calc_eng.h"
#include "engine/documents_folder.h"
#include "engine/func_record.h"
#include "engine/program_composition.h"
#include "engine/run_events.h"
#include "ui/cmd_line_edit.h"
#include "ui/component_dialog.h"
#include "ui/component_files.h"
#include "ui/constants_editor.h"
#include "ui/info_area_widget.h"
#include "ui/keypad_view.h"
#include "ui/qt_text.h"
#include "ui/run_notice.h"
#include "ui/script_editor.h"
#include "ui/ui_fonts.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFrame>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// The keypad's size on the device, which the fonts were chosen for.
constexpr double kOriginalWidth = 240.0;
constexpr double kOriginalHeight = 294.0;
constexpr double kKeyFontPixels = 11.0;
constexpr double kBoxFontPixels = 15.0;
constexpr double kInfoFontPixels = 10.0;
constexpr int kSmallestFontPixels = 7;
// The first split: the information area takes this share of the height below the box.
constexpr int kInfoShare = 1;
constexpr int kKeypadShare = 2;
// The fixed keys that Enter and Shift+Enter in the command box press.
constexpr int32_t kEnterKey = 35;
constexpr int32_t kDataInKey = 49;

int Pixels(double original, double scale) {
    return std::max(kSmallestFontPixels, static_cast<int>(std::lround(original * scale)));
}

QString DocumentsPath() {
    return ToQString(DocumentsFolder()) + '/';
}

} // namespace

CCalcView::CCalcView(WindowParts parts, QWidget* parent)
    : QWidget(parent), parts_(parts), info_(new CInfoAreaWidget(this)),
      box_(new CCmdLineEdit(parts.box, this)),
      keypad_(new CKeypadView(
          parts.model, *info_, [this](int32_t, TextView) { files_.SaveStartSettings(profile_); },
          this)),
      split_(new QSplitter(Qt::Vertical, this)), notice_(new CRunNotice(*info_)),
      dialogs_(*this, parts.model.Options(),
               [this](TextView request) { emit PlotAsked(ToQString(request)); }),
      profile_(StateProfile()), files_(parts.model, parts.host), history_(parts.model, parts.box) {
    setWindowTitle("Vantor");
    setObjectName("calcView");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(box_);
    // The separator line above the keys is the handle the user drags.
    split_->setObjectName("infoKeypadSplit");
    split_->setChildrenCollapsible(false);
    split_->addWidget(info_);
    split_->addWidget(keypad_);
    split_->setStretchFactor(0, kInfoShare);
    split_->setStretchFactor(1, kKeypadShare);
    split_->setSizes({kInfoShare * 1000, kKeypadShare * 1000});
    layout->addWidget(split_, 1);
    split_->setHandleWidth(7);
    auto* handle = new QVBoxLayout(split_->handle(1));
    handle->setContentsMargins(0, 0, 0, 0);
    auto* separator = new QFrame(split_->handle(1));
    separator->setFrameShape(QFrame::HLine);
    handle->addWidget(separator);
    setFocusProxy(box_);
    box_->SetHistoryStep([this](int delta) { return history_.Step(delta); });
    connect(box_, &CCmdLineEdit::answerCopyRequested, this,
            [this] { CopyAnswer(AnswerForm::Exact); });

    connect(box_, &CCmdLineEdit::enterPressed, keypad_->FixedKeyButton(kEnterKey),
            &QPushButton::click);
    connect(box_, &CCmdLineEdit::dataInPressed, keypad_->FixedKeyButton(kDataInKey),
            &QPushButton::click);
    connect(info_, &CInfoAreaWidget::pickCancelled, this,
            [this] { parts_.model.OnPickCancelled(); });
    connect(info_, &CInfoAreaWidget::pickClosed, this, [this] {
        parts_.model.OnPickMade();
        box_->setFocus();
    });
    connect(info_, &CInfoAreaWidget::focusCommandBoxRequested, box_, [this] { box_->setFocus(); });
}

CCalcView::~CCalcView() {
    if (started_) {
        SetRunEvents(parts_.model, nullptr);
    }
}

void CCalcView::Start() {
    if (started_) {
        return;
    }
    started_ = true;
    CCalcEng& model = parts_.model;
    // Before the start file is read: the program's start, too, runs under the notice.
    SetRunEvents(model, notice_);
    model.Initialise(*info_, timer_, dialogs_);
    model.Keypad().Attach(*keypad_, parts_.box, parts_.runner);
    model.Keypad().ShowInitialKeys();
    files_.Start(profile_, kUserHold);
    box_->setFocus();
}

void CCalcView::Close() {
    if (started_) {
        closedWithState_ = files_.Close(profile_);
    }
}

void CCalcView::UpdateStartFile() {
    files_.UpdateStartFile();
}

void CCalcView::ReadStartFile() {
    files_.ReadStartFile();
}

void CCalcView::SaveNewFile() {
    WriteComponent(true);
}

void CCalcView::UpdateFile() {
    WriteComponent(false);
}

void CCalcView::ReadFile() {
    CComponentDialog choice(this);
    if (choice.exec() != QDialog::Accepted) {
        return;
    }
    const Component component = choice.Chosen();
    const QString path =
        QFileDialog::getOpenFileName(this, {}, DocumentsPath(), FileDialogFilter(component));
    if (!path.isEmpty()) {
        files_.ReadFile(component, FromQString(path));
    } else if (component == Component::FullState) {
        parts_.host.RefreshAll();
    }
}

void CCalcView::EditConstants() {
    if (!started_) {
        return;
    }
    CCalcEng& model = parts_.model;
    CConstantsEditor editor(CopyUserConstants(model), this);
    editor.SetHelpFont(TextFont(KeyFontSize()));
    if (editor.exec() == QDialog::Accepted) {
        StoreUserConstants(model, editor.Lists());
        parts_.host.RebuildScriptProgram();
    }
}

void CCalcView::EditVBScript() {
    if (!started_) {
        return;
    }
    CCalcEng& model = parts_.model;
    CScriptEditor editor(CInsertionLists(model), model.ProgramCode(), model.ScriptSite(),
                         model.EvalError(), this);
    editor.setWindowState(Qt::WindowMaximized);
    if (editor.exec() == QDialog::Accepted) {
        TakeEditedProgram(model, editor.CodeText());
    } else if (editor.RanScripts()) {
        // The editor's runs left their text as the engine's program; back to the model's.
        parts_.host.RebuildScriptProgram();
    }
    box_->setFocus();
}

void CCalcView::EnterHelpMode() {
    if (started_) {
        parts_.model.EnterHelpMode();
    }
}

void CCalcView::StepInfoPage(int delta) {
    if (started_) {
        parts_.model.StepInfoPage(delta);
    }
}

void CCalcView::CopyAnswer(AnswerForm form) {
    if (box_->hasSelectedText()) {
        QApplication::clipboard()->setText(box_->selectedText());
    } else if (const std::optional<QString> text = AnswerClipText(parts_.model.AnswerAt(1), form)) {
        QApplication::clipboard()->setText(*text);
    }
}

int CCalcView::KeyFontSize() const {
    return Pixels(kKeyFontPixels, Scale());
}

void CCalcView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double scale = Scale();
    keypad_->SetKeyFont(TextFont(Pixels(kKeyFontPixels, scale)));
    box_->setFont(FixedFont(Pixels(kBoxFontPixels, scale)));
    info_->SetTextFont(TextFont(Pixels(kInfoFontPixels, scale)),
                       FixedFont(Pixels(kInfoFontPixels, scale)));
}

double CCalcView::Scale() const {
    return std::min(width() / kOriginalWidth, height() / kOriginalHeight);
}

void CCalcView::WriteComponent(bool newFile) {
    CComponentDialog choice(this);
    if (choice.exec() != QDialog::Accepted) {
        return;
    }
    const Component component = choice.Chosen();
    const QString filter = FileDialogFilter(component);
    QString chosenFilter = filter.section(";;", 0, 0);
    // A new file named without an extension takes the chosen filter's, for Read File to list it.
    const QString path =
        newFile ? WithDefaultExtension(QFileDialog::getSaveFileName(this, {}, DocumentsPath(),
                                                                    filter, &chosenFilter),
                                       chosenFilter)
                : QFileDialog::getOpenFileName(this, {}, DocumentsPath(), filter);
    if (!path.isEmpty()) {
        files_.WriteFile(component, FromQString(path));
    }
}
