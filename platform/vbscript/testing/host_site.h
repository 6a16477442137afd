#pragma once
// CHostSite: the script site of a host that keeps its engine to itself, as the engine's tests,
// vbsrun, the benchmark host and the fuzz target do. It hands out named items from a table,
// records what the engine reports (errors, states, entries) and tells each error, as it is
// reported, to whoever wants it at once. It has no locale, document version or window.
//
// It lives as long as its engine (on the stack of a test or of main): its reference count is
// not kept.

#include "platform/com/iface_ptr.h"
#include "platform/text/text.h"
#include "platform/vbscript/script_host.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// An error as the engine reported it to the site.
struct ReportedError {
    HRESULT code = S_OK;     // scode of the exception information
    int number = 0;          // the VBScript error number derived from it
    std::string description; // its description
    std::string source;      // who reported it
    uintptr_t context = 0;   // the text's cookie
    uint32_t line = 0;       // 0-based line
    int32_t column = 0;      // 0-based character in the line
    std::string lineText;    // the line's text
};

class CHostSite final : public IActiveScriptSite {
public:
    // The item under `name` (matched without regard to case), for GetItemInfo.
    void AddItem(TextView name, IUnknown& item);

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT GetLCID(LCID* locale) override;
    HRESULT GetItemInfo(const OLECHAR* name, uint32_t mask, IUnknown** item,
                        ITypeInfo** typeInfo) override;
    HRESULT GetDocVersionString(BSTR* version) override;
    HRESULT OnScriptTerminate(const VARIANT* result, const EXCEPINFO* exception) override;
    HRESULT OnStateChange(SCRIPTSTATE state) override;
    HRESULT OnScriptError(IActiveScriptError* error) override;
    HRESULT OnEnterScript() override;
    HRESULT OnLeaveScript() override;

    std::map<std::u16string, CInterfacePtr<IUnknown>> items; // by folded name, for GetItemInfo
    std::function<void(const ReportedError&)> onError;       // told each error as reported
    std::vector<ReportedError> errors;                       // in the order reported
    std::vector<SCRIPTSTATE> states;                         // OnStateChange calls
    int itemRequests = 0;                                    // GetItemInfo calls
    int entered = 0;                                         // OnEnterScript calls
    int left = 0;                                            // OnLeaveScript calls
};
