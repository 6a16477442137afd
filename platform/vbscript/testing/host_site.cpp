#include "platform/vbscript/testing/host_site.h"

#include "platform/com/bstr.h"
#include "platform/vbscript/status.h"

namespace {

std::string Narrow(BSTR text) {
    return TextToUtf8(BstrView(text));
}

} // namespace

void CHostSite::AddItem(TextView name, IUnknown& item) {
    items[TextToLower(name)] = CInterfacePtr<IUnknown>(&item);
}

HRESULT CHostSite::QueryInterface(REFIID iid, void** object) {
    if (iid == IID_IUnknown || iid == IID_IActiveScriptSite) {
        *object = static_cast<IActiveScriptSite*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT CHostSite::GetLCID(LCID*) {
    return E_NOTIMPL;
}

HRESULT CHostSite::GetItemInfo(const OLECHAR* name, uint32_t mask, IUnknown** item,
                               ITypeInfo** typeInfo) {
    ++itemRequests;
    if (typeInfo != nullptr) {
        *typeInfo = nullptr;
    }
    if ((mask & SCRIPTINFO_ITYPEINFO) != 0) {
        return TYPE_E_ELEMENTNOTFOUND;
    }
    const auto found = items.find(TextToLower(name));
    if (found == items.end() || item == nullptr) {
        return E_NOTIMPL;
    }
    *item = found->second.Get();
    (*item)->AddRef();
    return S_OK;
}

HRESULT CHostSite::GetDocVersionString(BSTR*) {
    return E_NOTIMPL;
}

HRESULT CHostSite::OnScriptTerminate(const VARIANT*, const EXCEPINFO*) {
    return S_OK;
}

HRESULT CHostSite::OnStateChange(SCRIPTSTATE state) {
    states.push_back(state);
    return S_OK;
}

HRESULT CHostSite::OnScriptError(IActiveScriptError* error) {
    ReportedError& reported = errors.emplace_back();
    EXCEPINFO info{};
    error->GetExceptionInfo(&info);
    reported.code = info.scode;
    reported.number = VbsErrorNumber(info.scode);
    reported.description = Narrow(info.bstrDescription);
    reported.source = Narrow(info.bstrSource);
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrHelpFile);
    error->GetSourcePosition(&reported.context, &reported.line, &reported.column);
    BSTR line = nullptr;
    if (SUCCEEDED(error->GetSourceLineText(&line))) {
        reported.lineText = Narrow(line);
    }
    SysFreeString(line);
    if (onError) {
        onError(reported);
    }
    return S_OK;
}

HRESULT CHostSite::OnEnterScript() {
    ++entered;
    return S_OK;
}

HRESULT CHostSite::OnLeaveScript() {
    ++left;
    return S_OK;
}
