#pragma once
// Drives the engine through its host interfaces: the host kit's site, which records what the
// engine reports, a host object added as the named item "Host" with global members, and
// shortcuts to run texts and evaluate expressions.

#include "platform/com/cvariant.h"
#include "platform/com/dispatch_table.h"
#include "platform/com/iface_ptr.h"
#include "platform/vbscript/script_host.h"
#include "platform/vbscript/testing/host_site.h"

#include <atomic>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The host object. Members (all reached as global names of scripts):
//   Sin(x R8) R8      x + 1000, so a script can tell it from VBScript's own Sin
//   Timer() R8        12345, likewise for the engine's own Timer
//   Fail() R8         fails with E_FAIL
//   Refuse() R8       fails with an exception block: "Host refuses", scode E_ACCESSDENIED
//   Level get/put R8  a stored number
//   Bump(x VARIANT)   adds 1 to a ByRef argument
//   Tally(...) BSTR   "<count> <first> <last>" of any number of arguments
class CTestHost final : public IDispatch {
public:
    static CInterfacePtr<CTestHost> Create();

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override;
    HRESULT GetTypeInfoCount(unsigned* count) override;
    HRESULT GetTypeInfo(unsigned index, LCID locale, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID iid, const OLECHAR* const* names, unsigned count, LCID locale,
                          DISPID* dispids) override;
    HRESULT Invoke(DISPID member, REFIID iid, LCID locale, uint16_t flags, DISPPARAMS* params,
                   VARIANT* result, EXCEPINFO* exception, unsigned* argError) override;

    // How often GetIDsOfNames was asked for the name (as the engine spelled it, folded).
    int Lookups(const std::string& name) const;
    int Calls() const { return calls_; }
    double Level() const { return level_.load(); } // any thread

private:
    CTestHost() = default;
    ~CTestHost() = default;
    static const CDispatchTable& Table();
    HRESULT Bump(DISPPARAMS* params);
    HRESULT Tally(DISPPARAMS* params, VARIANT* result);
    static HRESULT Call(void* instance, size_t member, std::span<const VARIANT> args,
                        VARIANT& result, EXCEPINFO* exception);

    ULONG references_ = 0;
    std::map<std::string, int> lookups_; // folded name to GetIDsOfNames calls
    int calls_ = 0;
    std::atomic<double> level_ = 0; // another thread may watch it
};

class ScriptEngine {
public:
    // An engine with the site, InitNew, the item "Host" (visible, global members) and, when
    // `connect`, the connected state.
    explicit ScriptEngine(bool connect = true);
    ~ScriptEngine();
    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;

    HRESULT Run(std::string_view text, uintptr_t cookie = 0, uint32_t startLine = 0);
    // The expression's value; a failure leaves it empty and sets *hr.
    CVariant Eval(std::string_view expression, HRESULT* hr = nullptr);
    // "<subtype>:<text>": "Integer:3", "String:ab", "Null:", or "error <number>".
    std::string Describe(std::string_view expression);
    // The last error reported, as "<number> <line>:<column>".
    std::string LastError() const;

    IActiveScript& Engine() { return *engine_; }
    IActiveScriptParse& Parse() { return *parse_; }
    CHostSite& Site() { return site_; }
    CTestHost& Host() { return *host_; }

private:
    CHostSite site_;
    CInterfacePtr<CTestHost> host_;
    CInterfacePtr<IActiveScript> engine_;
    CInterfacePtr<IActiveScriptParse> parse_;
};

// The subtype's name as TypeName has it.
std::string SubtypeName(VARTYPE vt);
