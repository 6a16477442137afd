// What a global name does when code uses it: variables, procedures, named items and their
// members, built-ins; names bound to nothing yet; Dim/ReDim/For locations.

#include "platform/vbscript/builtins.h"
#include "platform/vbscript/context.h"
#include "platform/vbscript/runtime/builtins.h"
#include "platform/vbscript/script_object.h"
#include "platform/vbscript/status.h"
#include "platform/vbscript/vm.h"
#include "platform/vbscript/vm_values.h"

#include <array>

namespace {

constexpr uint16_t kGetOrCall = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

uint16_t PutFlags(uint16_t storeFlags) {
    return (storeFlags & kStoreSet) != 0 ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
}

} // namespace

VARIANT* VbsVm::Field(VbsFrame& f, int32_t index) {
    return f.me != nullptr ? f.me->Field(static_cast<uint32_t>(index)) : nullptr;
}

// A name nothing answered to when it was compiled: ask again (a named item may have come),
// then it is undefined under Option Explicit, or (`create`) becomes a script variable.
HRESULT VbsVm::ResolveUnbound(VbsGlobal& global, const VbsFrame& f, bool create) {
    if (context_.Resolve(global)) {
        return S_OK;
    }
    if (f.code->optionExplicit) {
        return VbsHresult(VbsError::VariableUndefined);
    }
    if (create) {
        context_.MakeVariable(global);
    }
    return S_OK;
}

HRESULT VbsVm::CallMachine(const VbsMachineBuiltin& builtin, VARIANT* args, uint32_t argc,
                           VARIANT& result) {
    if (argc < builtin.minArgs || argc > builtin.maxArgs) {
        return VbsHresult(VbsError::WrongArgumentCount);
    }
    if (const HRESULT hr = Step(); FAILED(hr)) {
        return hr;
    }
    std::array<VARIANT, 16> few{};
    std::vector<VARIANT> many;
    VARIANT* views = few.data();
    if (argc > few.size()) {
        many.resize(argc);
        views = many.data();
    }
    for (uint32_t i = 0; i < argc; ++i) {
        views[i] = VbsValueOf(args[i]);
    }
    VbsBuiltinCall call{*this, std::span<const VARIANT>(views, argc), result};
    return builtin.function(call);
}

HRESULT VbsVm::Finish(VARIANT* resultSlot, VARIANT* argsEnd, VARIANT& result, uint16_t flags,
                      VARIANT*& sp) {
    ClearSlots(resultSlot, argsEnd);
    if ((flags & kCallWriteBack) != 0) {
        ApplyWriteBacks(marks_.back());
    }
    sp = resultSlot;
    if ((flags & kCallWantResult) != 0) {
        *sp++ = result;
    } else {
        VariantClear(&result);
    }
    result = VARIANT{};
    return S_OK;
}

HRESULT VbsVm::CallGlobal(VbsFrame& f, const VbsInstr& in, VARIANT*& sp, bool read) {
    VbsGlobal& global = context_.Globals()[static_cast<uint32_t>(in.a)];
    const uint32_t argc = read ? 0 : in.c;
    const uint8_t flags = read ? kCallWantResult : in.b;
    VARIANT* args = sp - argc;
    if (global.kind == VbsBindKind::Unresolved) {
        if (const HRESULT hr = ResolveUnbound(global, f, false); FAILED(hr)) {
            return hr;
        }
        if (global.kind == VbsBindKind::Unresolved) {
            if (!read) {
                return VbsHresult(VbsError::TypeMismatch);
            }
            VARIANT empty{};
            return Finish(args, sp, empty, flags, sp);
        }
    }
    VARIANT out{};
    HRESULT hr = S_OK;
    switch (global.kind) {
    case VbsBindKind::Variable:
    case VbsBindKind::Constant:
        hr = read ? VbsCopyValue(out, global.value.Get())
                  : CallOn(global.value.Get(), args, argc, out);
        break;
    case VbsBindKind::Procedure:
        hr = EnterCode(*global.procedure, args, argc, args, nullptr, flags, false);
        if (SUCCEEDED(hr)) {
            sp = args;
        }
        return hr;
    case VbsBindKind::NamedItem:
    case VbsBindKind::ItemMember: {
        IDispatch* item = context_.ItemObject(global.item);
        if (item == nullptr) {
            return VbsHresult(VbsError::ObjectRequired);
        }
        if (global.kind == VbsBindKind::NamedItem && argc == 0) {
            item->AddRef();
            out.vt = VT_DISPATCH;
            out.pdispVal = item;
            break;
        }
        const DISPID dispid = global.kind == VbsBindKind::NamedItem ? DISPID_VALUE : global.dispid;
        hr = Invoke(item, dispid, kGetOrCall, args, argc, &out);
        break;
    }
    case VbsBindKind::Builtin:
        hr = Step();
        if (SUCCEEDED(hr)) {
            const VbsCallValue value =
                (flags & kCallWantResult) != 0 ? VbsCallValue::Used : VbsCallValue::Dropped;
            hr = VbsHresult(VbsCallBuiltin(*global.builtin, context_.Runtime(),
                                           std::span<VARIANT>(args, argc), out, value));
        }
        if (SUCCEEDED(hr)) {
            hr = ChargeFor(out);
        }
        break;
    case VbsBindKind::Machine:
        hr = CallMachine(*global.machine, args, argc, out);
        break;
    case VbsBindKind::Class:
    case VbsBindKind::Unresolved:
        hr = VbsHresult(VbsError::TypeMismatch);
        break;
    }
    if (FAILED(hr)) {
        VariantClear(&out);
        return hr;
    }
    return Finish(args, sp, out, flags, sp);
}

HRESULT VbsVm::StoreGlobal(VbsFrame& f, const VbsInstr& in, VARIANT*& sp) {
    VbsGlobal& global = context_.Globals()[static_cast<uint32_t>(in.a)];
    if (global.kind == VbsBindKind::Unresolved) {
        if (const HRESULT hr = ResolveUnbound(global, f, true); FAILED(hr)) {
            return hr;
        }
    }
    VARIANT& value = sp[-1];
    if (global.kind == VbsBindKind::Variable) {
        --sp;
        return Store(*global.value.Ptr(), *sp, in.b);
    }
    if (global.kind != VbsBindKind::ItemMember) {
        return VbsHresult(VbsError::IllegalAssignment);
    }
    IDispatch* item = context_.ItemObject(global.item);
    if (item == nullptr) {
        return VbsHresult(VbsError::ObjectRequired);
    }
    if (const HRESULT hr = PrepareValue(value, in.b); FAILED(hr)) {
        return hr;
    }
    const HRESULT hr = Invoke(item, global.dispid, PutFlags(in.b), &value, 1, nullptr);
    --sp;
    ClearSlots(sp, sp + 1);
    return hr;
}

HRESULT VbsVm::StoreIndexGlobal(VbsFrame& f, const VbsInstr& in, VARIANT*& sp) {
    VbsGlobal& global = context_.Globals()[static_cast<uint32_t>(in.a)];
    if (global.kind == VbsBindKind::Unresolved) {
        if (const HRESULT hr = ResolveUnbound(global, f, false); FAILED(hr)) {
            return hr;
        }
    }
    VARIANT* args = sp - in.c - 1;
    HRESULT hr = S_OK;
    switch (global.kind) {
    case VbsBindKind::Variable:
        hr = StoreIndex(*global.value.Ptr(), args, in.c, sp[-1], in.b);
        break;
    case VbsBindKind::NamedItem:
    case VbsBindKind::ItemMember: {
        IDispatch* item = context_.ItemObject(global.item);
        if (item == nullptr) {
            return VbsHresult(VbsError::ObjectRequired);
        }
        hr = PrepareValue(sp[-1], in.b);
        if (SUCCEEDED(hr)) {
            const DISPID dispid =
                global.kind == VbsBindKind::NamedItem ? DISPID_VALUE : global.dispid;
            hr = Invoke(item, dispid, PutFlags(in.b), args, in.c + 1u, nullptr);
        }
        break;
    }
    case VbsBindKind::Unresolved:
        hr = VbsHresult(VbsError::TypeMismatch);
        break;
    default:
        hr = VbsHresult(VbsError::IllegalAssignment);
        break;
    }
    ClearSlots(args, sp);
    sp = args;
    return hr;
}

HRESULT VbsVm::RefGlobal(VbsFrame& f, const VbsInstr& in, VARIANT*& sp) {
    VbsGlobal& global = context_.Globals()[static_cast<uint32_t>(in.a)];
    if (global.kind == VbsBindKind::Unresolved) {
        if (const HRESULT hr = ResolveUnbound(global, f, true); FAILED(hr)) {
            return hr;
        }
    }
    if (global.kind == VbsBindKind::Variable) {
        sp->vt = VT_BYREF | VT_VARIANT;
        sp->pvarVal = global.value.Ptr();
        ++sp;
        return S_OK;
    }
    return CallGlobal(f, in, sp, true);
}

HRESULT VbsVm::RefIndexGlobal(VbsFrame& f, const VbsInstr& in, VARIANT*& sp) {
    VbsGlobal& global = context_.Globals()[static_cast<uint32_t>(in.a)];
    if (global.kind == VbsBindKind::Variable) {
        bool done = false;
        return RefIndex(*global.value.Ptr(), sp - in.c, in.c, sp, done);
    }
    VbsInstr call = in;
    call.b = kCallWantResult;
    return CallGlobal(f, call, sp, false);
}

// LoadDyn, StoreDyn and RefDyn: the script global when there is one, else the own slot.
HRESULT VbsVm::Dyn(VbsFrame& f, const VbsInstr& in, VARIANT*& sp) {
    VbsGlobal& global = context_.Globals()[static_cast<uint32_t>(in.a)];
    if (global.kind == VbsBindKind::Unresolved && !context_.Resolve(global)) {
        if (f.code->optionExplicit) {
            return VbsHresult(VbsError::VariableUndefined);
        }
        VARIANT* own = VbsTarget(f.base + in.c);
        switch (in.op) {
        case VbsOp::LoadDyn: {
            const HRESULT hr = VbsCopyValue(*sp, *own);
            if (SUCCEEDED(hr)) {
                ++sp;
            }
            return hr;
        }
        case VbsOp::StoreDyn:
            --sp;
            return Store(*own, *sp, in.b);
        default:
            sp->vt = VT_BYREF | VT_VARIANT;
            sp->pvarVal = own;
            ++sp;
            return S_OK;
        }
    }
    switch (in.op) {
    case VbsOp::LoadDyn:
        return CallGlobal(f, in, sp, true);
    case VbsOp::StoreDyn:
        return StoreGlobal(f, in, sp);
    default:
        return RefGlobal(f, in, sp);
    }
}

// CallDyn, StoreIndexDyn and RefIndexDyn: as the Global forms when a script global of the name
// exists, else on the own slot, as on a local declared with Dim. `in` is followed by its Extra.
HRESULT VbsVm::IndexDyn(VbsFrame& f, const VbsInstr& in, VARIANT*& sp) {
    VbsGlobal& global = context_.Globals()[static_cast<uint32_t>(in.a)];
    if (global.kind != VbsBindKind::Unresolved || context_.Resolve(global)) {
        switch (in.op) {
        case VbsOp::CallDyn:
            return CallGlobal(f, in, sp, false);
        case VbsOp::StoreIndexDyn:
            return StoreIndexGlobal(f, in, sp);
        default:
            return RefIndexGlobal(f, in, sp);
        }
    }
    if (f.code->optionExplicit) {
        return VbsHresult(VbsError::VariableUndefined);
    }
    VARIANT& own = *VbsTarget(f.base + (&in)[1].c);
    switch (in.op) {
    case VbsOp::CallDyn: {
        VARIANT* args = sp - in.c;
        VARIANT out{};
        if (const HRESULT hr = Index(own, args, in.c, out); FAILED(hr)) {
            return hr;
        }
        return Finish(args, sp, out, in.b, sp);
    }
    case VbsOp::StoreIndexDyn: {
        VARIANT* args = sp - in.c - 1;
        const HRESULT hr = StoreIndex(own, args, in.c, sp[-1], in.b);
        ClearSlots(args, sp);
        sp = args;
        return hr;
    }
    default: {
        bool done = false;
        return RefIndex(own, sp - in.c, in.c, sp, done);
    }
    }
}

bool VbsVm::NameHoldsVariable(const VbsFrame& f, int32_t index) {
    VbsGlobal& global = context_.Globals()[static_cast<uint32_t>(index)];
    return context_.Resolve(global) ? global.kind == VbsBindKind::Variable
                                    : !f.code->optionExplicit;
}

VARIANT* VbsVm::Locate(VbsFrame& f, VbsLocation kind, int32_t index, uint16_t fallback,
                       HRESULT& hr) {
    hr = S_OK;
    switch (kind) {
    case VbsLocation::Local:
        return VbsTarget(f.base + index);
    case VbsLocation::Field:
        if (VARIANT* field = Field(f, index)) {
            return field;
        }
        hr = VbsHresult(VbsError::InvalidReference);
        return nullptr;
    case VbsLocation::Global:
    case VbsLocation::Dyn:
        break;
    }
    VbsGlobal& global = context_.Globals()[static_cast<uint32_t>(index)];
    if (global.kind == VbsBindKind::Unresolved && !context_.Resolve(global)) {
        if (f.code->optionExplicit) {
            hr = VbsHresult(VbsError::VariableUndefined);
            return nullptr;
        }
        if (kind == VbsLocation::Dyn) {
            return VbsTarget(f.base + fallback);
        }
        context_.MakeVariable(global);
    }
    if (global.kind == VbsBindKind::Variable) {
        return global.value.Ptr();
    }
    hr = VbsHresult(VbsError::IllegalAssignment);
    return nullptr;
}
