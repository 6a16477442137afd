// Run-time errors: where they happened, On Error Resume Next, and unwinding the frames.

#include "platform/com/variant.h"
#include "platform/vbscript/context.h"
#include "platform/vbscript/err_object.h"
#include "platform/vbscript/script_object.h"
#include "platform/vbscript/status.h"
#include "platform/vbscript/vm.h"

#include <algorithm>

namespace {

constexpr char16_t kRuntimeSource[] = u"Microsoft VBScript runtime error";

// The statement holding instruction `at`, if any.
const VbsResumeRange* FindRange(const VbsCode& code, uint32_t at) {
    const auto after = std::upper_bound(
        code.resume.begin(), code.resume.end(), at,
        [](uint32_t value, const VbsResumeRange& range) { return value < range.start; });
    if (after == code.resume.begin()) {
        return nullptr;
    }
    const VbsResumeRange& range = *(after - 1);
    return at < range.end ? &range : nullptr;
}

uint32_t InstructionIndex(const VbsFrame& frame) {
    return static_cast<uint32_t>(frame.pc - frame.code->code.data()) - 1;
}

} // namespace

void VbsVm::CaptureError(HRESULT hr) {
    lastError_ = VbsErrorInfo{};
    lastError_.code = hr;
    lastError_.description =
        pendingDescription_.empty() ? VbsDescribeError(hr) : std::move(pendingDescription_);
    lastError_.source = pendingSource_.empty() ? Text(kRuntimeSource) : std::move(pendingSource_);
    pendingDescription_.clear();
    pendingSource_.clear();
    const VbsFrame& top = frames_.back();
    const uint32_t at = InstructionIndex(top);
    if (pendingWhere_) {
        lastError_.where = std::move(pendingWhere_);
        lastError_.pos = pendingPos_;
        pendingWhere_.reset();
    } else if (at < top.code->positions.size()) {
        lastError_.where = top.code->source;
        lastError_.pos = top.code->positions[at];
    }
}

void VbsVm::FillErr() {
    context_.Err().Set(VbsErrorNumber(lastError_.code), lastError_.description, lastError_.source);
}

void VbsVm::DiscardWriteBacks(size_t writeBacks, size_t marks) {
    while (writeBacks_.size() > writeBacks) {
        VARIANT old = writeBacks_.back()->value;
        writeBacks_.pop_back();
        VariantClear(&old);
    }
    marks_.resize(std::min(marks_.size(), marks));
}

// Pops frames until one has On Error Resume Next (true: it goes on after the statement in
// error) or the run's entry frame is gone (false).
bool VbsVm::Unwind(HRESULT hr, size_t entry) {
    CaptureError(hr);
    const bool catchable = VbsIsCatchable(hr);
    for (;;) {
        VbsFrame& f = frames_.back();
        if (catchable && f.resumeNext) {
            if (const VbsResumeRange* range = FindRange(*f.code, InstructionIndex(f))) {
                FillErr();
                DiscardWriteBacks(f.writeBackBase, f.markBase);
                ClearSlots(f.base + f.code->locals, f.base + f.code->FrameSize());
                f.sp = f.base + f.code->locals;
                f.pc = f.code->code.data() + range->next;
                return true;
            }
        }
        DiscardWriteBacks(f.writeBackBase, f.markBase);
        ClearSlots(f.base, f.base + f.code->FrameSize());
        DropMade(frames_.size() - 1);
        const VbsFrame left = f;
        frames_.pop_back();
        if (left.me != nullptr) {
            left.me->Release();
        }
        if (left.entry || frames_.size() <= entry) {
            return false;
        }
    }
}
