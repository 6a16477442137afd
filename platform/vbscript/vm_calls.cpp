// Calls of members: of script objects (run in this loop), of any other object through
// IDispatch; calls from outside into script objects; New.

#include "platform/com/bstr.h"
#include "platform/com/convert.h"
#include "platform/vbscript/builtin_classes.h"
#include "platform/vbscript/context.h"
#include "platform/vbscript/script_object.h"
#include "platform/vbscript/status.h"
#include "platform/vbscript/vm.h"
#include "platform/vbscript/vm_values.h"

#include <algorithm>

namespace {

constexpr uint16_t kGetOrCall = DISPATCH_METHOD | DISPATCH_PROPERTYGET;
constexpr uint16_t kAnyPut = DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF;

uint16_t PutFlags(uint16_t storeFlags) {
    return (storeFlags & kStoreSet) != 0 ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
}

// The object a value holds, with a reference of its own; null (and `hr`) when it holds none.
CInterfacePtr<IDispatch> ObjectIn(const VARIANT& value, HRESULT& hr) {
    const VARIANT& v = VbsValueOf(value);
    CInterfacePtr<IDispatch> object;
    hr = S_OK;
    if (!VbsIsObject(v.vt) || v.punkVal == nullptr) {
        hr = VbsHresult(VbsError::ObjectRequired);
    } else if (v.vt == VT_DISPATCH) {
        object = CInterfacePtr<IDispatch>(v.pdispVal);
    } else if (FAILED(v.punkVal->QueryInterface(IID_IDispatch, object.PutVoid()))) {
        hr = VbsHresult(VbsError::MemberNotSupported);
    }
    return object;
}

// The member of the script object's class that the name constant at `name` names: the one the
// call site found last when it met the same class, else by a search.
int MemberNamed(const VbsCode& code, int32_t name, const VbsClassInfo& cls) {
    VbsMemberHint& hint = code.memberHints[name];
    if (hint.classSerial != cls.serial) {
        hint = {cls.serial, cls.Find(code.constants[name + 1].String())};
    }
    return hint.member;
}

// The code a call of this member runs, by what the call does.
const VbsCode* CodeFor(const VbsClassMember& member, uint16_t flags) {
    if (member.kind == VbsMemberKind::Method) {
        return (flags & kAnyPut) != 0 ? nullptr : member.method;
    }
    if ((flags & DISPATCH_PROPERTYPUTREF) != 0) {
        return member.set;
    }
    return (flags & DISPATCH_PROPERTYPUT) != 0 ? member.let : member.get;
}

void FreeException(EXCEPINFO& info) {
    if (info.bstrSource == nullptr && info.bstrDescription == nullptr &&
        info.bstrHelpFile == nullptr) {
        return;
    }
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrHelpFile);
    info = EXCEPINFO{};
}

} // namespace

CVbsObject* VbsVm::OwnObject(IDispatch* object) const {
    void* own = nullptr;
    if (object == nullptr || FAILED(object->QueryInterface(CVbsObject::kIid, &own))) {
        return nullptr;
    }
    auto* script = static_cast<CVbsObject*>(static_cast<IDispatch*>(own));
    script->Release(); // the caller holds the object
    return &script->Context() == &context_ ? script : nullptr;
}

HRESULT VbsVm::Invoke(IDispatch* object, DISPID dispid, uint16_t flags, VARIANT* args,
                      uint32_t argc, VARIANT* result) {
    if (const HRESULT hr = Step(); FAILED(hr)) {
        return hr;
    }
    std::reverse(args, args + argc);
    DISPID named = DISPID_PROPERTYPUT;
    const bool put = (flags & kAnyPut) != 0;
    DISPPARAMS params{args, put ? &named : nullptr, argc, put ? 1u : 0u};
    EXCEPINFO info{};
    unsigned argError = 0;
    VARIANT out{};
    HRESULT hr = object->Invoke(dispid, IID_NULL, LOCALE_EN_US, flags, &params,
                                result != nullptr ? &out : nullptr, &info, &argError);
    std::reverse(args, args + argc);
    if (FAILED(hr)) {
        if (info.pfnDeferredFillIn != nullptr) {
            info.pfnDeferredFillIn(&info);
        }
        if (hr == DISP_E_EXCEPTION) {
            hr = info.scode != 0   ? info.scode
                 : info.wCode != 0 ? VbsHresultFromNumber(info.wCode)
                                   : E_FAIL;
        }
        if (SysStringLen(info.bstrDescription) != 0) {
            SetErrorText(Text(BstrView(info.bstrDescription)), Text(BstrView(info.bstrSource)));
        }
        FreeException(info);
        VariantClear(&out);
        return hr;
    }
    FreeException(info);
    if (StopAsked()) { // the member stopped the run: no more steps either
        tillCheck_ = 1;
        VariantClear(&out);
        return kVbsInterrupted;
    }
    if (result != nullptr) {
        *result = out;
    }
    return S_OK;
}

HRESULT VbsVm::CallObject(IDispatch* object, DISPID dispid, uint16_t flags, std::span<VARIANT> args,
                          VARIANT* result) {
    return Invoke(object, dispid, flags, args.data(), static_cast<uint32_t>(args.size()), result);
}

HRESULT VbsVm::Index(const VARIANT& container, VARIANT* args, uint32_t argc, VARIANT& result) {
    const VARIANT& value = VbsValueOf(container);
    if (argc == 0) {
        return VbsCopyValue(result, value);
    }
    if ((value.vt & VT_ARRAY) != 0) {
        return ReadElement(value.parray, args, argc, result);
    }
    if (VbsIsObject(value.vt)) {
        HRESULT hr = S_OK;
        CInterfacePtr<IDispatch> object = ObjectIn(value, hr);
        if (!object) {
            return hr;
        }
        return Invoke(object.Get(), DISPID_VALUE, kGetOrCall, args, argc, &result);
    }
    return VbsHresult(VbsError::TypeMismatch);
}

HRESULT VbsVm::CallOn(const VARIANT& value, VARIANT* args, uint32_t argc, VARIANT& result) {
    if (argc != 0 || !VbsIsObject(VbsValueOf(value).vt)) {
        return Index(value, args, argc, result);
    }
    HRESULT hr = S_OK;
    CInterfacePtr<IDispatch> object = ObjectIn(value, hr);
    if (!object) {
        return hr;
    }
    return Invoke(object.Get(), DISPID_VALUE, kGetOrCall, args, 0, &result);
}

// A member of a script object called from script code: methods and properties run as a new
// frame of this loop; fields are read or written right away.
HRESULT VbsVm::CallScriptMember(CVbsObject& object, int member, uint16_t dispatchFlags,
                                const VbsFrame* caller, VARIANT* args, uint32_t argc,
                                VARIANT* resultSlot, uint16_t callFlags, VARIANT*& sp) {
    const VbsClassInfo& cls = object.Class();
    if (member < 0 || static_cast<size_t>(member) >= cls.members.size()) {
        return VbsHresult(VbsError::MemberNotSupported);
    }
    const VbsClassMember& m = cls.members[member];
    if (!m.isPublic && (caller == nullptr || caller->code->owner != &cls)) {
        return VbsHresult(VbsError::MemberNotSupported);
    }
    VARIANT* argsEnd = args + argc;
    if (m.kind == VbsMemberKind::Field) {
        VARIANT& field = *object.Field(m.field);
        VARIANT out{};
        HRESULT hr = S_OK;
        if ((dispatchFlags & kAnyPut) != 0) {
            const uint8_t store = (dispatchFlags & DISPATCH_PROPERTYPUTREF) != 0 ? kStoreSet : 0;
            hr = argc == 1 ? Store(field, args[0], store)
                           : StoreIndex(field, args, argc - 1, args[argc - 1], store);
            callFlags &= static_cast<uint16_t>(~kCallWantResult);
        } else {
            hr = Index(field, args, argc, out);
        }
        if (FAILED(hr)) {
            return hr;
        }
        return Finish(resultSlot, argsEnd, out, callFlags, sp);
    }
    const VbsCode* code = CodeFor(m, dispatchFlags);
    if (code == nullptr) {
        return VbsHresult(VbsError::MemberNotSupported);
    }
    sp = resultSlot;
    return EnterCode(*code, args, argc, resultSlot, &object, callFlags, false);
}

HRESULT VbsVm::CallMember(VbsFrame& f, const VbsInstr& in, VARIANT*& sp) {
    VARIANT* args = sp - in.c;
    VARIANT* objectSlot = args - 1;
    // An object the slot itself holds (not through a reference to a variable, which the call
    // may change) stays alive through the call by the slot's reference: none is taken.
    HRESULT hr = S_OK;
    CInterfacePtr<IDispatch> taken;
    IDispatch* object = objectSlot->vt == VT_DISPATCH ? objectSlot->pdispVal : nullptr;
    if (object == nullptr) {
        taken = ObjectIn(*objectSlot, hr);
        if (!taken) {
            return hr;
        }
        object = taken.Get();
    }
    if (CVbsObject* own = OwnObject(object)) {
        const int member = MemberNamed(*f.code, in.a, own->Class());
        return CallScriptMember(*own, member, kGetOrCall, &f, args, in.c, objectSlot, in.b, sp);
    }
    const OLECHAR* name = f.code->constants[in.a].Get().bstrVal;
    DISPID dispid = DISPID_UNKNOWN;
    if (FAILED(object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_EN_US, &dispid))) {
        return VbsHresult(VbsError::MemberNotSupported);
    }
    VARIANT out{};
    hr = Invoke(object, dispid, kGetOrCall, args, in.c, &out);
    if (FAILED(hr)) {
        return hr;
    }
    return Finish(objectSlot, sp, out, in.b, sp);
}

HRESULT VbsVm::PutMember(VbsFrame& f, const VbsInstr& in, VARIANT*& sp) {
    VARIANT* args = sp - in.c - 1;
    VARIANT* objectSlot = args - 1;
    HRESULT hr = S_OK;
    CInterfacePtr<IDispatch> object = ObjectIn(*objectSlot, hr);
    if (!object) {
        return hr;
    }
    if (hr = PrepareValue(sp[-1], in.b); FAILED(hr)) {
        return hr;
    }
    const auto& constants = f.code->constants;
    if (CVbsObject* own = OwnObject(object.Get())) {
        const int member = MemberNamed(*f.code, in.a, own->Class());
        return CallScriptMember(*own, member, PutFlags(in.b), &f, args, in.c + 1u, objectSlot, 0,
                                sp);
    }
    const OLECHAR* name = constants[in.a].Get().bstrVal;
    DISPID dispid = DISPID_UNKNOWN;
    if (FAILED(object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_EN_US, &dispid))) {
        return VbsHresult(VbsError::MemberNotSupported);
    }
    hr = Invoke(object.Get(), dispid, PutFlags(in.b), args, in.c + 1u, nullptr);
    if (FAILED(hr)) {
        return hr;
    }
    VARIANT none{};
    return Finish(objectSlot, sp, none, 0, sp);
}

HRESULT VbsVm::CallMe(VbsFrame& f, const VbsInstr& in, VARIANT*& sp) {
    if (f.me == nullptr) {
        return VbsHresult(VbsError::InvalidReference);
    }
    VARIANT* args = sp - in.c;
    return CallScriptMember(*f.me, in.a, kGetOrCall, &f, args, in.c, args, in.b, sp);
}

HRESULT VbsVm::PutMe(VbsFrame& f, const VbsInstr& in, VARIANT*& sp) {
    if (f.me == nullptr) {
        return VbsHresult(VbsError::InvalidReference);
    }
    VARIANT* args = sp - in.c - 1;
    if (const HRESULT hr = PrepareValue(sp[-1], in.b); FAILED(hr)) {
        return hr;
    }
    return CallScriptMember(*f.me, in.a, PutFlags(in.b), &f, args, in.c + 1u, args, 0, sp);
}

HRESULT VbsVm::CallValue(VbsFrame&, const VbsInstr& in, VARIANT*& sp) {
    VARIANT* args = sp - in.c;
    VARIANT* callee = args - 1;
    VARIANT out{};
    if (const HRESULT hr = CallOn(*callee, args, in.c, out); FAILED(hr)) {
        return hr;
    }
    return Finish(callee, sp, out, in.b, sp);
}

HRESULT VbsVm::New(const VbsInstr& in, VARIANT*& sp) {
    const VbsGlobal& global = context_.Globals()[static_cast<uint32_t>(in.a)];
    if (const VbsCreateFunction create = VbsFindBuiltinClass(global.name)) {
        IDispatch* object = nullptr;
        if (const HRESULT hr = create(IID_IDispatch, reinterpret_cast<void**>(&object));
            FAILED(hr)) {
            return hr;
        }
        sp->vt = VT_DISPATCH;
        sp->pdispVal = object;
        ++sp;
        return S_OK;
    }
    if (global.kind != VbsBindKind::Class) {
        return VbsHresult(VbsError::ClassNotDefined);
    }
    CInterfacePtr<CVbsObject> object = CVbsObject::Create(context_.shared_from_this(), global.cls);
    CVbsObject* created = object.Get();
    sp->vt = VT_DISPATCH;
    sp->pdispVal = object.Detach();
    ++sp;
    if (global.cls->initialize == nullptr) {
        return S_OK;
    }
    return EnterCode(*global.cls->initialize, sp, 0, sp, created, 0, false);
}

HRESULT VbsVm::InvokeObject(CVbsObject& object, DISPID dispid, uint16_t flags, DISPPARAMS* params,
                            VARIANT* result) {
    const VbsClassInfo& cls = object.Class();
    const int member = dispid == DISPID_VALUE ? cls.defaultMember : dispid - 1;
    if (member < 0 || static_cast<size_t>(member) >= cls.members.size() ||
        !cls.members[member].isPublic) {
        return DISP_E_MEMBERNOTFOUND;
    }
    const VbsClassMember& m = cls.members[member];
    std::vector<VARIANT> args;
    const unsigned count = params != nullptr ? params->cArgs : 0;
    const auto drop = [&] {
        for (VARIANT& arg : args) {
            VariantClear(&arg);
        }
    };
    for (unsigned i = 0; i < count; ++i) {
        const VARIANT& arg = params->rgvarg[count - 1 - i];
        VARIANT& copy = args.emplace_back();
        if (arg.vt == (VT_BYREF | VT_VARIANT)) {
            copy = arg;
        } else if (const HRESULT hr = VariantCopyInd(&copy, &arg); FAILED(hr)) {
            drop();
            return hr;
        }
    }
    const bool put = (flags & kAnyPut) != 0;
    if (put && args.empty()) {
        return DISP_E_BADPARAMCOUNT;
    }
    if (m.kind == VbsMemberKind::Field) {
        VARIANT& field = *object.Field(m.field);
        const uint8_t store = (flags & DISPATCH_PROPERTYPUTREF) != 0 ? kStoreSet : 0;
        VARIANT out{};
        HRESULT hr = S_OK;
        if (put) {
            hr = args.size() == 1 ? Store(field, args[0], store)
                                  : StoreIndex(field, args.data(), count - 1, args.back(), store);
        } else {
            hr = Index(field, args.data(), count, out);
        }
        drop();
        if (SUCCEEDED(hr) && result != nullptr) {
            *result = out;
        } else {
            VariantClear(&out);
        }
        if (FAILED(hr)) {
            lastError_ = VbsErrorInfo{hr, VbsDescribeError(hr), Text(), nullptr, VbsPos{}};
        }
        return hr;
    }
    const VbsCode* code = CodeFor(m, flags);
    if (code == nullptr) {
        drop();
        return DISP_E_MEMBERNOTFOUND;
    }
    if (put && (flags & DISPATCH_PROPERTYPUTREF) == 0) {
        if (const HRESULT hr = PrepareValue(args.back(), 0); FAILED(hr)) {
            drop();
            lastError_ = VbsErrorInfo{hr, VbsDescribeError(hr), Text(), nullptr, VbsPos{}};
            return hr;
        }
    }
    return Run(*code, &object, args, result);
}

void VbsVm::RunTerminate(CVbsObject& object) {
    const VbsCode* terminate = object.Class().terminate;
    if (terminate == nullptr || context_.IsClosed()) {
        return;
    }
    VbsErrorInfo saved = std::move(lastError_);
    Text description = std::move(pendingDescription_);
    Text source = std::move(pendingSource_);
    std::shared_ptr<const VbsSource> where = std::move(pendingWhere_);
    pendingWhere_.reset();
    Run(*terminate, &object, {}, nullptr);
    lastError_ = std::move(saved);
    pendingDescription_ = std::move(description);
    pendingSource_ = std::move(source);
    pendingWhere_ = std::move(where);
}
