// The machine's loop, its frames and the step budget.

#include "platform/vbscript/vm.h"

#include "platform/com/bstr.h"
#include "platform/com/variant.h"
#include "platform/vbscript/context.h"
#include "platform/vbscript/runtime/builtins.h"
#include "platform/vbscript/runtime/operators.h"
#include "platform/vbscript/script_object.h"
#include "platform/vbscript/status.h"
#include "platform/vbscript/vm_fast_ops.h"
#include "platform/vbscript/vm_values.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

// The script global variable a loop instruction's location names; null for any other.
VARIANT* LoopGlobal(VbsGlobalTable& globals, const VbsInstr& in) {
    if (in.b != static_cast<uint8_t>(VbsLocation::Global)) {
        return nullptr;
    }
    VbsGlobal& global = globals[static_cast<uint32_t>(in.a)];
    return global.kind == VbsBindKind::Variable ? global.value.Ptr() : nullptr;
}

} // namespace

VbsVm::VbsVm(VbsContext& context)
    : context_(context), stack_(kVbsStackSlots), stackEnd_(stack_.end()) {}

VbsVm::~VbsVm() {
    VariantClear(&runResult_);
}

VARIANT* VbsVm::Top() const {
    if (frames_.empty()) {
        return stack_.get();
    }
    const VbsFrame& top = frames_.back();
    return top.base + top.code->FrameSize();
}

void VbsVm::ClearSlots(VARIANT* from, VARIANT* to) {
    for (VARIANT* slot = from; slot < to; ++slot) {
        VbsRelease(*slot);
    }
}

bool VbsVm::StopAsked() const {
    return context_.Control().stopAsked.load(std::memory_order_relaxed);
}

bool VbsVm::CallbackStops(const VbsRunControl& control) {
    if (control.callback == nullptr || inCallback_) {
        return false;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now < nextCallback_) {
        return false;
    }
    nextCallback_ = now + control.interval;
    inCallback_ = true;
    const HRESULT hr = control.callback->OnScriptSteps();
    inCallback_ = false;
    return hr != S_OK;
}

HRESULT VbsVm::StepCheck() {
    return Checkpoint(1);
}

HRESULT VbsVm::Checkpoint(uint64_t steps) {
    if (stop_ == S_OK) {
        VbsRunControl& control = context_.Control();
        if (steps > budgetLeft_) {
            stop_ = kVbsStepLimitReached;
        } else {
            budgetLeft_ -= steps;
            // A stop asked from another thread is seen here, or one the callback asks for.
            if (StopAsked() || CallbackStops(control) || StopAsked()) {
                stop_ = kVbsInterrupted;
            }
        }
    }
    if (stop_ != S_OK) {
        tillCheck_ = 1; // every later step fails as well
        return stop_;
    }
    const uint64_t grant = std::min<uint64_t>(kVbsStepsPerCheck, budgetLeft_);
    budgetLeft_ -= grant;
    tillCheck_ = grant + 1;
    return S_OK;
}

HRESULT VbsVm::Charge(size_t units) {
    const uint64_t steps = units / kVbsUnitsPerStep;
    if (steps < tillCheck_) {
        tillCheck_ -= steps;
        return S_OK;
    }
    return Checkpoint(steps - (tillCheck_ - 1));
}

HRESULT VbsVm::ChargeForSize(const VARIANT& value) {
    if (value.vt == VT_BSTR) {
        return Charge(SysStringLen(value.bstrVal));
    }
    if ((value.vt & (VT_ARRAY | VT_BYREF)) == VT_ARRAY) {
        return Charge(VbsElementCount(value.parray));
    }
    return S_OK;
}

void VbsVm::SetErrorText(Text description, Text source) {
    pendingDescription_ = std::move(description);
    pendingSource_ = std::move(source);
}

void VbsVm::SetErrorPlace(std::shared_ptr<const VbsSource> where, VbsPos pos) {
    pendingWhere_ = std::move(where);
    pendingPos_ = pos;
}

HRESULT VbsVm::EnterCode(const VbsCode& code, VARIANT* args, uint32_t argc, VARIANT* resultSlot,
                         CVbsObject* me, uint16_t flags, bool entry) {
    // The body of a text run by Execute also takes its variables beyond the scope's.
    if (argc != code.params && (code.kind != VbsCodeKind::Script || argc > code.locals)) {
        return VbsHresult(VbsError::WrongArgumentCount);
    }
    if (frames_.full() || stackEnd_ - args < code.FrameSize()) {
        return VbsHresult(VbsError::OutOfStackSpace);
    }
    if (const HRESULT hr = Step(); FAILED(hr)) {
        return hr;
    }
    for (uint32_t i = 0; i < code.params; ++i) {
        if (code.byVal[i] && (args[i].vt & VT_BYREF) != 0) {
            if (const HRESULT hr = VariantCopyInd(&args[i], &args[i]); FAILED(hr)) {
                return hr;
            }
        }
    }
    if (me != nullptr) {
        me->AddRef();
    }
    const bool plain = !entry && me == nullptr && (flags & kCallWriteBack) == 0;
    frames_.push_back(VbsFrame{&code, code.code.data(), args, args + code.locals, resultSlot, me,
                               writeBacks_.size(), marks_.size(), flags, false, entry, plain});
    return S_OK;
}

std::span<const Text> VbsVm::MadeNames(const VbsFrame& frame) const {
    const size_t index = frames_.IndexOf(frame);
    for (const MadeVariables& made : made_) {
        if (made.frame == index) {
            return made.names;
        }
    }
    return {};
}

void VbsVm::MadeReferences(const VbsFrame& frame, std::vector<VARIANT>& out) {
    const size_t index = frames_.IndexOf(frame);
    for (MadeVariables& made : made_) {
        if (made.frame == index) {
            for (VARIANT& value : made.values) {
                VbsPutReference(out.emplace_back(), &value);
            }
        }
    }
}

VARIANT* VbsVm::MakeVariable(const VbsFrame& frame, Text name) {
    const size_t index = frames_.IndexOf(frame);
    // Frames are made innermost last, and only a running one gets variables.
    if (made_.empty() || made_.back().frame != index) {
        made_.emplace_back().frame = index;
        frames_[index].plain = false; // its return goes through LeaveFrame, which frees them
    }
    made_.back().names.push_back(std::move(name));
    return &made_.back().values.emplace_back();
}

void VbsVm::DropMade(size_t index) {
    if (made_.empty() || made_.back().frame != index) {
        return;
    }
    MadeVariables gone = std::move(made_.back());
    made_.pop_back();
    for (VARIANT& value : gone.values) {
        VbsRelease(value);
    }
}

HRESULT VbsVm::LeaveFrame(bool& leftEntry) {
    const VbsFrame f = frames_.back();
    VARIANT result{};
    if (f.code->hasResult) {
        std::swap(result, f.base[f.code->ResultSlot()]);
    }
    ClearSlots(f.base, f.base + f.code->locals);
    DropMade(frames_.size() - 1);
    frames_.pop_back();
    if (f.me != nullptr) {
        f.me->Release();
    }
    ClearSlots(f.resultSlot, f.base);
    if ((f.callFlags & kCallWriteBack) != 0) {
        ApplyWriteBacks(marks_.back());
    }
    if (f.entry) {
        VariantClear(&runResult_);
        runResult_ = result;
        leftEntry = true;
        return S_OK;
    }
    VARIANT* sp = f.resultSlot;
    if ((f.callFlags & kCallWantResult) != 0) {
        *sp++ = result;
    } else {
        VariantClear(&result);
    }
    frames_.back().sp = sp;
    return S_OK;
}

HRESULT VbsVm::Run(const VbsCode& code, CVbsObject* me, std::span<VARIANT> args, VARIANT* result) {
    const auto drop = [&] {
        for (VARIANT& arg : args) {
            VariantClear(&arg);
        }
    };
    lastError_ = VbsErrorInfo{};
    if (context_.IsClosed() || !stack_ || !frames_.Ready()) {
        drop();
        lastError_.code = E_UNEXPECTED;
        lastError_.description = VbsDescribeError(E_UNEXPECTED);
        return E_UNEXPECTED;
    }
    if (frames_.empty()) {
        VbsRunControl& control = context_.Control();
        const uint64_t limit = control.stepLimit;
        budgetLeft_ = limit == 0 ? std::numeric_limits<uint64_t>::max() : limit;
        tillCheck_ = 1; // the first step grants the first stretch
        stop_ = S_OK;
        control.stopAsked.store(false, std::memory_order_relaxed);
        if (control.callback != nullptr) {
            nextCallback_ = std::chrono::steady_clock::now() + control.interval;
        }
    }
    VARIANT* base = Top();
    HRESULT hr = S_OK;
    if (nestedRuns_ >= kVbsMaxNestedRuns ||
        stackEnd_ - base < static_cast<ptrdiff_t>(args.size())) {
        hr = VbsHresult(VbsError::OutOfStackSpace);
    } else {
        for (size_t i = 0; i < args.size(); ++i) {
            base[i] = std::exchange(args[i], VARIANT{});
        }
        hr = EnterCode(code, base, static_cast<uint32_t>(args.size()), base, me,
                       result != nullptr ? kCallWantResult : 0, true);
        if (FAILED(hr)) {
            ClearSlots(base, base + args.size());
        }
    }
    if (FAILED(hr)) {
        drop();
        lastError_.code = hr;
        lastError_.description = VbsDescribeError(hr);
        return hr;
    }
    ++nestedRuns_;
    hr = Execute(frames_.size() - 1);
    --nestedRuns_;
    if (SUCCEEDED(hr) && result != nullptr) {
        VariantClear(result);
        *result = std::exchange(runResult_, VARIANT{});
    }
    VariantClear(&runResult_);
    return hr;
}

// The dispatch takes the addresses of labels, a GNU extension both of our compilers have.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
// g++ would merge the instructions' identical endings into a few shared jumps to the next
// instruction, each then predicted from all the instructions that share it.
#if defined(__GNUC__) && !defined(__clang__)
#define VBS_OWN_DISPATCH_JUMPS [[gnu::optimize("no-crossjumping", "no-gcse")]]
#else
#define VBS_OWN_DISPATCH_JUMPS
#endif
VBS_OWN_DISPATCH_JUMPS HRESULT VbsVm::Execute(size_t entry) {
    VbsFrame* f = &frames_.back();
    const VbsInstr* pc = f->pc;
    VARIANT* sp = f->sp;
    VARIANT* base = f->base;
    const VbsInstr* code = f->code->code.data();
    HRESULT hr = S_OK;
    const VbsInstr* ip = nullptr; // the instruction being run
    // What helpers that move the stack top are given instead of sp: were sp's address taken,
    // it would live in memory, not in a register, throughout the loop.
    VARIANT* top = nullptr;
    // Where each instruction's code starts, by VbsOp: made from the same list.
    static void* const kCode[] = {
#define VBS_OP_CODE(name) &&op_##name,
        VBS_OP_LIST(VBS_OP_CODE)
#undef VBS_OP_CODE
    };
// Each instruction ends by jumping straight to the next one's code (the label op_<name> before
// its case): one indirect jump per instruction, so the processor predicts each from the one
// before. An error leaves the switch (break) for the handler below it.
#define VBS_NEXT()                                                                                 \
    do {                                                                                           \
        ip = pc++;                                                                                 \
        goto* kCode[static_cast<size_t>(ip->op)];                                                  \
    } while (false)
// Ops that may push a frame or run code elsewhere keep the state in the frame around them;
// macros rather than lambdas, so that pc and sp stay in registers.
#define VBS_SAVE() (f->pc = pc, f->sp = sp)
#define VBS_LOAD()                                                                                 \
    (f = &frames_.back(), pc = f->pc, sp = f->sp, base = f->base, code = f->code->code.data())
// A jump backwards is a step of the budget.
#define VBS_JUMP(target)                                                                           \
    ((code + (target) < pc && FAILED(hr = Step())) ? false : (pc = code + (target), true))
    for (;;) {
        ip = pc++;
        switch (ip->op) {
        op_PushConst:
        case VbsOp::PushConst:
            hr = VbsCopyValue(*sp, f->code->constants[ip->a].Get());
            if (FAILED(hr)) {
                break;
            }
            ++sp;
            VBS_NEXT();
        op_RefConst:
        case VbsOp::RefConst:
            // The reference is only read: constants never change.
            VbsPutReference(*sp, const_cast<VARIANT*>(&f->code->constants[ip->a].Get()));
            ++sp;
            VBS_NEXT();
        op_PushInt:
        case VbsOp::PushInt:
            *sp++ = VbsInteger(ip->a);
            VBS_NEXT();
        op_PushMissing:
        case VbsOp::PushMissing:
            sp->vt = VT_ERROR;
            sp->scode = DISP_E_PARAMNOTFOUND;
            ++sp;
            VBS_NEXT();
        op_PushMe:
        case VbsOp::PushMe:
            sp->vt = VT_DISPATCH;
            if (f->me != nullptr) {
                f->me->AddRef();
                sp->pdispVal = f->me;
            } else {
                sp->pdispVal = context_.ScriptDispatch().Detach(); // Me outside a class
            }
            ++sp;
            VBS_NEXT();
        op_Pop:
        case VbsOp::Pop:
            --sp;
            ClearSlots(sp, sp + 1);
            VBS_NEXT();
        op_RaiseError:
        case VbsOp::RaiseError:
            hr = ip->a;
            break;
        op_LoadLocal:
        case VbsOp::LoadLocal:
            hr = VbsCopyValue(*sp, *VbsTarget(base + ip->a));
            if (FAILED(hr)) {
                break;
            }
            ++sp;
            VBS_NEXT();
        op_StoreLocal:
        case VbsOp::StoreLocal:
            --sp;
            if (VbsStoreValue(*VbsTarget(base + ip->a), *sp, ip->b)) {
                VBS_NEXT();
            }
            VBS_SAVE();
            hr = Store(*VbsTarget(base + ip->a), *sp, ip->b);
            if (FAILED(hr)) {
                break;
            }
            VBS_NEXT();
        op_CopyLocal:
        case VbsOp::CopyLocal: {
            const VARIANT& source = *VbsTarget(base + ip->c);
            if (VbsIsScalar(source.vt)) {
                VARIANT value = source;
                VbsStoreValue(*VbsTarget(base + ip->a), value, 0);
                if (ip->b == kThenReturn) {
                    ip = pc++;
                    goto op_Return;
                }
                VBS_NEXT();
            }
            if (hr = VbsCopyValue(*sp, source); FAILED(hr)) {
                break;
            }
            VBS_SAVE();
            if (hr = Store(*VbsTarget(base + ip->a), *sp, 0); FAILED(hr)) {
                break;
            }
            VBS_NEXT();
        }
        op_RefLocal:
        case VbsOp::RefLocal:
            VbsPutReference(*sp, VbsTarget(base + ip->a));
            ++sp;
            VBS_NEXT();
        op_ClearLocal:
        case VbsOp::ClearLocal:
            ClearSlots(base + ip->a, base + ip->a + ip->c + 1);
            VBS_NEXT();
        op_StoreIndexByLocal:
        case VbsOp::StoreIndexByLocal: {
            VARIANT& variable = *VbsTarget(base + ip->a);
            const VARIANT& subscript = *VbsTarget(base + ip->c);
            VARIANT* element = VbsPlainElementOf(variable, &subscript, 1);
            if (element != nullptr && VbsStoreValue(*element, sp[-1], ip->b)) {
                --sp;
                VBS_NEXT();
            }
            const VARIANT value = sp[-1]; // moves up one slot, below it the subscript
            hr = VbsCopyValue(sp[-1], subscript);
            *sp++ = value;
            if (FAILED(hr)) {
                break;
            }
            VBS_SAVE();
            hr = StoreIndex(variable, sp - 2, 1, sp[-1], ip->b);
            ClearSlots(sp - 2, sp);
            sp -= 2;
            if (FAILED(hr)) {
                break;
            }
            VBS_NEXT();
        }
        op_BranchLocalInt:
        case VbsOp::BranchLocalInt: {
            bool truth = false;
            if (VbsFastTruthInt(static_cast<VbsBinaryOp>(ip->b & ~kBranchIfTrue),
                                *VbsTarget(base + ip->a), static_cast<int16_t>(ip->c), truth)) {
                if (truth != ((ip->b & kBranchIfTrue) != 0)) {
                    ++pc;
                } else if (!VBS_JUMP(pc->a)) {
                    break;
                }
                VBS_NEXT();
            }
            goto op_BranchLocalLocal; // the general rules
        }
        op_BranchLocalLocal:
        case VbsOp::BranchLocalLocal: {
            const VARIANT immediate = VbsInteger(ip->c);
            const VARIANT& right =
                ip->op == VbsOp::BranchLocalInt ? immediate : *VbsTarget(base + ip->c);
            const VARIANT& left = *VbsTarget(base + ip->a);
            const auto op = static_cast<VbsBinaryOp>(ip->b & ~kBranchIfTrue);
            bool truth = false;
            VARIANT outcome = left;
            if (VbsIsScalar(left.vt) && VbsFastBinary(op, outcome, right)) {
                truth = outcome.boolVal != 0;
            } else {
                hr = VbsCopyValue(sp[0], left);
                if (SUCCEEDED(hr)) {
                    hr = VbsCopyValue(sp[1], right);
                }
                sp += 2;
                if (FAILED(hr)) {
                    break;
                }
                VBS_SAVE();
                if (hr = Binary(static_cast<uint8_t>(op), sp); FAILED(hr)) {
                    break;
                }
                --sp;
                hr = Truth(sp[-1], truth);
                VbsRelease(*--sp);
                if (FAILED(hr)) {
                    break;
                }
            }
            if (truth != ((ip->b & kBranchIfTrue) != 0)) {
                ++pc;
            } else if (!VBS_JUMP(pc->a)) {
                break;
            }
            VBS_NEXT();
        }
        op_IndexByLocal:
        case VbsOp::IndexByLocal: {
            const VARIANT& subscript = *VbsTarget(base + ip->c);
            if (const VARIANT* element =
                    VbsPlainElementOf(*VbsTarget(base + ip->a), &subscript, 1)) {
                hr = VbsCopyValue(*sp, *element);
                if (FAILED(hr)) {
                    break;
                }
                ++sp;
                VBS_NEXT();
            }
            hr = VbsCopyValue(*sp, subscript);
            if (FAILED(hr)) {
                break;
            }
            ++sp;
            VBS_SAVE();
            VARIANT out{};
            hr = Index(*VbsTarget(base + ip->a), sp - 1, 1, out);
            VbsRelease(*--sp);
            if (FAILED(hr)) {
                break;
            }
            *sp++ = out;
            VBS_NEXT();
        }
        op_IndexLocal:
        case VbsOp::IndexLocal:
        op_IndexField:
        case VbsOp::IndexField: {
            VBS_SAVE();
            VARIANT* variable =
                ip->op == VbsOp::IndexLocal ? VbsTarget(base + ip->a) : Field(*f, ip->a);
            if (variable == nullptr) {
                hr = VbsHresult(VbsError::InvalidReference);
                break;
            }
            VARIANT* args = sp - ip->c;
            if (const VARIANT* element = VbsPlainElementOf(*variable, args, ip->c)) {
                if (hr = VbsSubscriptsToElement(args, sp, *element); FAILED(hr)) {
                    break;
                }
                VBS_NEXT();
            }
            VARIANT out{};
            hr = Index(*variable, args, ip->c, out);
            ClearSlots(args, sp);
            sp = args;
            if (FAILED(hr)) {
                break;
            }
            *sp++ = out;
            VBS_NEXT();
        }
        op_StoreIndexLocal:
        case VbsOp::StoreIndexLocal:
        op_StoreIndexField:
        case VbsOp::StoreIndexField: {
            VBS_SAVE();
            VARIANT* variable =
                ip->op == VbsOp::StoreIndexLocal ? VbsTarget(base + ip->a) : Field(*f, ip->a);
            if (variable == nullptr) {
                hr = VbsHresult(VbsError::InvalidReference);
                break;
            }
            VARIANT* args = sp - ip->c - 1;
            if (VARIANT* element = VbsPlainElementOf(*variable, args, ip->c);
                element != nullptr && VbsStoreValue(*element, sp[-1], ip->b)) {
                sp = VbsDropSubscripts(args, sp);
                VBS_NEXT();
            }
            hr = StoreIndex(*variable, args, ip->c, sp[-1], ip->b);
            ClearSlots(args, sp);
            sp = args;
            if (FAILED(hr)) {
                break;
            }
            VBS_NEXT();
        }
        op_RefIndexLocal:
        case VbsOp::RefIndexLocal:
        op_RefIndexField:
        case VbsOp::RefIndexField: {
            VBS_SAVE();
            VARIANT* variable =
                ip->op == VbsOp::RefIndexLocal ? VbsTarget(base + ip->a) : Field(*f, ip->a);
            if (variable == nullptr) {
                hr = VbsHresult(VbsError::InvalidReference);
                break;
            }
            bool done = false;
            top = sp;
            hr = RefIndex(*variable, sp - ip->c, ip->c, top, done);
            sp = top;
            if (FAILED(hr)) {
                break;
            }
            VBS_NEXT();
        }
        op_LoadField:
        case VbsOp::LoadField:
        op_StoreField:
        case VbsOp::StoreField:
        op_RefField:
        case VbsOp::RefField: {
            VARIANT* field = Field(*f, ip->a);
            if (field == nullptr) {
                hr = VbsHresult(VbsError::InvalidReference);
                break;
            }
            if (ip->op == VbsOp::LoadField) {
                hr = VbsCopyValue(*sp, *field);
                if (FAILED(hr)) {
                    break;
                }
                ++sp;
            } else if (ip->op == VbsOp::StoreField) {
                --sp;
                VBS_SAVE();
                hr = Store(*field, *sp, ip->b);
                if (FAILED(hr)) {
                    break;
                }
            } else {
                VbsPutReference(*sp, field);
                ++sp;
            }
            VBS_NEXT();
        }
        op_BinaryGlobal:
        case VbsOp::BinaryGlobal: {
            const VbsGlobal& global = context_.Globals()[static_cast<uint32_t>(ip->a)];
            if (global.kind == VbsBindKind::Variable &&
                VbsFastBinary(static_cast<VbsBinaryOp>(ip->b), sp[-1], global.value.Get())) {
                ++pc; // the Binary
                VBS_NEXT();
            }
            goto op_LoadGlobal; // then the Binary, by the general rules
        }
        op_GlobalGlobal:
        case VbsOp::GlobalGlobal: {
            const VbsGlobal& left = context_.Globals()[static_cast<uint32_t>(ip->a)];
            const VbsGlobal& right = context_.Globals()[ip->c];
            const VARTYPE vt = left.value.Get().vt;
            if (left.kind == VbsBindKind::Variable && right.kind == VbsBindKind::Variable &&
                (vt == VT_R8 || vt == VT_I4 || vt == VT_I2)) {
                *sp = left.value.Get(); // a number: a plain copy
                if (VbsFastBinary(static_cast<VbsBinaryOp>(ip->b), *sp, right.value.Get())) {
                    ++sp;
                    pc += 2; // the BinaryGlobal and the Binary
                    VBS_NEXT();
                }
                sp->vt = VT_EMPTY;
            }
            goto op_LoadGlobal; // then the BinaryGlobal and the Binary
        }
        op_LoadGlobal:
        case VbsOp::LoadGlobal: {
            VbsGlobal& global = context_.Globals()[static_cast<uint32_t>(ip->a)];
            if (global.kind == VbsBindKind::Variable) {
                hr = VbsCopyValue(*sp, global.value.Get());
                if (FAILED(hr)) {
                    break;
                }
                ++sp;
                VBS_NEXT();
            }
            VBS_SAVE();
            top = sp;
            hr = CallGlobal(*f, *ip, top, true);
            sp = top;
            if (FAILED(hr)) {
                break;
            }
            VBS_SAVE();
            VBS_LOAD();
            VBS_NEXT();
        }
        op_StoreGlobal:
        case VbsOp::StoreGlobal: {
            VbsGlobal& global = context_.Globals()[static_cast<uint32_t>(ip->a)];
            if (global.kind == VbsBindKind::Variable) {
                --sp;
                if (VbsStoreValue(*global.value.Ptr(), *sp, ip->b)) {
                    VBS_NEXT();
                }
                VBS_SAVE();
                hr = Store(*global.value.Ptr(), *sp, ip->b);
                if (FAILED(hr)) {
                    break;
                }
                VBS_NEXT();
            }
            VBS_SAVE();
            top = sp;
            hr = StoreGlobal(*f, *ip, top);
            sp = top;
            if (FAILED(hr)) {
                break;
            }
            VBS_NEXT();
        }
        op_RefGlobal:
        case VbsOp::RefGlobal: {
            VbsGlobal& global = context_.Globals()[static_cast<uint32_t>(ip->a)];
            if (global.kind == VbsBindKind::Variable) {
                VbsPutReference(*sp, global.value.Ptr());
                ++sp;
                VBS_NEXT();
            }
            VBS_SAVE();
            top = sp;
            hr = RefGlobal(*f, *ip, top);
            sp = top;
            if (FAILED(hr)) {
                break;
            }
            VBS_SAVE();
            VBS_LOAD();
            VBS_NEXT();
        }
        op_CallGlobal:
        case VbsOp::CallGlobal:
        op_StoreIndexGlobal:
        case VbsOp::StoreIndexGlobal: {
            VbsGlobal& global = context_.Globals()[static_cast<uint32_t>(ip->a)];
            // A script procedure whose arguments need no copying: its frame, inline.
            if (ip->op == VbsOp::CallGlobal && global.kind == VbsBindKind::Procedure) [[likely]] {
                const VbsCode& callee = *global.procedure;
                VARIANT* args = sp - ip->c;
                if (ip->c == callee.params && !callee.hasByVal && !frames_.full() &&
                    stackEnd_ - args >= static_cast<ptrdiff_t>(callee.FrameSize())) [[likely]] {
                    if (hr = Step(); FAILED(hr)) {
                        break;
                    }
                    f->pc = pc;
                    f->sp = args;
                    // Field by field: pc and sp are kept in registers until the callee saves them.
                    f = &frames_.Push();
                    f->code = &callee;
                    f->base = args;
                    f->resultSlot = args;
                    f->me = nullptr;
                    f->writeBackBase = writeBacks_.size();
                    f->markBase = marks_.size();
                    f->callFlags = ip->b;
                    f->resumeNext = false;
                    f->entry = false;
                    f->plain = (ip->b & kCallWriteBack) == 0;
                    pc = code = callee.code.data();
                    sp = args + callee.locals;
                    base = args;
                    VBS_NEXT();
                }
            }
            // Sin, Exp and the other Double functions of one number, applied here: a Double or a
            // whole number needs none of the variant path's conversions.
            if (ip->op == VbsOp::CallGlobal && global.kind == VbsBindKind::Builtin &&
                global.builtin->real != nullptr && ip->c == 1 && ip->b == kCallWantResult) {
                VARIANT& arg = sp[-1];
                if (arg.vt == VT_R8 || arg.vt == VT_I4 || arg.vt == VT_I2) {
                    const double x = arg.vt == VT_R8   ? arg.dblVal
                                     : arg.vt == VT_I4 ? arg.lVal
                                                       : arg.iVal;
                    if (hr = Step(); FAILED(hr)) {
                        break;
                    }
                    double y = 0.0;
                    if (const VbsRtError error = VbsApplyReal(*global.builtin->real, x, y);
                        error != VbsRtError::None) {
                        hr = VbsHresult(error);
                        break;
                    }
                    arg.vt = VT_R8;
                    arg.dblVal = y;
                    VBS_NEXT();
                }
            }
            // An element of a global array, read or written with whole-number subscripts.
            if (global.kind == VbsBindKind::Variable) {
                if (ip->op == VbsOp::CallGlobal && ip->b == kCallWantResult) {
                    VARIANT* args = sp - ip->c;
                    if (const VARIANT* element =
                            VbsPlainElementOf(global.value.Get(), args, ip->c)) {
                        if (hr = VbsSubscriptsToElement(args, sp, *element); FAILED(hr)) {
                            break;
                        }
                        VBS_NEXT();
                    }
                } else if (ip->op == VbsOp::StoreIndexGlobal) {
                    VARIANT* args = sp - ip->c - 1;
                    VARIANT* element = VbsPlainElementOf(global.value.Get(), args, ip->c);
                    if (element != nullptr && VbsStoreValue(*element, sp[-1], ip->b)) {
                        sp = VbsDropSubscripts(args, sp);
                        VBS_NEXT();
                    }
                }
            }
            VBS_SAVE();
            top = sp;
            hr = ip->op == VbsOp::CallGlobal ? CallGlobal(*f, *ip, top, false)
                                             : StoreIndexGlobal(*f, *ip, top);
            sp = top;
            if (FAILED(hr)) {
                break;
            }
            VBS_SAVE();
            VBS_LOAD();
            VBS_NEXT();
        }
        op_RefIndexGlobal:
        case VbsOp::RefIndexGlobal:
        op_LoadDyn:
        case VbsOp::LoadDyn:
        op_StoreDyn:
        case VbsOp::StoreDyn:
        op_RefDyn:
        case VbsOp::RefDyn:
        op_CallDyn:
        case VbsOp::CallDyn:
        op_StoreIndexDyn:
        case VbsOp::StoreIndexDyn:
        op_RefIndexDyn:
        case VbsOp::RefIndexDyn:
        op_CallMember:
        case VbsOp::CallMember:
        op_PutMember:
        case VbsOp::PutMember:
        op_CallMe:
        case VbsOp::CallMe:
        op_PutMe:
        case VbsOp::PutMe:
        op_CallValue:
        case VbsOp::CallValue:
        op_New:
        case VbsOp::New: {
            VBS_SAVE();
            top = sp;
            switch (ip->op) {
            case VbsOp::RefIndexGlobal:
                hr = RefIndexGlobal(*f, *ip, top);
                break;
            case VbsOp::CallMember:
                hr = CallMember(*f, *ip, top);
                break;
            case VbsOp::PutMember:
                hr = PutMember(*f, *ip, top);
                break;
            case VbsOp::CallMe:
                hr = CallMe(*f, *ip, top);
                break;
            case VbsOp::PutMe:
                hr = PutMe(*f, *ip, top);
                break;
            case VbsOp::CallValue:
                hr = CallValue(*f, *ip, top);
                break;
            case VbsOp::New:
                hr = New(*ip, top);
                break;
            case VbsOp::CallDyn:
            case VbsOp::StoreIndexDyn:
            case VbsOp::RefIndexDyn:
                f->pc = ++pc; // past the Extra word, where a procedure called returns
                hr = IndexDyn(*f, *ip, top);
                break;
            default:
                hr = Dyn(*f, *ip, top);
                break;
            }
            sp = top;
            if (FAILED(hr)) {
                break;
            }
            VBS_SAVE();
            VBS_LOAD();
            VBS_NEXT();
        }
        op_Unary:
        case VbsOp::Unary:
            if (ip->b == static_cast<uint8_t>(VbsUnaryOp::Negate) && VbsFastNegate(sp[-1])) {
                VBS_NEXT();
            }
            VBS_SAVE();
            hr = VbsHresult(ip->b == static_cast<uint8_t>(VbsUnaryOp::Not)
                                ? VbsNot(sp[-1], sp[-1])
                                : VbsNegate(sp[-1], sp[-1]));
            if (FAILED(hr)) {
                break;
            }
            VBS_NEXT();
        op_LocalInt:
        case VbsOp::LocalInt:
            if (VbsFastWholeInt(static_cast<VbsBinaryOp>(ip->b), *VbsTarget(base + ip->a),
                                static_cast<int16_t>(ip->c), *sp)) {
                ++sp;
                VBS_NEXT();
            }
            goto op_LocalLocal; // the general rules
        op_LocalIntCall:
        case VbsOp::LocalIntCall:
            if (VbsFastWholeInt(static_cast<VbsBinaryOp>(ip->b), *VbsTarget(base + ip->a),
                                static_cast<int16_t>(ip->c), *sp)) {
                ++sp;
                ip = pc++;
                goto op_CallGlobal;
            }
            goto op_LocalLocal; // the general rules, then the call as an instruction of its own
        op_LocalLocal:
        case VbsOp::LocalLocal: {
            const VARIANT immediate = VbsInteger(ip->c);
            const VARIANT& right =
                ip->op == VbsOp::LocalLocal ? *VbsTarget(base + ip->c) : immediate;
            const VARIANT& left = *VbsTarget(base + ip->a);
            if (VbsIsScalar(left.vt)) {
                *sp = left;
                if (VbsFastBinary(static_cast<VbsBinaryOp>(ip->b), *sp, right)) {
                    ++sp;
                    VBS_NEXT();
                }
                sp->vt = VT_EMPTY;
            }
            hr = VbsCopyValue(sp[0], left);
            if (SUCCEEDED(hr)) {
                hr = VbsCopyValue(sp[1], right);
            }
            sp += 2;
            if (FAILED(hr)) {
                break;
            }
            VBS_SAVE();
            hr = Binary(ip->b, sp);
            if (FAILED(hr)) {
                break;
            }
            --sp;
            VBS_NEXT();
        }
        op_BinaryInt:
        case VbsOp::BinaryInt:
            if (VbsFastWholeInt(static_cast<VbsBinaryOp>(ip->b), sp[-1],
                                static_cast<int16_t>(ip->a), sp[-1])) {
                VBS_NEXT();
            }
            goto op_BinaryLocal; // the general rules
        op_BinaryLocal:
        case VbsOp::BinaryLocal:
        op_BinaryConst:
        case VbsOp::BinaryConst: {
            const VARIANT immediate = VbsInteger(ip->a);
            const VARIANT& right = ip->op == VbsOp::BinaryInt     ? immediate
                                   : ip->op == VbsOp::BinaryConst ? f->code->constants[ip->a].Get()
                                                                  : *VbsTarget(base + ip->a);
            if (VbsFastBinary(static_cast<VbsBinaryOp>(ip->b), sp[-1], right)) {
                VBS_NEXT();
            }
            if (ip->b == static_cast<uint8_t>(VbsBinaryOp::Concat) && sp[-1].vt == VT_BSTR) {
                VBS_SAVE();
                if (hr = VbsHresult(VbsConcatInPlace(sp[-1], std::span<const VARIANT>(&right, 1)));
                    FAILED(hr) || FAILED(hr = ChargeFor(sp[-1]))) {
                    break;
                }
                VBS_NEXT();
            }
            hr = VbsCopyValue(*sp, right);
            if (FAILED(hr)) {
                break;
            }
            ++sp;
            VBS_SAVE();
            hr = Binary(ip->b, sp);
            if (FAILED(hr)) {
                break;
            }
            --sp;
            VBS_NEXT();
        }
        op_Binary:
        case VbsOp::Binary:
            if (VbsFastBinary(static_cast<VbsBinaryOp>(ip->b), sp[-2], sp[-1])) {
                (--sp)->vt = VT_EMPTY;
                VBS_NEXT();
            }
            VBS_SAVE();
            hr = Binary(ip->b, sp);
            if (FAILED(hr)) {
                break;
            }
            --sp;
            VBS_NEXT();
        op_BinaryStore:
        case VbsOp::BinaryStore:
            if (VbsFastBinary(static_cast<VbsBinaryOp>(ip->b), sp[-2], sp[-1])) {
                sp -= 2;
                sp[1].vt = VT_EMPTY;
                VbsStoreValue(*VbsTarget(base + ip->a), *sp, 0); // a number: never refused
                if (ip->c == kThenReturn) {
                    ip = pc++;
                    goto op_Return;
                }
                VBS_NEXT();
            }
        binary_store_slow: // the two operands on the stack, the local in a, the operator in b
            VBS_SAVE();
            if (hr = Binary(ip->b, sp); FAILED(hr)) {
                break;
            }
            sp -= 2;
            if (hr = Store(*VbsTarget(base + ip->a), *sp, 0); FAILED(hr)) {
                break;
            }
            VBS_NEXT();
        op_UpdateLocal:
        case VbsOp::UpdateLocal: {
            VARIANT& variable = *VbsTarget(base + ip->a);
            if (VbsIsScalar(variable.vt) &&
                VbsFastBinary(static_cast<VbsBinaryOp>(ip->b), variable, sp[-1])) {
                (--sp)->vt = VT_EMPTY; // a number
                VBS_NEXT();
            }
            // As x = x op value: the variable's value under the value, the operator, the store.
            const VARIANT right = sp[-1];
            if (hr = VbsCopyValue(sp[-1], variable); FAILED(hr)) {
                sp[-1] = right;
                break;
            }
            *sp++ = right;
            goto binary_store_slow;
        }
        op_CheckObject:
        case VbsOp::CheckObject:
            if (sp[-1].vt != VT_DISPATCH && sp[-1].vt != VT_UNKNOWN) {
                hr = VbsHresult(VbsError::ObjectRequired);
                break;
            }
            VBS_NEXT();
        op_JumpUnlessVariable:
        case VbsOp::JumpUnlessVariable:
            if (NameHoldsVariable(*f, ip->a)) {
                ++pc;
            } else if (!VBS_JUMP(pc->a)) {
                break;
            }
            VBS_NEXT();
        op_Jump:
        case VbsOp::Jump:
            if (!VBS_JUMP(ip->a)) {
                break;
            }
            VBS_NEXT();
        op_JumpIfFalse:
        case VbsOp::JumpIfFalse:
        op_JumpIfTrue:
        case VbsOp::JumpIfTrue: {
            --sp;
            bool truth = false;
            if (sp->vt == VT_BOOL) {
                truth = sp->boolVal != 0;
                sp->vt = VT_EMPTY; // the slot may be a callee's result or local next
            } else {
                VBS_SAVE();
                hr = Truth(*sp, truth);
                ClearSlots(sp, sp + 1);
                if (FAILED(hr)) {
                    break;
                }
            }
            if (truth == (ip->op == VbsOp::JumpIfTrue) && !VBS_JUMP(ip->a)) {
                break;
            }
            VBS_NEXT();
        }
        op_Return:
        case VbsOp::Return: {
            // A plain procedure's return, its caller in this loop: the common case, inline.
            if (f->plain) [[likely]] {
                // The result stays in its slot until it moves to the caller's (the frame's
                // first slot, released by then).
                VARIANT* result = f->code->hasResult ? base + f->code->ResultSlot() : nullptr;
                for (VARIANT *slot = base, *end = base + f->code->locals; slot < end; ++slot) {
                    if (slot != result) {
                        VbsRelease(*slot);
                    }
                }
                sp = f->resultSlot;
                const bool wanted = (f->callFlags & kCallWantResult) != 0;
                frames_.pop_back();
                if (result == nullptr) {
                    sp += wanted ? 1 : 0; // Empty
                } else if (!wanted) {
                    VbsRelease(*result);
                } else if (result != sp++) {
                    sp[-1] = *result;
                    result->vt = VT_EMPTY;
                }
                --f; // the caller's frame lies just below, f being the innermost one
                pc = f->pc;
                base = f->base;
                code = f->code->code.data();
                VBS_NEXT();
            }
            VBS_SAVE();
            bool leftEntry = false;
            hr = LeaveFrame(leftEntry);
            if (FAILED(hr)) {
                break;
            }
            if (leftEntry) {
                return S_OK;
            }
            VBS_LOAD();
            VBS_NEXT();
        }
        op_OnError:
        case VbsOp::OnError:
            f->resumeNext = ip->b != 0;
            context_.ClearErr();
            VBS_NEXT();
        op_MarkWriteBack:
        case VbsOp::MarkWriteBack:
            marks_.push_back(writeBacks_.size());
            VBS_NEXT();
        op_ForInit:
        case VbsOp::ForInit:
        op_ForEachInit:
        case VbsOp::ForEachInit: {
            VBS_SAVE();
            bool done = false;
            top = sp;
            hr = ip->op == VbsOp::ForInit ? ForInit(*f, *ip, top, done)
                                          : ForEachInit(*f, *ip, top, done);
            sp = top;
            if (FAILED(hr)) {
                break;
            }
            pc = done ? code + pc->a : pc + 1;
            VBS_NEXT();
        }
        op_ForNext:
        case VbsOp::ForNext:
            if (VARIANT* counter = ip->b == static_cast<uint8_t>(VbsLocation::Local)
                                       ? VbsTarget(base + ip->a)
                                       : LoopGlobal(context_.Globals(), *ip)) {
                bool again = false;
                VARIANT* hidden = base + ip->c;
                if (VbsCountStep(*counter, hidden[0], hidden[1], again)) {
                    if (!again) {
                        ++pc;
                    } else if (!VBS_JUMP(pc->a)) {
                        break;
                    }
                    VBS_NEXT();
                }
            }
            goto op_ForEachNext; // the general rules
        op_ForEachNext:
        case VbsOp::ForEachNext: {
            VBS_SAVE();
            bool again = false;
            hr = ip->op == VbsOp::ForNext ? ForNext(*f, *ip, again) : ForEachNext(*f, *ip, again);
            if (FAILED(hr)) {
                break;
            }
            if (!again) {
                ++pc;
            } else if (!VBS_JUMP(pc->a)) {
                break;
            }
            VBS_NEXT();
        }
        op_DimArray:
        case VbsOp::DimArray:
        op_ReDim:
        case VbsOp::ReDim:
        op_Erase:
        case VbsOp::Erase:
        op_Append:
        case VbsOp::Append:
        op_AppendHeld:
        case VbsOp::AppendHeld:
        op_AppendHold:
        case VbsOp::AppendHold:
            VBS_SAVE();
            top = sp;
            hr = ip->op == VbsOp::DimArray     ? DimArray(*f, *ip, top)
                 : ip->op == VbsOp::ReDim      ? ReDim(*f, *ip, top)
                 : ip->op == VbsOp::AppendHold ? AppendHold(*f, *ip, top)
                 : ip->op == VbsOp::Erase      ? Erase(*f, *ip)
                                               : Append(*f, *ip, top);
            sp = top;
            if (FAILED(hr)) {
                break;
            }
            ++pc;
            VBS_NEXT();
        op_Extra:
        case VbsOp::Extra:
            hr = VbsHresult(VbsError::InternalError);
            break;
        }
        VBS_SAVE();
        if (!Unwind(hr, entry)) {
            return hr;
        }
        VBS_LOAD();
    }
}

#undef VBS_SAVE
#undef VBS_LOAD
#undef VBS_JUMP
#undef VBS_NEXT
#undef VBS_OWN_DISPATCH_JUMPS
#pragma GCC diagnostic pop
