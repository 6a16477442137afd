// The built-ins that need the machine or the engine: Eval, Execute, ExecuteGlobal, GetRef, the
// Err object, CreateObject and GetObject, and TypeName.

#include "platform/com/activation.h"
#include "platform/com/bstr.h"
#include "platform/com/cvariant.h"
#include "platform/com/variant.h"
#include "platform/vbscript/builtins.h"
#include "platform/vbscript/context.h"
#include "platform/vbscript/err_object.h"
#include "platform/vbscript/runtime/builtins.h"
#include "platform/vbscript/script_object.h"
#include "platform/vbscript/status.h"
#include "platform/vbscript/vm_values.h"

#include <algorithm>
#include <array>
#include <unistd.h>

namespace {

bool Given(const VbsBuiltinCall& call, size_t i) {
    return i < call.args.size() &&
           !(call.args[i].vt == VT_ERROR && call.args[i].scode == DISP_E_PARAMNOTFOUND);
}

HRESULT TextArgument(const VbsBuiltinCall& call, size_t i, Text& out) {
    CVariant text = CVariant::Copy(call.args[i]);
    if (FAILED(text.ChangeType(VT_BSTR))) {
        return VbsHresult(call.args[i].vt == VT_NULL ? VbsError::InvalidUseOfNull
                                                     : VbsError::TypeMismatch);
    }
    out = Text(text.String());
    return S_OK;
}

// Code run by Eval and Execute sees the calling procedure's variables; at script level it
// runs in the global scope.
const VbsFrame* CallerScope(const VbsBuiltinCall& call) {
    const VbsFrame* frame = call.vm.CurrentFrame();
    if (frame == nullptr ||
        (frame->code->kind == VbsCodeKind::Script && frame->code->params == 0)) {
        return nullptr;
    }
    return frame;
}

std::vector<VARIANT> ScopeArguments(const VbsFrame* frame) {
    std::vector<VARIANT> args;
    if (frame == nullptr) {
        return args;
    }
    for (uint32_t slot = 0; slot < frame->code->localNames.size(); ++slot) {
        if (frame->code->localNames[slot].empty()) {
            continue;
        }
        VARIANT& ref = args.emplace_back();
        ref.vt = VT_BYREF | VT_VARIANT;
        VARIANT* variable = frame->base + slot;
        ref.pvarVal = variable->vt == (VT_BYREF | VT_VARIANT) ? variable->pvarVal : variable;
    }
    return args;
}

// Compiles and runs a text for Eval, Execute or ExecuteGlobal; errors inside it become the
// built-in's error.
HRESULT RunText(VbsBuiltinCall& call, bool expression, bool global) {
    Text text;
    if (const HRESULT hr = TextArgument(call, 0, text); FAILED(hr)) {
        return hr;
    }
    VbsContext& context = call.vm.Context();
    const VbsFrame* frame = global ? nullptr : CallerScope(call);
    auto source = std::make_shared<VbsSource>();
    source->text = std::move(text);
    VbsScope scope;
    if (frame != nullptr) {
        scope = VbsScope{frame->code, call.vm.MadeNames(*frame)};
    }
    const VbsCompileResult compiled =
        VbsCompileText(context, source, expression, frame != nullptr ? &scope : nullptr);
    if (compiled.error) {
        call.vm.SetErrorText(compiled.error->description, u"Microsoft VBScript compilation error");
        return VbsHresult(compiled.error->number);
    }
    if (!compiled.unit->declarations.empty()) {
        context.Commit(compiled.unit);
    }
    std::vector<VARIANT> args = ScopeArguments(frame);
    if (frame != nullptr) {
        call.vm.MadeReferences(*frame, args);
    }
    // Variables the text declares or first uses become the procedure's, beyond the body's
    // parameters; its hidden slots start Empty.
    const VbsCode& body = compiled.unit->body;
    if (frame != nullptr && !expression) {
        for (uint32_t slot = body.params; slot < body.locals; ++slot) {
            VARIANT& arg = args.emplace_back();
            if (!body.localNames[slot].empty()) {
                VbsPutReference(arg, call.vm.MakeVariable(*frame, body.localNames[slot]));
            }
        }
    }
    VARIANT value{};
    const HRESULT hr = call.vm.Run(body, frame != nullptr ? frame->me : nullptr, args,
                                   expression ? &value : nullptr);
    if (FAILED(hr)) {
        // An error in code the text called keeps its own place, as it would have without the
        // text between; one in the text itself stands at the built-in's call.
        const VbsErrorInfo& error = call.vm.LastError();
        if (error.where && error.where != source) {
            call.vm.SetErrorPlace(error.where, error.pos);
        }
        call.vm.SetErrorText(error.description, error.source);
        return hr;
    }
    call.result = value;
    return S_OK;
}

HRESULT Eval(VbsBuiltinCall& call) {
    return RunText(call, true, false);
}

HRESULT Execute(VbsBuiltinCall& call) {
    return RunText(call, false, false);
}

HRESULT ExecuteGlobal(VbsBuiltinCall& call) {
    return RunText(call, false, true);
}

HRESULT GetRef(VbsBuiltinCall& call) {
    Text name;
    if (const HRESULT hr = TextArgument(call, 0, name); FAILED(hr)) {
        return hr;
    }
    VbsContext& context = call.vm.Context();
    const std::optional<uint32_t> binding = context.Globals().Find(TextToLower(name));
    if (!binding || context.Globals()[*binding].kind != VbsBindKind::Procedure) {
        return VbsHresult(VbsError::InvalidProcedureCall);
    }
    auto* reference =
        new CVbsProcedureRef(context.shared_from_this(), *context.Globals()[*binding].procedure);
    reference->AddRef();
    call.result.vt = VT_DISPATCH;
    call.result.pdispVal = reference;
    return S_OK;
}

HRESULT Err(VbsBuiltinCall& call) {
    IDispatch* err = call.vm.Context().ErrDispatch();
    err->AddRef();
    call.result.vt = VT_DISPATCH;
    call.result.pdispVal = err;
    return S_OK;
}

// Classes registered in the class store, by ProgID or braced class identifier.
HRESULT CreateNamed(VbsBuiltinCall& call, size_t argument) {
    Text name;
    if (const HRESULT hr = TextArgument(call, argument, name); FAILED(hr)) {
        return hr;
    }
    CLSID clsid{};
    IDispatch* object = nullptr;
    if (FAILED(CLSIDFromString(name.c_str(), &clsid)) ||
        FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                reinterpret_cast<void**>(&object)))) {
        return VbsHresult(VbsError::CannotCreateObject);
    }
    call.result.vt = VT_DISPATCH;
    call.result.pdispVal = object;
    return S_OK;
}

// Only this machine serves objects: by no name, its own, "localhost" or ".".
bool IsThisMachine(TextView server) {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    return server.empty() || server == u"." || TextEqualNoCase(server, u"localhost") ||
           TextEqualNoCase(server, TextFromUtf8(host));
}

HRESULT CreateObject(VbsBuiltinCall& call) {
    if (Given(call, 1)) {
        Text server;
        if (const HRESULT hr = TextArgument(call, 1, server); FAILED(hr)) {
            return hr;
        }
        if (!IsThisMachine(server)) {
            return VbsHresult(VbsError::RemoteServerUnavailable);
        }
    }
    return CreateNamed(call, 0);
}

// GetObject("", class) makes a new object. Nothing here keeps running objects, so
// GetObject(, class) finds none; files and monikers are not bound.
HRESULT GetObject(VbsBuiltinCall& call) {
    Text path;
    if (Given(call, 0)) {
        if (const HRESULT hr = TextArgument(call, 0, path); FAILED(hr)) {
            return hr;
        }
    }
    if (!path.empty()) {
        return VbsHresult(VbsError::AutomationNameNotFound);
    }
    if (!Given(call, 0) || !Given(call, 1)) {
        return VbsHresult(VbsError::CannotCreateObject);
    }
    return CreateNamed(call, 1);
}

// The name of the type an object's type information describes; null when it names none.
BSTR DescribedTypeName(IDispatch& object) {
    unsigned count = 0;
    CInterfacePtr<ITypeInfo> info;
    BSTR name = nullptr;
    if (SUCCEEDED(object.GetTypeInfoCount(&count)) && count > 0 &&
        SUCCEEDED(object.GetTypeInfo(0, LOCALE_EN_US, info.Put())) && info) {
        info->GetTypeName(&name);
    }
    return name;
}

// A script object is named by its class, another object by its type information; anything
// else as the runtime library names it.
HRESULT TypeName(VbsBuiltinCall& call) {
    const VARIANT& value = call.args[0];
    if (value.vt == VT_DISPATCH && value.pdispVal != nullptr) {
        void* own = nullptr;
        if (SUCCEEDED(value.pdispVal->QueryInterface(CVbsObject::kIid, &own))) {
            auto* object = static_cast<CVbsObject*>(static_cast<IDispatch*>(own));
            call.result.vt = VT_BSTR;
            call.result.bstrVal = SysAllocText(object->Class().name);
            object->Release();
            return S_OK;
        }
        if (BSTR name = DescribedTypeName(*value.pdispVal)) {
            call.result.vt = VT_BSTR;
            call.result.bstrVal = name;
            return S_OK;
        }
    }
    VARIANT argument = value;
    return VbsHresult(VbsCallBuiltin(*VbsFindBuiltin(u"TypeName"), call.vm.Context().Runtime(),
                                     std::span<VARIANT>(&argument, 1), call.result));
}

// Sorted by name.
constexpr std::array kMachineBuiltins{
    VbsMachineBuiltin{u"createobject", 1, 2, CreateObject},
    VbsMachineBuiltin{u"err", 0, 0, Err},
    VbsMachineBuiltin{u"eval", 1, 1, Eval},
    VbsMachineBuiltin{u"execute", 1, 1, Execute},
    VbsMachineBuiltin{u"executeglobal", 1, 1, ExecuteGlobal},
    VbsMachineBuiltin{u"getobject", 0, 2, GetObject},
    VbsMachineBuiltin{u"getref", 1, 1, GetRef},
    VbsMachineBuiltin{u"typename", 1, 1, TypeName},
};

} // namespace

const VbsMachineBuiltin* VbsFindMachineBuiltin(TextView folded) {
    const auto found = std::lower_bound(
        kMachineBuiltins.begin(), kMachineBuiltins.end(), folded,
        [](const VbsMachineBuiltin& builtin, TextView name) { return builtin.name < name; });
    return found != kMachineBuiltins.end() && found->name == folded ? &*found : nullptr;
}
