// Starting, running and closing the engine.

#include "scripting/script_site.h"

#include "library/eval_error.h"
#include "library/olvane_environment.h"
#include "olvane/olvane_ids.h"
#include "platform/com/activation.h"
#include "scripting/exception_info.h"
#include "scripting/script_libraries.h"

namespace {

constexpr uint32_t kScripterFlags =
    SCRIPTITEM_ISVISIBLE | SCRIPTITEM_ISSOURCE | SCRIPTITEM_GLOBALMEMBERS;

constexpr TextView kStartFailure = u"Failed to create script engine.\r\nIt appears there is "
                                   u"something wrong with your VBScript environment";
constexpr TextView kCloseFailure = u"Attempt to stop running script failed!\n";

} // namespace

CScriptSite::~CScriptSite() {
    // No message box this late: the dialogs may be gone already.
    if (engine_) {
        engine_->Close();
    }
    parser_.Reset();
    engine_.Reset();
    if (handedOver_) {
        SetIFace(nullptr);
    }
}

bool CScriptSite::StartEngine() {
    runCounter_ = 0;
    SetIFace(&host_);
    handedOver_ = true;
    if (FAILED(CoCreateInstance(CLSID_VBScript, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveScript,
                                engine_.PutVoid()))) {
        detail_ = u"Failed creating instance";
        return false;
    }
    if (FAILED(engine_.As(parser_))) {
        return StartFailed(u"Failed on QueryInterface");
    }
    if (FAILED(engine_->SetScriptSite(this))) {
        return StartFailed(u"Failed on SetScriptSite");
    }
    if (FAILED(parser_->InitNew())) {
        return StartFailed(u"Failed on InitNew");
    }
    engine_->AddNamedItem(Text(kScriptObjectItem).c_str(), kScripterFlags);
    return true;
}

bool CScriptSite::StartFailed(TextView detail) {
    detail_ = detail;
    CloseEngine();
    return false;
}

bool CScriptSite::Parse(TextView command, CEvalError& errors, bool showSourceLine) {
    errors.Reset();
    errors_ = &errors;
    showSourceLine_ = showSourceLine;
    command_ = command;
    detail_.clear();
    Text composed; // a new engine's text; a live engine parses the command alone
    if (!live_) {
        RegisterScriptLibraries();
        if (!StartEngine()) {
            host_.ShowMessageBox(Text(kStartFailure) + detail_);
            return false;
        }
        composed = segments_.Compose(command_);
        live_ = true;
    }
    const Text& text = composed.empty() ? command_ : composed;
    CExceptionInfo exception;
    const HRESULT parsed = parser_->ParseScriptText(text.c_str(), nullptr, nullptr, nullptr, 0, 0,
                                                    SCRIPTTEXT_ISVISIBLE, nullptr, exception.Put());
    host_.CloseScriptFiles();
    return SUCCEEDED(parsed);
}

bool CScriptSite::RunScript(TextView command, CEvalError& errors, bool showSourceLine) {
    if (!Parse(command, errors, showSourceLine) ||
        FAILED(engine_->SetScriptState(SCRIPTSTATE_CONNECTED)) || errors.HasError()) {
        return false;
    }
    if (++runCounter_ > kRunsPerEngine) {
        CloseEngine();
    }
    return true;
}

bool CScriptSite::ParseScript(TextView command, CEvalError& errors, bool showSourceLine) {
    return Parse(command, errors, showSourceLine);
}

void CScriptSite::CloseEngine() {
    if (engine_ && FAILED(engine_->Close())) {
        detail_ = u"Attempt to Close AXS failed";
        host_.ShowMessageBox(kCloseFailure);
        return;
    }
    parser_.Reset();
    engine_.Reset();
    live_ = false;
}
