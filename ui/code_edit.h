#pragma once
// The program editor's text window: a plain text edit with line numbers beside it, new lines
// indented as the line before, typed tabs swallowed, indenting and outdenting of the selected
// lines, and the line of a failed check or run marked until the text changes.

#include <QPlainTextEdit>
#include <utility>

class CCodeEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    // At most this many tabs carry over to a new line.
    static constexpr int kMaxAutoIndent = 21;
    // Typing and pasting stop at this many characters.
    static constexpr int kMaxCharacters = 65000;

    explicit CCodeEdit(QWidget* parent = nullptr);

    // A tab before, or one leading tab or blank off, every line the selection touches; the
    // lines stay selected.
    void IndentLines();
    void OutdentLines();
    // The cursor to a 0-based line and column, both held within the text.
    void MoveTo(int line, int column);
    // The cursor to the place, its line marked as where the error lies.
    void MarkError(int line, int column);
    // The marked line; -1 when none is.
    int ErrorLine() const { return errorLine_; }

    int LineNumberWidth() const;
    void PaintLineNumbers(QPaintEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Characters that may still go in over the selection.
    qsizetype Room() const;
    // The first and last block the selection touches.
    std::pair<int, int> SelectedLines() const;
    void SelectLines(int first, int last);
    void UpdateLineNumberArea(const QRect& rect, int dy);
    void ShowErrorLine();
    void FitToFont();

    QWidget* lineNumbers_;    // owned by the edit
    int errorLine_ = -1;      // the marked line, or -1
    int markedRevision_ = -1; // the document's revision when it was marked
};
