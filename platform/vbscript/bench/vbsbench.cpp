// vbsbench FILE: runs a benchmark script in the engine with one named item, Bench, whose
// members are global names: Twice(x) gives 2 * x (the member call that is measured), and
// Result(value) prints the value, so the script's answer can be checked against its peers.

#include "platform/com/cvariant.h"
#include "platform/vbscript/engine.h"
#include "platform/vbscript/testing/host_item.h"
#include "platform/vbscript/testing/host_site.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// A host written for speed answers its members directly, as the calculator's would through
// its own table: what is measured is the engine's side of the call.
HRESULT Twice(const DISPPARAMS& params, VARIANT* result) {
    if (params.cArgs != 1) {
        return DISP_E_BADPARAMCOUNT;
    }
    const VARIANT& arg = ArgumentValue(params.rgvarg[0]);
    if (result != nullptr && (arg.vt == VT_I2 || arg.vt == VT_I4 || arg.vt == VT_R8)) {
        result->vt = VT_R8;
        result->dblVal = 2 * (arg.vt == VT_R8 ? arg.dblVal : arg.vt == VT_I4 ? arg.lVal : arg.iVal);
        return S_OK;
    }
    CVariant value = CVariant::Copy(arg);
    if (FAILED(value.ChangeType(VT_R8))) {
        return DISP_E_TYPEMISMATCH;
    }
    if (result != nullptr) {
        result->vt = VT_R8;
        result->dblVal = 2 * value.Get().dblVal;
    }
    return S_OK;
}

HRESULT Result(const DISPPARAMS& params) {
    if (params.cArgs != 1) {
        return DISP_E_BADPARAMCOUNT;
    }
    CVariant value = CVariant::Copy(ArgumentValue(params.rgvarg[0]));
    if (FAILED(value.ChangeType(VT_BSTR))) {
        return DISP_E_TYPEMISMATCH;
    }
    std::cout << TextToUtf8(value.String()) << '\n';
    return S_OK;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vbsbench FILE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    CHostItem bench({{u"Twice", Twice},
                     {u"Result", [](DISPPARAMS& params, VARIANT*) { return Result(params); }}});
    CHostSite site;
    site.AddItem(u"Bench", bench);
    site.onError = [](const ReportedError& error) {
        std::cerr << "line " << error.line + 1 << ": " << error.description << '\n';
    };
    CInterfacePtr<IActiveScript> engine;
    CInterfacePtr<IActiveScriptParse> parse;
    if (!in || FAILED(VbsCreateEngine(IID_IActiveScript, engine.PutVoid())) ||
        FAILED(engine.As(parse))) {
        std::cerr << "vbsbench: cannot run " << argv[1] << '\n';
        return 2;
    }
    engine->SetScriptSite(&site);
    parse->InitNew();
    engine->AddNamedItem(u"Bench", SCRIPTITEM_ISVISIBLE | SCRIPTITEM_GLOBALMEMBERS);
    engine->SetScriptState(SCRIPTSTATE_CONNECTED);
    const Text code = TextFromUtf8(text.str());
    parse->ParseScriptText(code.c_str(), nullptr, nullptr, nullptr, 0, 0, 0, nullptr, nullptr);
    engine->Close();
    return site.errors.empty() ? 0 : 1;
}
