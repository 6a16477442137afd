#pragma once
// CScriptSite: owns the VBScript engine that runs every command and program. It composes the
// text a new engine receives (preamble, constants, program code, then the command), makes the
// script object visible to scripts as the named item "Scripter" with global members, and turns
// the engine's error reports into the error record's message lines and source position.
//
// The engine lives from the first run after a close until the next close: every command is
// parsed into the running engine, so script globals persist between commands. The 101st
// successful run since the start closes it, and so does every program rebuild.
//
// The site is a member of the model, never deleted through its reference count; the engine
// holds references to it only between starting and closing.
//
// With a guard (run_stopper.h) every run of the engine can be stopped from outside: a stopped run
// fails with "Interrupted", or, at the guard's time limit, with the limit it reached. With run
// events a front end is told while a run goes on, through the engine's step callback, and may
// stop it likewise.

#include "platform/com/iface_ptr.h"
#include "platform/text/text.h"
#include "platform/vbscript/script_host.h"
#include "scripting/program_segments.h"
#include "scripting/run_stopper.h"
#include "scripting/script_site_host.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// How often a run tells its events.
inline constexpr std::chrono::milliseconds kRunEventsInterval{25};

class CEvalError;

class CScriptSite final : public IActiveScriptSite,
                          public IActiveScriptSiteWindow,
                          public IVbsStepCallback {
public:
    // Successful runs after which the engine is recycled.
    static constexpr int32_t kRunsPerEngine = 100;
    // The named item under which scripts see the script object, its members as global names.
    static constexpr TextView kScriptObjectItem = u"Scripter";

    // The host outlives the site.
    explicit CScriptSite(CScriptSiteHost& host) : host_(host) {}
    CScriptSite(const CScriptSite&) = delete;
    CScriptSite& operator=(const CScriptSite&) = delete;
    ~CScriptSite();

    // The segments reach the engine when one is next started; a live engine keeps its program.
    void SetPreambleText(Text text) { segments_[SegmentKind::Preamble].Set(std::move(text)); }
    void SetConstantsText(Text text) { segments_[SegmentKind::Constants].Set(std::move(text)); }
    void SetProgramText(Text text);
    const CProgramSegments& Segments() const { return segments_; }
    // Programs left out of the engines started, so that a program whose top-level code never
    // ends (or ends the program) can be mended: every program given while HoldPrograms holds,
    // then, after HoldProgram(text), that text until another program is given. The program
    // segment then holds what the engine has: nothing.
    void HoldPrograms();
    void HoldProgram(Text text);
    const Text& ProgramText() const { return program_; } // as given, held or not
    void ReleaseProgram();
    bool IsProgramHeld() const { return programHeld_; }

    // The guard outlives the site's runs; null for none.
    void SetGuard(CRunStopper* guard) { guard_ = guard; }
    // What a front end on the model's thread is told while a run goes on: every
    // kRunEventsInterval of the run, whileRunning with the time since it began (true stops the
    // run, which fails with "Interrupted"; it must not run scripts); once a run that told it has
    // ended, ended. They outlive the site's runs, or are taken away (empty events) first.
    struct RunEvents {
        std::function<bool(std::chrono::milliseconds elapsed)> whileRunning;
        std::function<void()> ended;
    };
    void SetRunEvents(RunEvents events);

    // Parses and runs the command, starting an engine on the composed program first when none
    // is live. False when the engine could not be started, the text failed, or something
    // recorded an error in `errors`. With `showSourceLine` an error outside the command carries
    // the "#line: text" line of its source.
    bool RunScript(TextView command, CEvalError& errors, bool showSourceLine);
    // Parses only: on a new engine the composed program waits, parsed, for the next run. True
    // when the engine accepted the text.
    bool ParseScript(TextView command, CEvalError& errors, bool showSourceLine);
    void CloseEngine();

    // A procedure the live engine's script holds, called by its dispatch id without parsing a
    // command per call: code that calls one procedure many times (the plots) defines it with
    // RunScript, then calls it. DISPID_UNKNOWN when no engine is live or it has no such name.
    DISPID ProcedureId(TextView name);
    // Calls it with each of the numbers in turn, all as one run under the guard: the time limit
    // holds for the calls together and a stop ends them all. values[i] is call i's value as a
    // number, NaN where the call failed, recorded an error in `errors` or gave no number. False
    // when the calls were stopped (or no engine is live); why is then in `errors`.
    bool CallForEach(DISPID id, std::span<const double> arguments, std::vector<double>& values,
                     CEvalError& errors);

    CScriptSiteHost& Host() { return host_; }
    bool IsLive() const { return live_; }
    int32_t RunCounter() const { return runCounter_; }
    // Why the last engine start or close failed.
    const Text& DetailText() const { return detail_; }

    // IUnknown, shared by both interfaces.
    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override { return --references_; }

    // IActiveScriptSite.
    HRESULT GetLCID(LCID* locale) override;
    HRESULT GetItemInfo(const OLECHAR* name, uint32_t mask, IUnknown** item,
                        ITypeInfo** typeInfo) override;
    HRESULT GetDocVersionString(BSTR* version) override;
    HRESULT OnScriptTerminate(const VARIANT* result, const EXCEPINFO* exception) override;
    HRESULT OnStateChange(SCRIPTSTATE state) override;
    HRESULT OnScriptError(IActiveScriptError* error) override;
    HRESULT OnEnterScript() override;
    HRESULT OnLeaveScript() override;

    // IActiveScriptSiteWindow: the model keeps no window of its own.
    HRESULT GetWindow(HWND* window) override;
    HRESULT EnableModeless(bool enable) override;

    // IVbsStepCallback: the run events' turn.
    HRESULT OnScriptSteps() override;

private:
    bool StartEngine();
    // The steps a run and a parse share: the text parsed into a live engine (started first if
    // needed); script files left open are closed afterwards. False when the engine could not
    // be started or the parse call failed.
    bool Parse(TextView command, CEvalError& errors, bool showSourceLine);
    // Records why a start step failed and closes what was started.
    bool StartFailed(TextView detail);
    // A call that runs script code, under the guard when there is one; a stopped run fails with
    // the reason in the current error record.
    template <class Run>
    HRESULT Guarded(Run run);
    // The engine calls OnScriptSteps while there are run events.
    void ApplyStepCallback();
    // Whether the program segment leaves the program out, by the hold in force.
    void ApplyProgramHold();

    CScriptSiteHost& host_;
    ULONG references_ = 0;
    Text detail_;            // why the last engine start or close failed
    int32_t runCounter_ = 0; // successful runs since the engine started
    bool live_ = false;      // an engine exists and has received the composed program
    CInterfacePtr<IActiveScript> engine_;
    CInterfacePtr<IActiveScriptParse> parser_;
    CEvalError* errors_ = nullptr; // the record the current run reports into
    CProgramSegments segments_;
    Text command_;                 // the command of the last run
    bool showSourceLine_ = true;   // given by each run
    bool handedOver_ = false;      // the script object forwards to host_: undone on destruction
    CRunStopper* guard_ = nullptr; // stops runs from outside, or null
    RunEvents events_;             // told while a run goes on, or empty
    int runDepth_ = 0;             // runs begun and not ended
    std::chrono::steady_clock::time_point runStart_; // when the outermost began
    bool eventsTold_ = false;                        // the run told its events
    bool stopAsked_ = false;                         // its events asked it to stop
    Text program_;                                   // the program given, whether held or not
    enum class ProgramHold { None, Every, This };
    ProgramHold programHold_ = ProgramHold::None;
    Text heldProgram_;         // with ProgramHold::This
    bool programHeld_ = false; // the program segment leaves program_ out
};
