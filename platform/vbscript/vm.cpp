// The machine's loop, its frames and the step budget.

#include "platform/vbscript/vm.h"

#include "platform/com/bstr.h"
#include "platform/com/variant.h"
#include "platform/vbscript/context.h"
#include "platform/vbscript/runtime/operators.h"
#include "platform/vbscript/script_object.h"
#include "platform/vbscript/status.h"
#include "platform/vbscript/vm_fast_ops.h"
#include "platform/vbscript/vm_values.h"

#include <limits>

VbsVm::VbsVm(VbsContext& context)
    : context_(context),
      stack_(static_cast<VARIANT*>(std::calloc(kVbsStackSlots, sizeof(VARIANT)))),
      stackEnd_(stack_ ? stack_.get() + kVbsStackSlots : nullptr) {}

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

void VbsVm::Interrupt() {
    interrupted_ = true;
    stepsLeft_ = 1;
}

HRESULT VbsVm::Step() {
    if (--stepsLeft_ != 0) {
        return S_OK;
    }
    stepsLeft_ = 1; // every later step fails as well
    return interrupted_ ? kVbsInterrupted : kVbsStepLimitReached;
}

HRESULT VbsVm::Charge(size_t units) {
    const uint64_t steps = units / kVbsUnitsPerStep;
    if (steps < stepsLeft_) {
        stepsLeft_ -= steps;
        return S_OK;
    }
    stepsLeft_ = 1; // every later step fails as well
    return interrupted_ ? kVbsInterrupted : kVbsStepLimitReached;
}

HRESULT VbsVm::ChargeFor(const VARIANT& value) {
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

HRESULT VbsVm::EnterCode(const VbsCode& code, VARIANT* args, uint32_t argc, VARIANT* resultSlot,
                         CVbsObject* me, uint16_t flags, bool entry) {
    if (argc != code.params) {
        return VbsHresult(VbsError::WrongArgumentCount);
    }
    if (frames_.full() || stackEnd_ - args < code.FrameSize()) {
        return VbsHresult(VbsError::OutOfStackSpace);
    }
    if (const HRESULT hr = Step(); FAILED(hr)) {
        return hr;
    }
    for (uint32_t i = 0; i < argc; ++i) {
        if (code.byVal[i] && (args[i].vt & VT_BYREF) != 0) {
            if (const HRESULT hr = VariantCopyInd(&args[i], &args[i]); FAILED(hr)) {
                return hr;
            }
        }
    }
    if (me != nullptr) {
        me->AddRef();
    }
    frames_.push_back(VbsFrame{&code, code.code.data(), args, args + code.locals, resultSlot, me,
                               writeBacks_.size(), marks_.size(), flags, false, entry});
    return S_OK;
}

HRESULT VbsVm::LeaveFrame(bool& leftEntry) {
    const VbsFrame f = frames_.back();
    VARIANT result{};
    if (f.code->hasResult) {
        std::swap(result, f.base[f.code->ResultSlot()]);
    }
    ClearSlots(f.base, f.base + f.code->locals);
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
    if (context_.IsClosed() || !stack_) {
        drop();
        lastError_.code = E_UNEXPECTED;
        lastError_.description = VbsDescribeError(E_UNEXPECTED);
        return E_UNEXPECTED;
    }
    if (frames_.empty()) {
        const uint64_t limit = context_.StepLimit();
        stepsLeft_ = limit == 0 ? std::numeric_limits<uint64_t>::max() : limit + 1;
        interrupted_ = false;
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

HRESULT VbsVm::Execute(size_t entry) {
    VbsFrame* f = &frames_.back();
    const VbsInstr* pc = f->pc;
    VARIANT* sp = f->sp;
    VARIANT* base = f->base;
    const VbsInstr* code = f->code->code.data();
    HRESULT hr = S_OK;
// Ops that may push a frame or run code elsewhere keep the state in the frame around them;
// macros rather than lambdas, so that pc and sp stay in registers.
#define VBS_SAVE() (f->pc = pc, f->sp = sp)
#define VBS_LOAD()                                                                                 \
    (f = &frames_.back(), pc = f->pc, sp = f->sp, base = f->base, code = f->code->code.data())
// A jump backwards is a step of the budget.
#define VBS_JUMP(target)                                                                           \
    ((code + (target) < pc && FAILED(hr = Step())) ? false : (pc = code + (target), true))
    for (;;) {
        const VbsInstr& in = *pc++;
        switch (in.op) {
        case VbsOp::PushConst:
            hr = VbsCopyValue(*sp, f->code->constants[in.a].Get());
            if (FAILED(hr)) {
                break;
            }
            ++sp;
            continue;
        case VbsOp::PushInt:
            *sp++ = VbsInteger(in.a);
            continue;
        case VbsOp::PushMissing:
            sp->vt = VT_ERROR;
            sp->scode = DISP_E_PARAMNOTFOUND;
            ++sp;
            continue;
        case VbsOp::PushMe:
            if (f->me == nullptr) {
                hr = VbsHresult(VbsError::InvalidReference);
                break;
            }
            f->me->AddRef();
            sp->vt = VT_DISPATCH;
            sp->pdispVal = f->me;
            ++sp;
            continue;
        case VbsOp::Pop:
            --sp;
            ClearSlots(sp, sp + 1);
            continue;
        case VbsOp::RaiseError:
            hr = in.a;
            break;

        case VbsOp::LoadLocal:
            hr = VbsCopyValue(*sp, *VbsTarget(base + in.a));
            if (FAILED(hr)) {
                break;
            }
            ++sp;
            continue;
        case VbsOp::StoreLocal:
            --sp;
            if (VbsStoreValue(*VbsTarget(base + in.a), *sp, in.b)) {
                continue;
            }
            VBS_SAVE();
            hr = Store(*VbsTarget(base + in.a), *sp, in.b);
            if (FAILED(hr)) {
                break;
            }
            continue;
        case VbsOp::RefLocal:
            sp->vt = VT_BYREF | VT_VARIANT;
            sp->pvarVal = VbsTarget(base + in.a);
            ++sp;
            continue;
        case VbsOp::ClearLocal:
            ClearSlots(base + in.a, base + in.a + 1);
            continue;
        case VbsOp::StoreIndexByLocal: {
            VARIANT& variable = *VbsTarget(base + in.a);
            const VARIANT& subscript = *VbsTarget(base + in.c);
            VARIANT* element = VbsVectorElement(variable, subscript);
            if (element != nullptr && VbsStoreValue(*element, sp[-1], in.b)) {
                --sp;
                continue;
            }
            const VARIANT value = sp[-1]; // moves up one slot, below it the subscript
            hr = VbsCopyValue(sp[-1], subscript);
            *sp++ = value;
            if (FAILED(hr)) {
                break;
            }
            VBS_SAVE();
            hr = StoreIndex(variable, sp - 2, 1, sp[-1], in.b);
            ClearSlots(sp - 2, sp);
            sp -= 2;
            if (FAILED(hr)) {
                break;
            }
            continue;
        }
        case VbsOp::BranchLocalInt:
        case VbsOp::BranchLocalLocal: {
            const VARIANT immediate = VbsInteger(in.c);
            const VARIANT& right =
                in.op == VbsOp::BranchLocalInt ? immediate : *VbsTarget(base + in.c);
            const VARIANT& left = *VbsTarget(base + in.a);
            const auto op = static_cast<VbsBinaryOp>(in.b & ~kBranchIfTrue);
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
            if (truth != ((in.b & kBranchIfTrue) != 0)) {
                ++pc;
            } else if (!VBS_JUMP(pc->a)) {
                break;
            }
            continue;
        }
        case VbsOp::IndexByLocal: {
            const VARIANT& subscript = *VbsTarget(base + in.c);
            if (const VARIANT* element = VbsVectorElement(*VbsTarget(base + in.a), subscript)) {
                hr = VbsCopyValue(*sp, *element);
                if (FAILED(hr)) {
                    break;
                }
                ++sp;
                continue;
            }
            hr = VbsCopyValue(*sp, subscript);
            if (FAILED(hr)) {
                break;
            }
            ++sp;
            VBS_SAVE();
            VARIANT out{};
            hr = Index(*VbsTarget(base + in.a), sp - 1, 1, out);
            VbsRelease(*--sp);
            if (FAILED(hr)) {
                break;
            }
            *sp++ = out;
            continue;
        }
        case VbsOp::IndexLocal:
        case VbsOp::IndexField: {
            VBS_SAVE();
            VARIANT* variable =
                in.op == VbsOp::IndexLocal ? VbsTarget(base + in.a) : Field(*f, in.a);
            if (variable == nullptr) {
                hr = VbsHresult(VbsError::InvalidReference);
                break;
            }
            if (in.b == 1) {
                if (const VARIANT* element = VbsVectorElement(*variable, sp[-1])) {
                    hr = VbsCopyValue(sp[-1], *element); // over the whole-number subscript
                    if (FAILED(hr)) {
                        break;
                    }
                    continue;
                }
            }
            VARIANT* args = sp - in.b;
            VARIANT out{};
            hr = Index(*variable, args, in.b, out);
            ClearSlots(args, sp);
            sp = args;
            if (FAILED(hr)) {
                break;
            }
            *sp++ = out;
            continue;
        }
        case VbsOp::StoreIndexLocal:
        case VbsOp::StoreIndexField: {
            VBS_SAVE();
            VARIANT* variable =
                in.op == VbsOp::StoreIndexLocal ? VbsTarget(base + in.a) : Field(*f, in.a);
            if (variable == nullptr) {
                hr = VbsHresult(VbsError::InvalidReference);
                break;
            }
            if (in.b == 1) {
                VARIANT* element = VbsVectorElement(*variable, sp[-2]);
                if (element != nullptr &&
                    VbsStoreValue(*element, sp[-1], static_cast<uint8_t>(in.c))) {
                    sp -= 2;
                    sp->vt = VT_EMPTY;
                    continue;
                }
            }
            VARIANT* args = sp - in.b - 1;
            hr = StoreIndex(*variable, args, in.b, sp[-1], static_cast<uint8_t>(in.c));
            ClearSlots(args, sp);
            sp = args;
            if (FAILED(hr)) {
                break;
            }
            continue;
        }
        case VbsOp::RefIndexLocal:
        case VbsOp::RefIndexField: {
            VBS_SAVE();
            VARIANT* variable =
                in.op == VbsOp::RefIndexLocal ? VbsTarget(base + in.a) : Field(*f, in.a);
            if (variable == nullptr) {
                hr = VbsHresult(VbsError::InvalidReference);
                break;
            }
            bool done = false;
            hr = RefIndex(*variable, sp - in.b, in.b, sp, done);
            if (FAILED(hr)) {
                break;
            }
            continue;
        }

        case VbsOp::LoadField:
        case VbsOp::StoreField:
        case VbsOp::RefField: {
            VARIANT* field = Field(*f, in.a);
            if (field == nullptr) {
                hr = VbsHresult(VbsError::InvalidReference);
                break;
            }
            if (in.op == VbsOp::LoadField) {
                hr = VbsCopyValue(*sp, *field);
                if (FAILED(hr)) {
                    break;
                }
                ++sp;
            } else if (in.op == VbsOp::StoreField) {
                --sp;
                VBS_SAVE();
                hr = Store(*field, *sp, in.b);
                if (FAILED(hr)) {
                    break;
                }
            } else {
                sp->vt = VT_BYREF | VT_VARIANT;
                sp->pvarVal = field;
                ++sp;
            }
            continue;
        }

        case VbsOp::LoadGlobal: {
            VbsGlobal& global = context_.Globals()[static_cast<uint32_t>(in.a)];
            if (global.kind == VbsBindKind::Variable) {
                hr = VbsCopyValue(*sp, global.value.Get());
                if (FAILED(hr)) {
                    break;
                }
                ++sp;
                continue;
            }
            VBS_SAVE();
            hr = CallGlobal(*f, in, sp, true);
            if (FAILED(hr)) {
                break;
            }
            VBS_SAVE();
            VBS_LOAD();
            continue;
        }
        case VbsOp::StoreGlobal: {
            VbsGlobal& global = context_.Globals()[static_cast<uint32_t>(in.a)];
            if (global.kind == VbsBindKind::Variable) {
                --sp;
                if (VbsStoreValue(*global.value.Ptr(), *sp, in.b)) {
                    continue;
                }
                VBS_SAVE();
                hr = Store(*global.value.Ptr(), *sp, in.b);
                if (FAILED(hr)) {
                    break;
                }
                continue;
            }
            VBS_SAVE();
            hr = StoreGlobal(*f, in, sp);
            if (FAILED(hr)) {
                break;
            }
            continue;
        }
        case VbsOp::RefGlobal: {
            VbsGlobal& global = context_.Globals()[static_cast<uint32_t>(in.a)];
            if (global.kind == VbsBindKind::Variable) {
                sp->vt = VT_BYREF | VT_VARIANT;
                sp->pvarVal = global.value.Ptr();
                ++sp;
                continue;
            }
            VBS_SAVE();
            hr = RefGlobal(*f, in, sp);
            if (FAILED(hr)) {
                break;
            }
            VBS_SAVE();
            VBS_LOAD();
            continue;
        }
        case VbsOp::CallGlobal:
        case VbsOp::StoreIndexGlobal: {
            VbsGlobal& global = context_.Globals()[static_cast<uint32_t>(in.a)];
            // A script procedure whose arguments need no copying: its frame, inline.
            if (in.op == VbsOp::CallGlobal && global.kind == VbsBindKind::Procedure) {
                const VbsCode& callee = *global.procedure;
                VARIANT* args = sp - in.b;
                if (in.b == callee.params && !callee.hasByVal && !frames_.full() &&
                    stackEnd_ - args >= static_cast<ptrdiff_t>(callee.FrameSize())) {
                    if (hr = Step(); FAILED(hr)) {
                        break;
                    }
                    f->pc = pc;
                    f->sp = args;
                    frames_.push_back(
                        VbsFrame{&callee, callee.code.data(), args, args + callee.locals, args,
                                 nullptr, writeBacks_.size(), marks_.size(), in.c, false, false});
                    f = &frames_.back();
                    pc = f->pc;
                    sp = f->sp;
                    base = args;
                    code = pc;
                    continue;
                }
            }
            // An element of a global array, read or written with one whole-number subscript.
            if (in.b == 1 && global.kind == VbsBindKind::Variable) {
                if (in.op == VbsOp::CallGlobal && in.c == kCallWantResult) {
                    if (const VARIANT* element =
                            VbsVectorElement(global.value.Get(), VbsValueOf(sp[-1]))) {
                        hr = VbsCopyValue(sp[-1], *element); // over the subscript or its reference
                        if (FAILED(hr)) {
                            break;
                        }
                        continue;
                    }
                } else if (in.op == VbsOp::StoreIndexGlobal) {
                    VARIANT* element = VbsVectorElement(global.value.Get(), sp[-2]);
                    if (element != nullptr &&
                        VbsStoreValue(*element, sp[-1], static_cast<uint8_t>(in.c))) {
                        sp -= 2;
                        sp->vt = VT_EMPTY;
                        continue;
                    }
                }
            }
            VBS_SAVE();
            hr = in.op == VbsOp::CallGlobal ? CallGlobal(*f, in, sp, false)
                                            : StoreIndexGlobal(*f, in, sp);
            if (FAILED(hr)) {
                break;
            }
            VBS_SAVE();
            VBS_LOAD();
            continue;
        }
        case VbsOp::RefIndexGlobal:
        case VbsOp::LoadDyn:
        case VbsOp::StoreDyn:
        case VbsOp::RefDyn:
        case VbsOp::CallMember:
        case VbsOp::PutMember:
        case VbsOp::CallMe:
        case VbsOp::PutMe:
        case VbsOp::CallValue:
        case VbsOp::New: {
            VBS_SAVE();
            switch (in.op) {
            case VbsOp::RefIndexGlobal:
                hr = RefIndexGlobal(*f, in, sp);
                break;
            case VbsOp::CallMember:
                hr = CallMember(*f, in, sp);
                break;
            case VbsOp::PutMember:
                hr = PutMember(*f, in, sp);
                break;
            case VbsOp::CallMe:
                hr = CallMe(*f, in, sp);
                break;
            case VbsOp::PutMe:
                hr = PutMe(*f, in, sp);
                break;
            case VbsOp::CallValue:
                hr = CallValue(*f, in, sp);
                break;
            case VbsOp::New:
                hr = New(in, sp);
                break;
            default:
                hr = Dyn(*f, in, sp);
                break;
            }
            if (FAILED(hr)) {
                break;
            }
            VBS_SAVE();
            VBS_LOAD();
            continue;
        }

        case VbsOp::Unary:
            VBS_SAVE();
            hr = VbsHresult(in.b == static_cast<uint8_t>(VbsUnaryOp::Not)
                                ? VbsNot(sp[-1], sp[-1])
                                : VbsNegate(sp[-1], sp[-1]));
            if (FAILED(hr)) {
                break;
            }
            continue;
        case VbsOp::LocalInt:
        case VbsOp::LocalLocal: {
            const VARIANT immediate = VbsInteger(in.c);
            const VARIANT& right = in.op == VbsOp::LocalInt ? immediate : *VbsTarget(base + in.c);
            const VARIANT& left = *VbsTarget(base + in.a);
            if (VbsIsScalar(left.vt)) {
                *sp = left;
                if (VbsFastBinary(static_cast<VbsBinaryOp>(in.b), *sp, right)) {
                    ++sp;
                    continue;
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
            hr = Binary(in.b, sp);
            if (FAILED(hr)) {
                break;
            }
            --sp;
            continue;
        }
        case VbsOp::BinaryInt:
        case VbsOp::BinaryLocal:
        case VbsOp::BinaryConst: {
            const VARIANT immediate = VbsInteger(in.a);
            const VARIANT& right = in.op == VbsOp::BinaryInt     ? immediate
                                   : in.op == VbsOp::BinaryConst ? f->code->constants[in.a].Get()
                                                                 : *VbsTarget(base + in.a);
            if (VbsFastBinary(static_cast<VbsBinaryOp>(in.b), sp[-1], right)) {
                continue;
            }
            if (in.b == static_cast<uint8_t>(VbsBinaryOp::Concat) && sp[-1].vt == VT_BSTR) {
                VBS_SAVE();
                if (hr = VbsHresult(VbsConcatInPlace(sp[-1], right));
                    FAILED(hr) || FAILED(hr = ChargeFor(sp[-1]))) {
                    break;
                }
                continue;
            }
            hr = VbsCopyValue(*sp, right);
            if (FAILED(hr)) {
                break;
            }
            ++sp;
            VBS_SAVE();
            hr = Binary(in.b, sp);
            if (FAILED(hr)) {
                break;
            }
            --sp;
            continue;
        }
        case VbsOp::Binary:
            if (VbsFastBinary(static_cast<VbsBinaryOp>(in.b), sp[-2], sp[-1])) {
                (--sp)->vt = VT_EMPTY;
                continue;
            }
            VBS_SAVE();
            hr = Binary(in.b, sp);
            if (FAILED(hr)) {
                break;
            }
            --sp;
            continue;
        case VbsOp::CheckObject:
            if (sp[-1].vt != VT_DISPATCH && sp[-1].vt != VT_UNKNOWN) {
                hr = VbsHresult(VbsError::ObjectRequired);
                break;
            }
            continue;

        case VbsOp::Jump:
            if (!VBS_JUMP(in.a)) {
                break;
            }
            continue;
        case VbsOp::JumpIfFalse:
        case VbsOp::JumpIfTrue: {
            --sp;
            bool truth = false;
            if (sp->vt == VT_BOOL) {
                truth = sp->boolVal != 0;
            } else {
                VBS_SAVE();
                hr = Truth(*sp, truth);
                ClearSlots(sp, sp + 1);
                if (FAILED(hr)) {
                    break;
                }
            }
            if (truth == (in.op == VbsOp::JumpIfTrue) && !VBS_JUMP(in.a)) {
                break;
            }
            continue;
        }
        case VbsOp::Return: {
            // A plain procedure's return, its caller in this loop: the common case, inline.
            if (!f->entry && f->me == nullptr && (f->callFlags & kCallWriteBack) == 0) {
                VARIANT result{};
                if (f->code->hasResult) {
                    std::swap(result, base[f->code->ResultSlot()]);
                }
                for (VARIANT* slot = base; slot < base + f->code->locals; ++slot) {
                    VbsRelease(*slot);
                }
                sp = f->resultSlot;
                const bool wanted = (f->callFlags & kCallWantResult) != 0;
                frames_.pop_back();
                if (wanted) {
                    *sp++ = result;
                } else {
                    VbsRelease(result);
                }
                f = &frames_.back();
                pc = f->pc;
                base = f->base;
                code = f->code->code.data();
                continue;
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
            continue;
        }
        case VbsOp::OnError:
            f->resumeNext = in.b != 0;
            context_.ClearErr();
            continue;
        case VbsOp::MarkWriteBack:
            marks_.push_back(writeBacks_.size());
            continue;

        case VbsOp::ForInit:
        case VbsOp::ForEachInit: {
            VBS_SAVE();
            bool done = false;
            hr =
                in.op == VbsOp::ForInit ? ForInit(*f, in, sp, done) : ForEachInit(*f, in, sp, done);
            if (FAILED(hr)) {
                break;
            }
            pc = done ? code + pc->a : pc + 1;
            continue;
        }
        case VbsOp::ForNext:
            if (in.b == static_cast<uint8_t>(VbsLocation::Local)) {
                bool again = false;
                VARIANT* hidden = base + in.c;
                if (VbsCountStep(*VbsTarget(base + in.a), hidden[0], hidden[1], again)) {
                    if (!again) {
                        ++pc;
                    } else if (!VBS_JUMP(pc->a)) {
                        break;
                    }
                    continue;
                }
            }
            [[fallthrough]];
        case VbsOp::ForEachNext: {
            VBS_SAVE();
            bool again = false;
            hr = in.op == VbsOp::ForNext ? ForNext(*f, in, again) : ForEachNext(*f, in, again);
            if (FAILED(hr)) {
                break;
            }
            if (!again) {
                ++pc;
            } else if (!VBS_JUMP(pc->a)) {
                break;
            }
            continue;
        }
        case VbsOp::DimArray:
        case VbsOp::ReDim:
        case VbsOp::Erase:
        case VbsOp::Append:
            VBS_SAVE();
            hr = in.op == VbsOp::DimArray ? DimArray(*f, in, sp)
                 : in.op == VbsOp::ReDim  ? ReDim(*f, in, sp)
                 : in.op == VbsOp::Append ? Append(*f, in, sp)
                                          : Erase(*f, in);
            if (FAILED(hr)) {
                break;
            }
            ++pc;
            continue;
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
