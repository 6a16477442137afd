// Starting, running and closing the engine.

#include "scripting/script_site.h"

#include "calculation/eval_error.h"
#include "olvane/olvane_ids.h"
#include "platform/com/activation.h"
#include "platform/com/cvariant.h"
#include "scripting/exception_info.h"
#include "scripting/script_libraries.h"
#include "shared/dll_iface_parent.h"

#include <limits>

namespace {

constexpr uint32_t kScripterFlags =
    SCRIPTITEM_ISVISIBLE | SCRIPTITEM_ISSOURCE | SCRIPTITEM_GLOBALMEMBERS;

constexpr TextView kStartFailure = u"Failed to create script engine.\r\nIt appears there is "
                                   u"something wrong with your VBScript environment";
constexpr TextView kCloseFailure = u"Attempt to stop running script failed!\n";
constexpr TextView kInterrupted = u"Interrupted";

Text StopMessage(RunStop stop, std::chrono::milliseconds limit) {
    if (stop == RunStop::TimeLimit) {
        const std::string seconds = std::to_string((limit.count() + 999) / 1000);
        return u"Time limit of " + TextFromUtf8(seconds) + u" s reached";
    }
    return Text(kInterrupted);
}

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
    SetIFace(&host_.ScriptObjectTarget());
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
    ApplyStepCallback();
    return true;
}

void CScriptSite::SetRunEvents(RunEvents events) {
    events_ = std::move(events);
    ApplyStepCallback();
}

void CScriptSite::ApplyStepCallback() {
    CInterfacePtr<IVbsScriptControl> control;
    if (engine_ && SUCCEEDED(engine_.As(control))) {
        control->SetStepCallback(events_.whileRunning ? this : nullptr,
                                 static_cast<uint32_t>(kRunEventsInterval.count()));
    }
}

HRESULT CScriptSite::OnScriptSteps() {
    if (!events_.whileRunning || runDepth_ == 0) {
        return S_OK;
    }
    eventsTold_ = true;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - runStart_);
    if (events_.whileRunning(elapsed)) {
        stopAsked_ = true;
    }
    return stopAsked_ ? S_FALSE : S_OK;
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
    const HRESULT parsed = Guarded([&] {
        return parser_->ParseScriptText(text.c_str(), nullptr, nullptr, nullptr, 0, 0,
                                        SCRIPTTEXT_ISVISIBLE, nullptr, exception.Put());
    });
    host_.CloseScriptFiles();
    return SUCCEEDED(parsed);
}

template <class Run>
HRESULT CScriptSite::Guarded(Run run) {
    if (runDepth_++ == 0) {
        runStart_ = std::chrono::steady_clock::now();
        eventsTold_ = stopAsked_ = false;
    }
    if (guard_ != nullptr) {
        guard_->Begin(*engine_);
    }
    const HRESULT result = run();
    RunStop stop = guard_ != nullptr ? guard_->End() : RunStop::None;
    const bool outermost = --runDepth_ == 0;
    if (outermost && stop == RunStop::None && stopAsked_) {
        stop = RunStop::Asked;
    }
    // The engine reports no error for a run it was told to stop, and a start that ran the
    // waiting texts succeeds whatever they did: a stop asked for counts as done.
    if (stop != RunStop::None && errors_ != nullptr && !errors_->HasError()) {
        errors_->SetMessages({StopMessage(stop, guard_ != nullptr ? guard_->TimeLimit()
                                                                  : std::chrono::milliseconds{})});
    }
    if (outermost && eventsTold_ && events_.ended) {
        events_.ended();
    }
    return stop == RunStop::None ? result : SCRIPT_E_INTERRUPTED;
}

bool CScriptSite::RunScript(TextView command, CEvalError& errors, bool showSourceLine) {
    if (!Parse(command, errors, showSourceLine) ||
        FAILED(Guarded([this] { return engine_->SetScriptState(SCRIPTSTATE_CONNECTED); })) ||
        errors.HasError()) {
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

void CScriptSite::SetProgramText(Text text) {
    program_ = std::move(text);
    ApplyProgramHold();
}

void CScriptSite::HoldPrograms() {
    programHold_ = ProgramHold::Every;
    ApplyProgramHold();
}

void CScriptSite::HoldProgram(Text text) {
    programHold_ = ProgramHold::This;
    heldProgram_ = std::move(text);
    ApplyProgramHold();
}

void CScriptSite::ReleaseProgram() {
    programHold_ = ProgramHold::None;
    ApplyProgramHold();
}

void CScriptSite::ApplyProgramHold() {
    if (programHold_ == ProgramHold::This && program_ != heldProgram_) {
        programHold_ = ProgramHold::None;
    }
    programHeld_ = programHold_ != ProgramHold::None && !program_.empty();
    segments_[SegmentKind::Program].Set(programHeld_ ? Text() : program_);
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

// Calling a procedure of the live engine.

DISPID CScriptSite::ProcedureId(TextView name) {
    CInterfacePtr<IDispatch> global;
    if (!live_ || FAILED(engine_->GetScriptDispatch(nullptr, global.Put()))) {
        return DISPID_UNKNOWN;
    }
    const Text owned(name);
    const OLECHAR* names[] = {owned.c_str()};
    DISPID id = DISPID_UNKNOWN;
    return SUCCEEDED(global->GetIDsOfNames(IID_NULL, names, 1, 0, &id)) ? id : DISPID_UNKNOWN;
}

bool CScriptSite::CallForEach(DISPID id, std::span<const double> arguments,
                              std::vector<double>& values, CEvalError& errors) {
    values.assign(arguments.size(), std::numeric_limits<double>::quiet_NaN());
    CInterfacePtr<IDispatch> global;
    errors.Reset();
    if (!live_ || FAILED(engine_->GetScriptDispatch(nullptr, global.Put()))) {
        return false;
    }
    errors_ = &errors;
    const HRESULT ran = Guarded([&] {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            CVariant argument(arguments[i]);
            DISPPARAMS params{argument.Ptr(), nullptr, 1, 0};
            CVariant result;
            errors.Reset();
            const HRESULT called = global->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params,
                                                  result.Put(), nullptr, nullptr);
            if (called == SCRIPT_E_INTERRUPTED) {
                break; // the guard's stop: the calls after it would only be stopped too
            }
            if (SUCCEEDED(called) && !errors.HasError() && SUCCEEDED(result.ChangeType(VT_R8))) {
                values[i] = result.Get().dblVal;
            }
        }
        // The calls' own failures are their values; the record is left for a stop's reason.
        errors.Reset();
        return S_OK;
    });
    return SUCCEEDED(ran);
}
