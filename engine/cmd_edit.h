#pragma once
// CCmdEdit: the one-line command box as a model. It holds the text, the selection, the undo
// steps and the fresh-answer flag; the front ends' line edits mirror it and route their typed
// characters and clipboard commands to it.
//
// Text from keys goes through one insertion rule that understands the Val token: while the box
// shows a fresh answer such as 5_, an operator continues from it as Val ("+" gives Val+), any
// other text at the end replaces it, and text typed inside it turns the token back into an
// ordinary number. Every change made through the box's operations records an undo step first,
// so the UnEdit key can walk back up to kUndoSteps states.
//
// Positions count UTF-16 code units, as the text does.

#include "engine/undo_ring.h"
#include "platform/text/text.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

class CCalcEng;
class CCommandAns;

class CCmdEdit {
public:
    static constexpr std::size_t kUndoSteps = 100;
    // What the user can put into the box by editing it; the box's own operations may exceed it.
    static constexpr int32_t kTextLimit = 32767;

    // The model owns the current record that the Val token captures into; it outlives the box's
    // use of it.
    explicit CCmdEdit(CCalcEng& model) : model_(&model) {}

    // Key insertion by the Val token rule; the caret ends offset characters from the end of the
    // inserted text (0 after it, -1 before its last character).
    void InsertText(TextView text, int32_t caretOffset);
    // A call of one argument: a fresh answer at the caret becomes the argument, Sin(Val); else
    // name( ) is inserted with the caret inside.
    void InsertFunction(TextView name);
    void ClearBox();
    void ReplaceText(TextView text, int32_t caret);
    // Sets the text and an empty selection at caret, held within the text. No undo step.
    void SetTextAndCaret(TextView text, int32_t caret);
    const Text& GetText() const { return text_; }
    // The start of the selection.
    int32_t GetCaret() const { return selStart_; }
    void SetCaret(int32_t position);
    // Beyond +-999999 the caret goes to the end or the start.
    void MoveCaret(int32_t delta);
    // The box text without surrounding white space and the caret, into a register record.
    void CaptureInto(CCommandAns& record) const;
    // Every underscore becomes a blank, so the token reads as a plain number; clears the fresh
    // flag.
    void RemoveToken();

    // Set while the box shows an answer, or a recalled record with one, not edited since.
    bool IsFresh() const { return fresh_; }
    void SetFresh(bool fresh = true) { fresh_ = fresh; }

    void PushUndo();
    // Back to the newest undo step, which is consumed; nothing when there is none.
    void Undo();
    void ClearUndo() { undo_.Clear(); }
    std::size_t UndoDepth() const { return undo_.Size(); }

    // A character typed into the box. Control characters (backspace among them) record an undo
    // step and get the line edit's usual handling, of which only backspace changes the text;
    // the clipboard shortcuts are the front ends' Cut, Copy and Paste. The fresh flag stays.
    void TypeCharacter(char16_t ch);

    // The line edit's own editing, for the front ends to mirror the user's selecting, cutting
    // and pasting: no undo step, the fresh flag untouched. The selection is held within the text
    // and may be given in either direction.
    void SetSelection(int32_t anchor, int32_t caret);
    int32_t SelectionEnd() const { return selEnd_; }
    TextView SelectedText() const;
    // Pasted text is cut short where it would take the text beyond kTextLimit.
    void ReplaceSelection(TextView replacement);

    // Called after every change of the text or the selection, and after every typed control
    // character, so that a mirror can update itself at once.
    void SetChangedHandler(std::function<void()> onChanged) { onChanged_ = std::move(onChanged); }

private:
    int32_t Length() const { return static_cast<int32_t>(text_.size()); }
    int32_t Clamp(int32_t position) const;
    void PlaceCaret(int32_t position);
    void EraseSelection();
    CCommandAns& CaptureCurrent();
    void Changed() const;

    bool fresh_ = true;
    CCalcEng* model_; // not owned
    CUndoRing undo_{kUndoSteps};
    Text text_;
    int32_t selStart_ = 0; // selStart_ <= selEnd_ <= length of text_
    int32_t selEnd_ = 0;
    std::function<void()> onChanged_;
};
