#include "ui/script_editor.h"

#include "calculation/eval_error.h"
#include "engine/editor_runs.h"
#include "engine/key_source.h"
#include "ui/code_edit.h"
#include "ui/dialogs_qt.h"
#include "ui/discard_guard.h"
#include "ui/info_area_widget.h"
#include "ui/menu_keys.h"
#include "ui/procedure_dialog.h"
#include "ui/qt_text.h"
#include "ui/text_window.h"
#include "ui/ui_fonts.h"
#include "ui/vbs_highlighter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace {

constexpr int kFixedFontPixels = 13;

constexpr std::array<const char*, 12> kHelpLines = {
    "The top two rows of buttons allow insertion of blocks of code and functions from the normal "
    "Vantor set and VBScript statements. The User button has all the user functions defined in "
    "the current VBScript file under it.",
    "The Code, Output, Cmds, and DM buttons switch the main text window.",
    "Code: the source code.",
    "Output: debug output text.",
    "Cmds: commands you've entered for Run and Eval.",
    "DM: Debug memory display.",
    "Define Proc allows you to define a new Function or Subroutine for use in Vantor, or just "
    "local to the VBScript file.",
    "Compile just does a syntax check on the code, it doesn run it.",
    "The Run and Eval buttons show the Cmds screen. Enter a statement to be executed, or choose a "
    "previously entered one. Put the cursor on the line to be executed and tap Run or Eval.",
    "Run executes the chosen statement without getting a return.",
    "Eval executes the chosen statement and displays the answer.",
    "For a function to be used in Vantor itself, it must return a double value.",
};

// The buttons that fill the insertion list: the categories Mony to Misc in the first row, by
// their names and source codes, and these in the second.
struct ListButton {
    const char* text;
    int32_t list;
};
constexpr std::array<ListButton, kInsertionListCount - kUserCategories> kOtherListButtons = {{
    {"User", kListUser},
    {"Stmts", kListStmts},
    {"Types", kListTypes},
    {"File", kListFile},
    {"Msg", kListMsg},
    {"Date", kListDate},
    {"Str", kListStr},
}};

// The views by EditorView, with what the information line says when one is shown.
struct ViewButton {
    const char* text;
    const char* message;
    const char* keys;
};
constexpr std::array<ViewButton, kEditorViewCount> kViewButtons = {{
    {"Code", "VBScript Source", "Ctrl+1"},
    {"Cmds", "Cursor on cmd line, tap Run or Eval", "Ctrl+2"},
    {"Output", "Output from last Run", "Ctrl+3"},
    {"DM", "Debug memory values", "Ctrl+4"},
}};

constexpr const char* kCompleted = "Completed without errors";

QString FromCrLf(TextView text) {
    return ToQString(text).replace("\r\n", "\n").replace('\r', '\n');
}

Text ToCrLf(const QString& text) {
    return FromQString(QString(text).replace('\n', "\r\n"));
}

QString ObjectName(const char* text) {
    return QString(text).remove(' ').toLower() + "Button";
}

// A button named after its text, "Define Proc" as defineprocButton, running the command. Its
// keys run it at once, where a button's own shortcut would first animate a click.
QPushButton* AddButton(QWidget* parent, QBoxLayout* row, const char* text, const char* keys,
                       const std::function<void()>& run) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(ObjectName(text));
    button->setAutoDefault(false);
    // The text window keeps the focus when a button is clicked.
    button->setFocusPolicy(Qt::TabFocus);
    row->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, parent, run);
    if (*keys != '\0') {
        auto* action = new QAction(text, parent);
        action->setShortcut(QKeySequence(keys));
        QObject::connect(action, &QAction::triggered, parent, run);
        parent->addAction(action);
        button->setToolTip(QString("%1 (%2)").arg(text, keys));
    }
    return button;
}

} // namespace

CScriptEditor::CScriptEditor(CInsertionLists lists, TextView programCode, CScriptSite& site,
                             CEvalError& errors, QWidget* parent)
    : QDialog(parent), lists_(std::move(lists)), site_(site), errors_(errors),
      list_(new QComboBox(this)), text_(new CCodeEdit(this)), info_(new CInfoAreaWidget(this)),
      highlighter_(new CVbsHighlighter(text_->document())) {
    setWindowTitle("VBScript Edit");
    list_->setObjectName("insertionList");
    list_->setPlaceholderText("Select function to insert");
    list_->setFocusPolicy(Qt::TabFocus);
    // The insertion list from the keyboard.
    auto* openList = new QAction(this);
    openList->setShortcut(QKeySequence("Ctrl+L"));
    connect(openList, &QAction::triggered, list_, [this] {
        list_->setFocus();
        list_->showPopup();
    });
    addAction(openList);
    info_->setObjectName("infoLine");

    auto* layout = new QVBoxLayout(this);
    BuildMenuAndCommandBar();
    layout->addWidget(list_);
    layout->addLayout(BuildListButtons());
    layout->addWidget(text_, 1);
    layout->addLayout(BuildViewButtons());
    layout->addLayout(BuildCommandButtons());
    layout->addWidget(info_);
    info_->setMaximumHeight(info_->fontMetrics().height() * 4);

    connect(list_, &QComboBox::activated, this, &CScriptEditor::InsertEntry);

    views_[kViewCode].text = FromCrLf(programCode);
    lists_.ReadProcedures(programCode);
    UseSmallFont();
    LoadView();
    text_->setFocus();
    new CDiscardGuard(*this);
}

Text CScriptEditor::CodeText() {
    if (current_ == kViewCode) {
        StoreView();
    }
    return ToCrLf(views_[kViewCode].text);
}

QString CScriptEditor::ViewText(EditorView view) {
    if (view == current_) {
        StoreView();
    }
    return views_[static_cast<std::size_t>(view)].text;
}

void CScriptEditor::ShowView(EditorView view) {
    StoreView();
    current_ = view;
    LoadView();
    Show(kViewButtons[static_cast<std::size_t>(view)].message);
    text_->setFocus();
}

void CScriptEditor::ChooseList(int32_t list) {
    if (list <= kListMisc) {
        lists_.ReadProcedures(CodeText());
    }
    chosenList_ = list;
    list_->clear();
    for (const CFuncDef& entry : lists_.Entries(list)) {
        list_->addItem(ToQString(entry.label));
    }
    list_->setCurrentIndex(-1);
}

void CScriptEditor::InsertEntry(int index) {
    const std::span<const CFuncDef> entries = lists_.Entries(chosenList_);
    if (index >= 0 && static_cast<std::size_t>(index) < entries.size()) {
        const CFuncDef& entry = entries[static_cast<std::size_t>(index)];
        Show(ToQString(entry.label), entry.helpLines);
        const Insertion insertion = InsertionOf(entry);
        // The caret counted in the text as the window holds it, with LF line ends.
        const auto caret = static_cast<std::size_t>(insertion.caret);
        const auto caretShift = FromCrLf(TextView(insertion.text).substr(0, caret)).size();
        QTextCursor cursor = text_->textCursor();
        const int start = cursor.selectionStart();
        cursor.insertText(FromCrLf(insertion.text));
        cursor.setPosition(start + static_cast<int>(caretShift));
        text_->setTextCursor(cursor);
    }
    list_->setCurrentIndex(-1);
    text_->setFocus();
}

void CScriptEditor::Compile() {
    StoreView();
    chosenList_ = -1;
    list_->clear();
    ranScripts_ = true;
    if (CompileProgramText(site_, CodeText(), errors_)) {
        Show(kCompleted);
        return;
    }
    ShowErrorAt(kViewCode, errors_.Line(), errors_.Position());
}

void CScriptEditor::Execute(bool evaluate) {
    if (current_ != kViewCmds) {
        ShowView(kViewCmds);
        return;
    }
    const QTextCursor cursor = text_->textCursor();
    const int line = cursor.blockNumber();
    const Text statement = FromQString(cursor.block().text());
    views_[kViewDM] = {};
    ranScripts_ = true;
    const EditorRun run = RunEditorStatement(site_, CodeText(), statement, evaluate, errors_);
    views_[kViewDM].text = FromCrLf(run.debugMemories);
    views_[kViewOutput].text = FromCrLf(run.output);
    if (run.succeeded) {
        Show(evaluate ? ToQString(run.answer) : QString(kCompleted));
        text_->setFocus();
        return;
    }
    if (errors_.InCommand()) {
        const auto prefix = static_cast<int>(evaluate ? kEditorAnswerPrefix.size() : 0);
        ShowErrorAt(kViewCmds, line, errors_.Position() - prefix);
    } else {
        ShowErrorAt(kViewCode, errors_.Line(), errors_.Position());
    }
}

void CScriptEditor::DefineProc() {
    if (current_ != kViewCode) {
        ShowView(kViewCode);
        return;
    }
    CProcedureDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted) {
        InsertProcedure(dialog.ProcedureText());
    }
}

void CScriptEditor::InsertProcedure(TextView text) {
    QTextCursor cursor = text_->textCursor();
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.insertText(FromCrLf(text));
    text_->setTextCursor(cursor);
    Show("New function inserted");
    text_->setFocus();
}

void CScriptEditor::Find() {
    if (const std::optional<Text> text = AskTextPrompt(
            *this, u"Find String", u"Enter the string to find", FromQString(lastSearch_))) {
        lastSearch_ = ToQString(*text);
        FindText(lastSearch_);
    }
}

void CScriptEditor::FindNext() {
    if (lastSearch_.isEmpty()) {
        Find();
    } else {
        FindText(lastSearch_);
    }
}

bool CScriptEditor::FindText(const QString& text) {
    const QString all = text_->toPlainText();
    qsizetype found = -1;
    if (!text.isEmpty()) {
        found = all.indexOf(text, text_->textCursor().selectionStart() + 1, Qt::CaseInsensitive);
        if (found < 0) {
            found = all.indexOf(text, 0, Qt::CaseInsensitive);
        }
    }
    if (found < 0) {
        Show("Not found");
        return false;
    }
    QTextCursor cursor = text_->textCursor();
    cursor.setPosition(static_cast<int>(found));
    cursor.setPosition(static_cast<int>(found + text.size()), QTextCursor::KeepAnchor);
    text_->setTextCursor(cursor);
    text_->ensureCursorVisible();
    Show(QString::asprintf("Line #%d", cursor.blockNumber() + 1));
    return true;
}

void CScriptEditor::GoToLine() {
    if (const std::optional<Text> text =
            AskTextPrompt(*this, u"GoTo Line", u"Enter the line number to go to (1 - n)", u"")) {
        bool isNumber = false;
        const int line = ToQString(*text).trimmed().toInt(&isNumber);
        if (isNumber) {
            GoToLineNumber(line);
        }
    }
}

void CScriptEditor::GoToLineNumber(int line) {
    if (line < 1 || line > text_->document()->blockCount()) {
        return;
    }
    text_->MoveTo(line - 1, 0);
    Show(QString::asprintf("Line #%d", line));
}

void CScriptEditor::UseNormalFont() {
    text_->setFont(font());
}

void CScriptEditor::UseSmallFont() {
    text_->setFont(FixedFont(kFixedFontPixels));
}

void CScriptEditor::ShowHelp() {
    CTextWindow(windowTitle(), HelpText(), this).exec();
}

QString CScriptEditor::HelpText() {
    QStringList lines;
    for (const char* line : kHelpLines) {
        lines.append(QString::fromLatin1(line));
    }
    return lines.join('\n');
}

void CScriptEditor::BuildMenuAndCommandBar() {
    struct Command {
        const char* text;
        const char* name;
        const char* keys;
        std::function<void()> run;
        // The keys are the text window's own; the menu only names them.
        bool boxKeys = false;
    };
    const Command menu[] = {
        {"Normal Font", "normalFont", "", [this] { UseNormalFont(); }},
        {"Small Font", "smallFont", "", [this] { UseSmallFont(); }},
        {"Find", "find", "Ctrl+F", [this] { Find(); }},
        {"Copy", "copy", "Ctrl+C", [this] { SendToFocus("copy"); }, true},
        {"Select All", "selectAll", "Ctrl+A", [this] { text_->selectAll(); }, true},
        {"Undo (1 deep)", "undo", "Ctrl+Z", [this] { SendToFocus("undo"); }, true},
        {"GoTo Line", "goToLine", "Ctrl+G", [this] { GoToLine(); }},
    };
    const Command bar[] = {
        {"Cut", "cut", "Ctrl+X", [this] { SendToFocus("cut"); }, true},
        {"Paste", "paste", "Ctrl+V", [this] { SendToFocus("paste"); }, true},
        {"Outdent", "outdent", "Ctrl+[", [this] { text_->OutdentLines(); }},
        {"Indent", "indent", "Ctrl+]", [this] { text_->IndentLines(); }},
        {"Find Next", "findNext", "F3", [this] { FindNext(); }},
        {"?", "help", "F1", [this] { ShowHelp(); }},
    };
    const auto add = [this](QWidget* holder, const Command& command) {
        QAction* action = new QAction(command.text, holder);
        action->setObjectName(command.name);
        if (command.boxKeys) {
            NameBoxKeys(*action, QKeySequence(command.keys));
        } else {
            action->setShortcut(QKeySequence(command.keys));
        }
        if (*command.keys != '\0') {
            action->setToolTip(QString("%1 (%2)").arg(command.text, command.keys));
        }
        connect(action, &QAction::triggered, this, command.run);
        holder->addAction(action);
    };
    auto* menuBar = new QMenuBar(this);
    QMenu* edit = menuBar->addMenu("Edit");
    for (const Command& command : menu) {
        add(edit, command);
    }
    auto* commandBar = new QToolBar(this);
    commandBar->setObjectName("commandBar");
    for (const Command& command : bar) {
        add(commandBar, command);
    }
    auto* top = new QVBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(menuBar);
    top->addWidget(commandBar);
    auto* holder = new QWidget(this);
    holder->setLayout(top);
    layout()->setMenuBar(holder);
    // The menu's shortcuts act while the menu is closed.
    addActions(edit->actions());
}

QLayout* CScriptEditor::BuildListButtons() {
    auto* rows = new QVBoxLayout;
    std::array<QHBoxLayout*, 2> row = {new QHBoxLayout, new QHBoxLayout};
    const auto addListButton = [this](QBoxLayout* line, const char* text, int32_t list) {
        AddButton(this, line, text, "", [this, list] {
            ChooseList(list);
            list_->setFocus();
            list_->showPopup();
        });
    };
    for (int category = 0; category < kUserCategories; ++category) {
        const QByteArray name =
            ToQString(kUserCategoryNames[static_cast<std::size_t>(category)]).toUtf8();
        addListButton(row[0], name.constData(), kFirstUserCategory + category);
    }
    for (const ListButton& button : kOtherListButtons) {
        addListButton(row[1], button.text, button.list);
    }
    for (QHBoxLayout* line : row) {
        line->setSpacing(1);
        rows->addLayout(line);
    }
    rows->setSpacing(1);
    return rows;
}

QLayout* CScriptEditor::BuildViewButtons() {
    auto* row = new QHBoxLayout;
    row->setSpacing(1);
    for (std::size_t view = 0; view < kViewButtons.size(); ++view) {
        QPushButton* button = AddButton(this, row, kViewButtons[view].text, kViewButtons[view].keys,
                                        [this, view] { ShowView(static_cast<EditorView>(view)); });
        // The shown view's button stays down.
        button->setCheckable(true);
        viewButtons_[view] = button;
    }
    return row;
}

QLayout* CScriptEditor::BuildCommandButtons() {
    struct Command {
        const char* text;
        const char* keys;
        std::function<void()> run;
    };
    const Command commands[] = {
        {"Define Proc", "Ctrl+D", [this] { DefineProc(); }},
        {"Compile", "F7", [this] { Compile(); }},
        {"Run", "F5", [this] { Run(); }},
        {"Eval", "F6", [this] { Eval(); }},
        {"OK", "Ctrl+Return", [this] { accept(); }},
        {"Cancel", "", [this] { reject(); }},
    };
    auto* row = new QHBoxLayout;
    row->setSpacing(1);
    for (const Command& command : commands) {
        AddButton(this, row, command.text, command.keys, command.run);
    }
    return row;
}

void CScriptEditor::StoreView() {
    ViewState& state = views_[static_cast<std::size_t>(current_)];
    const QTextCursor cursor = text_->textCursor();
    state.text = text_->toPlainText();
    state.anchor = cursor.anchor();
    state.position = cursor.position();
}

void CScriptEditor::LoadView() {
    const ViewState& state = views_[static_cast<std::size_t>(current_)];
    const bool isScript = current_ == kViewCode || current_ == kViewCmds;
    highlighter_->setDocument(isScript ? text_->document() : nullptr);
    text_->setReadOnly(!isScript);
    for (std::size_t view = 0; view < viewButtons_.size(); ++view) {
        viewButtons_[view]->setChecked(view == static_cast<std::size_t>(current_));
    }
    text_->setPlainText(state.text);
    const int end = static_cast<int>(state.text.size());
    QTextCursor cursor = text_->textCursor();
    cursor.setPosition(std::clamp(state.anchor, 0, end));
    cursor.setPosition(std::clamp(state.position, 0, end), QTextCursor::KeepAnchor);
    text_->setTextCursor(cursor);
}

void CScriptEditor::Show(const QString& message, const std::vector<Text>& lines) {
    info_->SetTitle(FromQString(message));
    info_->SetLines(lines);
}

void CScriptEditor::ShowErrorAt(EditorView view, int line, int column) {
    if (view != current_) {
        StoreView();
        current_ = view;
        LoadView();
    }
    text_->MarkError(line, column);
    const std::vector<Text>& messages = errors_.Messages();
    const std::vector<Text> rest(messages.begin() + (messages.empty() ? 0 : 1), messages.end());
    Show(messages.empty() ? QString() : ToQString(messages.front()), rest);
    text_->setFocus();
}

void CScriptEditor::SendToFocus(const char* command) {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || !isAncestorOf(focused) ||
        !QMetaObject::invokeMethod(focused, command)) {
        QMetaObject::invokeMethod(text_, command);
    }
}
