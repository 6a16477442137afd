#include "engine/cmd_edit.h"

#include "engine/calc_eng.h"
#include "engine/command_ans.h"

#include <algorithm>

namespace {

// Characters that continue a calculation: typed after a fresh answer they take it as Val.
constexpr TextView kOperators = u" +-*/^\\,";
constexpr TextView kWhiteSpace = u" \t\n\v\f\r";
constexpr int32_t kFarMove = 999999;

int32_t SizeOf(TextView text) {
    return static_cast<int32_t>(text.size());
}

std::size_t At(int32_t position) {
    return static_cast<std::size_t>(position);
}

bool IsOperator(char16_t c) {
    return kOperators.find(c) != TextView::npos;
}

bool HasToken(TextView text) {
    return text.find(u'_') != TextView::npos;
}

void TokenToBlanks(Text& text) {
    std::replace(text.begin(), text.end(), u'_', u' ');
}

TextView TrimWhiteSpace(TextView text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == TextView::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

} // namespace

void CCmdEdit::InsertText(TextView text, int32_t caretOffset) {
    PushUndo();
    if (text.empty()) {
        return;
    }
    EraseSelection();
    const int32_t at = GetCaret();
    const bool atEndWithToken = at >= Length() && HasToken(text_);
    const bool wasFresh = std::exchange(fresh_, false);
    int32_t caret = SizeOf(text) + caretOffset;
    if (wasFresh && atEndWithToken) {
        if (IsOperator(text.front())) {
            text_ = CaptureCurrent().EditText();
            text_.append(text);
            caret = Length() + caretOffset;
        } else {
            text_.assign(text);
        }
    } else if (wasFresh && at == 0) {
        // Typed before the answer: the answer stays as Val after the new text.
        const Text answer = CaptureCurrent().EditText();
        text_.assign(text).append(answer);
    } else {
        if (wasFresh) {
            TokenToBlanks(text_);
        }
        text_.insert(At(at), text);
        caret += at;
    }
    PlaceCaret(caret);
}

void CCmdEdit::InsertFunction(TextView name) {
    // With the caret at the end the selection is empty: there is nothing to delete first.
    if (!fresh_ || GetCaret() < Length()) {
        InsertText(Text(name) + u"( )", -1);
        return;
    }
    PushUndo();
    fresh_ = false;
    const Text argument = text_.empty() ? Text() : CaptureCurrent().EditText();
    SetTextAndCaret(Text(name) + u'(' + argument + u')', SizeOf(argument) + SizeOf(name) + 1);
}

void CCmdEdit::ClearBox() {
    PushUndo();
    SetTextAndCaret({}, 0);
}

void CCmdEdit::ReplaceText(TextView text, int32_t caret) {
    PushUndo();
    SetTextAndCaret(text, caret);
}

void CCmdEdit::SetTextAndCaret(TextView text, int32_t caret) {
    text_ = text;
    PlaceCaret(caret);
}

void CCmdEdit::SetCaret(int32_t position) {
    PushUndo();
    PlaceCaret(position);
}

void CCmdEdit::MoveCaret(int32_t delta) {
    PushUndo();
    if (delta > kFarMove) {
        PlaceCaret(Length());
    } else if (delta < -kFarMove) {
        PlaceCaret(0);
    } else {
        PlaceCaret(GetCaret() + delta);
    }
}

void CCmdEdit::CaptureInto(CCommandAns& record) const {
    record.caret = GetCaret();
    record.text = TrimWhiteSpace(text_);
}

void CCmdEdit::RemoveToken() {
    fresh_ = false;
    if (HasToken(text_)) {
        Text result = text_;
        TokenToBlanks(result);
        SetTextAndCaret(result, GetCaret());
    }
}

void CCmdEdit::PushUndo() {
    undo_.Push(text_, GetCaret() - Length(), fresh_);
}

void CCmdEdit::Undo() {
    if (undo_.Empty()) {
        return;
    }
    CUndoRing::Step& step = undo_.Pop();
    fresh_ = step.fresh;
    // The slot keeps the text left behind, and with it its storage for the next step.
    text_.swap(step.text);
    PlaceCaret(step.caretFromEnd + Length());
}

void CCmdEdit::TypeCharacter(char16_t ch) {
    if (ch >= u' ') {
        InsertText(TextView(&ch, 1), 0);
        return;
    }
    PushUndo();
    if (ch == u'\b') {
        if (selStart_ == selEnd_ && selStart_ > 0) {
            --selStart_;
        }
        EraseSelection();
    }
    Changed();
}

void CCmdEdit::SetSelection(int32_t anchor, int32_t caret) {
    const int32_t from = Clamp(anchor);
    const int32_t to = Clamp(caret);
    selStart_ = std::min(from, to);
    selEnd_ = std::max(from, to);
    Changed();
}

TextView CCmdEdit::SelectedText() const {
    return TextView(text_).substr(At(selStart_), At(selEnd_ - selStart_));
}

void CCmdEdit::ReplaceSelection(TextView replacement) {
    EraseSelection();
    const TextView kept = replacement.substr(0, At(std::max(kTextLimit - Length(), 0)));
    text_.insert(At(selStart_), kept);
    selStart_ += SizeOf(kept);
    selEnd_ = selStart_;
    Changed();
}

int32_t CCmdEdit::Clamp(int32_t position) const {
    return std::clamp(position, 0, Length());
}

void CCmdEdit::PlaceCaret(int32_t position) {
    selStart_ = Clamp(position);
    selEnd_ = selStart_;
    Changed();
}

void CCmdEdit::EraseSelection() {
    text_.erase(At(selStart_), At(selEnd_ - selStart_));
    selEnd_ = selStart_;
}

CCommandAns& CCmdEdit::CaptureCurrent() {
    CCommandAns& record = model_->AnswerAt(0);
    CaptureInto(record);
    return record;
}

void CCmdEdit::Changed() const {
    if (onChanged_) {
        onChanged_();
    }
}
