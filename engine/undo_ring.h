#pragma once
// CUndoRing: the command box's undo steps, newest first, at most a fixed number. The slots are
// kept when steps are taken or cleared, so recording a step reuses a text's storage instead of
// allocating one for every key.

#include "platform/text/text.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CUndoRing {
public:
    struct Step {
        Text text;
        int32_t caretFromEnd = 0; // caret minus the length of text
        bool fresh = false;
    };

    explicit CUndoRing(std::size_t capacity) : slots_(capacity) {}

    // Records a step; beyond the capacity the oldest goes.
    void Push(TextView text, int32_t caretFromEnd, bool fresh) {
        newest_ = (newest_ + 1) % slots_.size();
        Step& step = slots_[newest_];
        step.text.assign(text);
        step.caretFromEnd = caretFromEnd;
        step.fresh = fresh;
        if (count_ < slots_.size()) {
            ++count_;
        }
    }
    // The newest step, which stays valid until the next Push; the ring must not be empty.
    Step& Pop() {
        Step& step = slots_[newest_];
        newest_ = (newest_ + slots_.size() - 1) % slots_.size();
        --count_;
        return step;
    }
    void Clear() { count_ = 0; }
    bool Empty() const { return count_ == 0; }
    std::size_t Size() const { return count_; }

private:
    std::vector<Step> slots_;
    std::size_t newest_ = 0;
    std::size_t count_ = 0;
};
