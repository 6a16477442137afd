#include "platform/vbscript/tests/engine_fixture.h"

#include "platform/com/bstr.h"
#include "platform/com/variant.h"
#include "platform/vbscript/engine.h"

namespace {

enum HostMember : size_t { kSin, kTimer, kFail, kRefuse, kLevelGet, kLevelPut };
constexpr DISPID kBumpId = 6;
constexpr DISPID kTallyId = 7;

constexpr DispatchParam kNumber[] = {{u"x", VT_R8}};
constexpr DispatchParam kAny[] = {{u"x", VT_VARIANT}};

constexpr DispatchMember kHostMembers[] = {
    {u"Sin", 1, DISPATCH_METHOD, kNumber, VT_R8},
    {u"Timer", 2, DISPATCH_METHOD, {}, VT_R8},
    {u"Fail", 3, DISPATCH_METHOD, {}, VT_R8},
    {u"Refuse", 4, DISPATCH_METHOD, {}, VT_R8},
    {u"Level", 5, DISPATCH_PROPERTYGET, {}, VT_R8},
    {u"Level", 5, DISPATCH_PROPERTYPUT, kNumber, VT_EMPTY},
    {u"Bump", kBumpId, DISPATCH_METHOD, kAny, VT_EMPTY},
    {u"Tally", kTallyId, DISPATCH_METHOD, {}, VT_BSTR},
};

} // namespace

// ---- the host object ----

CInterfacePtr<CTestHost> CTestHost::Create() {
    return CInterfacePtr<CTestHost>(new CTestHost());
}

const CDispatchTable& CTestHost::Table() {
    static const CDispatchTable table(kHostMembers, &CTestHost::Call);
    return table;
}

HRESULT CTestHost::Call(void* instance, size_t member, std::span<const VARIANT> args,
                        VARIANT& result, EXCEPINFO* exception) {
    auto& self = *static_cast<CTestHost*>(static_cast<IDispatch*>(instance));
    ++self.calls_;
    switch (member) {
    case kSin:
        result.vt = VT_R8;
        result.dblVal = args[0].dblVal + 1000;
        return S_OK;
    case kTimer:
        result.vt = VT_R8;
        result.dblVal = 12345;
        return S_OK;
    case kFail:
        return E_FAIL;
    case kRefuse:
        if (exception != nullptr) {
            *exception = EXCEPINFO{};
            exception->scode = E_ACCESSDENIED;
            exception->bstrDescription = SysAllocText(u"Host refuses");
        }
        return DISP_E_EXCEPTION;
    case kLevelGet:
        result.vt = VT_R8;
        result.dblVal = self.level_.load();
        return S_OK;
    case kLevelPut:
        self.level_ = args[0].dblVal;
        return S_OK;
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

HRESULT CTestHost::QueryInterface(REFIID iid, void** object) {
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CTestHost::Release() {
    const ULONG left = --references_;
    if (left == 0) {
        delete this;
    }
    return left;
}

HRESULT CTestHost::GetTypeInfoCount(unsigned* count) {
    *count = 0;
    return S_OK;
}

HRESULT CTestHost::GetTypeInfo(unsigned, LCID, ITypeInfo** info) {
    *info = nullptr;
    return E_NOTIMPL;
}

int CTestHost::Lookups(const std::string& name) const {
    const auto found = lookups_.find(TextToUtf8(TextToLower(TextFromUtf8(name))));
    return found == lookups_.end() ? 0 : found->second;
}

HRESULT CTestHost::GetIDsOfNames(REFIID, const OLECHAR* const* names, unsigned count, LCID,
                                 DISPID* dispids) {
    ++lookups_[TextToUtf8(TextToLower(names[0]))];
    return Table().GetIDsOfNames(names, count, dispids);
}

// The table hands arguments over as values; Bump needs the caller's reference.
HRESULT CTestHost::Bump(DISPPARAMS* params) {
    ++calls_;
    if (params->cArgs != 1 || params->rgvarg[0].vt != (VT_BYREF | VT_VARIANT)) {
        return DISP_E_TYPEMISMATCH;
    }
    VARIANT* target = params->rgvarg[0].pvarVal;
    CVariant bumped = CVariant::Copy(*target);
    if (FAILED(bumped.ChangeType(VT_R8))) {
        return DISP_E_TYPEMISMATCH;
    }
    VariantClear(target);
    *target = CVariant(bumped.Get().dblVal + 1).Detach();
    return S_OK;
}

// Any number of arguments: "<count> <first> <last>", first and last in call order.
HRESULT CTestHost::Tally(DISPPARAMS* params, VARIANT* result) {
    ++calls_;
    Text text = TextFromUtf8(std::to_string(params->cArgs));
    for (const unsigned at : {params->cArgs - 1, 0u}) {
        CVariant value;
        if (params->cArgs == 0 || FAILED(VariantCopyInd(value.Put(), &params->rgvarg[at])) ||
            FAILED(value.ChangeType(VT_BSTR))) {
            return DISP_E_TYPEMISMATCH;
        }
        text += u" ";
        text += BstrView(value.Get().bstrVal);
    }
    if (result != nullptr) {
        *result = CVariant(TextView(text)).Detach();
    }
    return S_OK;
}

HRESULT CTestHost::Invoke(DISPID member, REFIID, LCID, uint16_t flags, DISPPARAMS* params,
                          VARIANT* result, EXCEPINFO* exception, unsigned* argError) {
    if (member == kBumpId) {
        return Bump(params);
    }
    if (member == kTallyId) {
        return Tally(params, result);
    }
    return Table().Invoke(static_cast<IDispatch*>(this), member, flags, params, result, exception,
                          argError);
}

// ---- the engine ----

ScriptEngine::ScriptEngine(bool connect) : host_(CTestHost::Create()) {
    site_.AddItem(u"Host", *host_);
    VbsCreateEngine(IID_IActiveScript, engine_.PutVoid());
    engine_.As(parse_);
    engine_->SetScriptSite(&site_);
    parse_->InitNew();
    engine_->AddNamedItem(u"Host", SCRIPTITEM_ISVISIBLE | SCRIPTITEM_GLOBALMEMBERS);
    if (connect) {
        engine_->SetScriptState(SCRIPTSTATE_CONNECTED);
    }
}

ScriptEngine::~ScriptEngine() {
    engine_->Close();
}

HRESULT ScriptEngine::Run(std::string_view text, uintptr_t cookie, uint32_t startLine) {
    const Text code = TextFromUtf8(text);
    return parse_->ParseScriptText(code.c_str(), nullptr, nullptr, nullptr, cookie, startLine,
                                   SCRIPTTEXT_ISVISIBLE, nullptr, nullptr);
}

CVariant ScriptEngine::Eval(std::string_view expression, HRESULT* hr) {
    const Text code = TextFromUtf8(expression);
    CVariant value;
    const HRESULT result = parse_->ParseScriptText(code.c_str(), nullptr, nullptr, nullptr, 0, 0,
                                                   SCRIPTTEXT_ISEXPRESSION, value.Put(), nullptr);
    if (hr != nullptr) {
        *hr = result;
    }
    return value;
}

std::string SubtypeName(VARTYPE vt) {
    if ((vt & VT_ARRAY) != 0) {
        return "Variant()";
    }
    switch (vt) {
    case VT_EMPTY:
        return "Empty";
    case VT_NULL:
        return "Null";
    case VT_I2:
        return "Integer";
    case VT_I4:
        return "Long";
    case VT_R4:
        return "Single";
    case VT_R8:
        return "Double";
    case VT_CY:
        return "Currency";
    case VT_DATE:
        return "Date";
    case VT_BSTR:
        return "String";
    case VT_DISPATCH:
        return "Object";
    case VT_ERROR:
        return "Error";
    case VT_BOOL:
        return "Boolean";
    case VT_UI1:
        return "Byte";
    default:
        return "vt" + std::to_string(vt);
    }
}

std::string ScriptEngine::Describe(std::string_view expression) {
    const size_t before = site_.errors.size();
    HRESULT hr = S_OK;
    CVariant value = Eval(expression, &hr);
    if (FAILED(hr)) {
        return site_.errors.size() > before ? "error " + std::to_string(site_.errors.back().number)
                                            : "failed";
    }
    const std::string type = SubtypeName(value.Type());
    if (value.Type() == VT_NULL || value.Type() == VT_EMPTY || value.Type() == VT_DISPATCH ||
        (value.Type() & VT_ARRAY) != 0) {
        return type + ":";
    }
    CVariant text = value;
    if (FAILED(text.ChangeType(VT_BSTR, VARIANT_ALPHABOOL))) {
        return type + ":?";
    }
    return type + ":" + TextToUtf8(text.String());
}

std::string ScriptEngine::LastError() const {
    if (site_.errors.empty()) {
        return "none";
    }
    const ReportedError& error = site_.errors.back();
    return std::to_string(error.number) + " " + std::to_string(error.line) + ":" +
           std::to_string(error.column);
}
