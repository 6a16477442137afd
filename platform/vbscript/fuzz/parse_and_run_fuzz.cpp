// libFuzzer target: any bytes, read as UTF-8 script text, are parsed and run in a fresh engine
// with a step budget (so endless loops end) and a named item whose members accept anything.
// Whatever the text, the engine must report a compile or run-time error or finish: never
// crash, hang or leak.

#include "platform/text/text.h"
#include "platform/vbscript/engine.h"
#include "platform/vbscript/testing/host_item.h"
#include "platform/vbscript/testing/host_site.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

constexpr uint64_t kStepLimit = 20000;

// Every call of every member name gives Empty.
HRESULT Anything(DISPPARAMS&, VARIANT* result) {
    if (result != nullptr) {
        *result = VARIANT{};
    }
    return S_OK;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Text code = TextFromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    CHostItem host({}, Anything);
    CHostSite site;
    site.AddItem(u"Host", host);
    CInterfacePtr<IActiveScript> engine;
    CInterfacePtr<IActiveScriptParse> parse;
    CInterfacePtr<IVbsScriptControl> control;
    if (FAILED(VbsCreateEngine(IID_IActiveScript, engine.PutVoid())) || FAILED(engine.As(parse)) ||
        FAILED(engine.As(control))) {
        return 0;
    }
    control->SetStepLimit(kStepLimit);
    engine->SetScriptSite(&site);
    parse->InitNew();
    engine->AddNamedItem(u"Host", SCRIPTITEM_ISVISIBLE | SCRIPTITEM_GLOBALMEMBERS);
    engine->SetScriptState(SCRIPTSTATE_CONNECTED);
    parse->ParseScriptText(code.c_str(), nullptr, nullptr, nullptr, 0, 0, 0, nullptr, nullptr);
    // The same text again: redefinitions and globals left by the first run.
    parse->ParseScriptText(code.c_str(), nullptr, nullptr, nullptr, 0, 0, 0, nullptr, nullptr);
    engine->Close();
    return 0;
}
