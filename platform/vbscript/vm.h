#pragma once
// The virtual machine: runs compiled code over one stack of VARIANT slots. Numbers live in the
// slots themselves, so arithmetic allocates nothing. A call to a script procedure or method
// pushes a frame and goes on in the same loop; only calls that come from outside (a host
// calling a script object, a Class_Terminate) start a nested run. Calls nest at most
// kVbsMaxCallDepth deep, and a step budget can stop endless loops.
//
// Values in the stack are owned, except ByRef arguments: VT_BYREF | VT_VARIANT references to
// the caller's variable (or to a copy of an array element, written back after the call).

#include "platform/com/dispatch.h"
#include "platform/vbscript/bytecode.h"
#include "platform/vbscript/script_host.h"
#include "platform/vbscript/vm_arrays.h"
#include "platform/vbscript/zeroed_pages.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <span>
#include <vector>

class VbsContext;
class CVbsObject;
struct VbsGlobal;
struct VbsMachineBuiltin;

inline constexpr size_t kVbsMaxCallDepth = 3000;  // frames, nested runs included
inline constexpr size_t kVbsMaxNestedRuns = 64;   // runs started from inside a run
inline constexpr size_t kVbsStackSlots = 1 << 18; // value slots of all frames together
// Work that grows with the size of values (joining long strings, making big arrays) counts
// against the step budget as well: one step per this many characters or elements.
inline constexpr size_t kVbsUnitsPerStep = 1024;

// What the host set for every run, shared by the engine and the machine of each context it makes.
struct VbsRunControl {
    uint64_t stepLimit = 0;               // steps per run; 0 for no limit
    std::atomic<bool> stopAsked = false;  // set from any thread; a run clears it as it starts
    IVbsStepCallback* callback = nullptr; // the host's, or null
    std::chrono::milliseconds interval{}; // between two calls of the callback
};

struct VbsFrame {
    const VbsCode* code;  // what runs
    const VbsInstr* pc;   // the next instruction, while another frame runs
    VARIANT* base;        // slot 0: the first parameter
    VARIANT* sp;          // top of the evaluation stack, while another frame runs
    VARIANT* resultSlot;  // where the caller receives the result
    CVbsObject* me;       // the object of a method (a reference is held); else null
    size_t writeBackBase; // pending write-backs when the frame started
    size_t markBase;      // open write-back marks when the frame started
    uint16_t callFlags;   // how the caller called (kCall* flags)
    bool resumeNext;      // On Error Resume Next is in effect
    bool entry;           // the run that pushed it ends when it returns
    bool plain;           // not entry, no object, no write-backs: the loop returns it inline
};

// The running frames, innermost last, in storage made once: pushing a frame is a store.
class VbsFrameStack {
public:
    VbsFrameStack() : frames_(kVbsMaxCallDepth) {}

    bool Ready() const { return static_cast<bool>(frames_); } // false when storage was refused
    bool empty() const { return size_ == 0; }
    size_t size() const { return size_; }
    bool full() const { return size_ == kVbsMaxCallDepth; }
    VbsFrame& back() { return frames_[size_ - 1]; }
    const VbsFrame& back() const { return frames_[size_ - 1]; }
    // The caller checks full() first.
    void push_back(const VbsFrame& frame) { frames_[size_++] = frame; }
    size_t IndexOf(const VbsFrame& frame) const {
        return static_cast<size_t>(&frame - frames_.get());
    }
    VbsFrame& operator[](size_t index) { return frames_[index]; }
    // A frame for the caller to fill in; what it does not set is left from earlier use.
    VbsFrame& Push() { return frames_[size_++]; }
    void pop_back() { --size_; }

private:
    VbsZeroedPages<VbsFrame> frames_; // kVbsMaxCallDepth of them
    size_t size_ = 0;                 // how many are in use
};

// The last error that left a run.
struct VbsErrorInfo {
    HRESULT code = S_OK;                    // what failed
    Text description;                       // what the script's author sees
    Text source;                            // who reports it
    std::shared_ptr<const VbsSource> where; // the text it lies in; null without a position
    VbsPos pos;                             // where in that text
};

class VbsVm;

// What a built-in function is given.
struct VbsBuiltinCall {
    VbsVm& vm;                     // the machine it runs in
    std::span<const VARIANT> args; // the arguments' values, borrowed; a left-out one is
                                   // VT_ERROR DISP_E_PARAMNOTFOUND
    VARIANT& result;               // empty; the function stores its value here
};

class VbsVm {
public:
    explicit VbsVm(VbsContext& context);
    VbsVm(const VbsVm&) = delete;
    VbsVm& operator=(const VbsVm&) = delete;
    ~VbsVm();

    // Runs `code` in a new frame. `args` (owned values or ByRef references) become its
    // parameters and are consumed; `me` is its object. The value of a Function or Property Get
    // goes to *result when given. An error not handled inside is returned and LastError()
    // describes it. A run started while none is running gets a fresh step budget and forgets
    // a stop asked before it.
    HRESULT Run(const VbsCode& code, CVbsObject* me, std::span<VARIANT> args, VARIANT* result);

    const VbsErrorInfo& LastError() const { return lastError_; }
    bool Running() const { return !frames_.empty(); }
    // The frame that called the built-in being run.
    const VbsFrame* CurrentFrame() const { return frames_.empty() ? nullptr : &frames_.back(); }
    VbsContext& Context() { return context_; }

    // A call from outside on a member of a script object (its dispatch id is member + 1;
    // DISPID_VALUE is the default member). Arguments as DISPPARAMS has them.
    HRESULT InvokeObject(CVbsObject& object, DISPID dispid, uint16_t flags, DISPPARAMS* params,
                         VARIANT* result);
    // The object's Class_Terminate; errors in it are dropped.
    void RunTerminate(CVbsObject& object);

    // Calls a member of any object, from a built-in or host-facing code: script objects of
    // this engine directly, others through IDispatch. `args` in call order, borrowed.
    HRESULT CallObject(IDispatch* object, DISPID dispid, uint16_t flags, std::span<VARIANT> args,
                       VARIANT* result);

    // Sets the text an error being raised shows instead of its number's description.
    void SetErrorText(Text description, Text source);
    // Places the error being raised where it happened in code a built-in ran (a procedure
    // that Eval's text called), instead of at the built-in's call.
    void SetErrorPlace(std::shared_ptr<const VbsSource> where, VbsPos pos);

    // Variables that texts given to Execute made in a running procedure, beyond its own: they
    // live as long as its frame. Their names, in the order made; a reference to each is
    // appended to `out` in that order; a new one (Empty), whose variable is returned.
    std::span<const Text> MadeNames(const VbsFrame& frame) const;
    void MadeReferences(const VbsFrame& frame, std::vector<VARIANT>& out);
    VARIANT* MakeVariable(const VbsFrame& frame, Text name);

private:
    struct MadeVariables {
        size_t frame = 0;           // the frame they belong to
        std::vector<Text> names;    // folded
        std::deque<VARIANT> values; // in place while references to them are held
    };

    struct WriteBack {
        VARIANT* variable;    // the variable that holds the array
        VbsIndexList indices; // the element
        VARIANT value;        // the copy the callee sees
    };

    // ---- the loop and frames (vm.cpp) ----
    HRESULT Execute(size_t entry);
    HRESULT EnterCode(const VbsCode& code, VARIANT* args, uint32_t argc, VARIANT* resultSlot,
                      CVbsObject* me, uint16_t flags, bool entry);
    HRESULT LeaveFrame(bool& leftEntry);
    // Frees the variables Execute made in the frame at `index`, which is being left.
    void DropMade(size_t index);
    VARIANT* Top() const;
    // One step; inline, as every call and loop turn takes one. Only every kVbsStepsPerCheck
    // steps does a step look further, at the budget, a stop asked and the step callback.
    [[gnu::always_inline]] HRESULT Step() { return --tillCheck_ != 0 ? S_OK : StepCheck(); }
    // Step's look further, out of line so that each step costs its callers only the count.
    HRESULT StepCheck();
    // Takes `steps` steps beyond those left before the check (at least one), and grants the
    // next stretch; the stop, once there is one, is returned again by every later step.
    HRESULT Checkpoint(uint64_t steps);
    // Whether the step callback asks for the run to stop, when its time has come.
    bool CallbackStops(const VbsRunControl& control);
    bool StopAsked() const;
    HRESULT Charge(size_t units);
    // Only strings and arrays are charged: other values are settled without a call.
    HRESULT ChargeFor(const VARIANT& value) {
        return value.vt == VT_BSTR || (value.vt & VT_ARRAY) != 0 ? ChargeForSize(value) : S_OK;
    }
    HRESULT ChargeForSize(const VARIANT& value);
    void ClearSlots(VARIANT* from, VARIANT* to);

    // ---- errors (vm_error.cpp) ----
    bool Unwind(HRESULT hr, size_t entry);
    void CaptureError(HRESULT hr);
    void DiscardWriteBacks(size_t writeBacks, size_t marks);
    void FillErr();

    // ---- names (vm_names.cpp) ----
    HRESULT CallGlobal(VbsFrame& f, const VbsInstr& in, VARIANT*& sp, bool read);
    HRESULT StoreGlobal(VbsFrame& f, const VbsInstr& in, VARIANT*& sp);
    HRESULT StoreIndexGlobal(VbsFrame& f, const VbsInstr& in, VARIANT*& sp);
    HRESULT RefGlobal(VbsFrame& f, const VbsInstr& in, VARIANT*& sp);
    HRESULT RefIndexGlobal(VbsFrame& f, const VbsInstr& in, VARIANT*& sp);
    HRESULT Dyn(VbsFrame& f, const VbsInstr& in, VARIANT*& sp);
    HRESULT IndexDyn(VbsFrame& f, const VbsInstr& in, VARIANT*& sp);
    HRESULT ResolveUnbound(VbsGlobal& global, const VbsFrame& f, bool create);
    VARIANT* Locate(VbsFrame& f, VbsLocation kind, int32_t index, uint16_t fallback, HRESULT& hr);
    // Whether Locate finds a variable for the name of binding `index` (making an implicit one
    // where it would): then `s = s & ...` on it may extend the text in place.
    bool NameHoldsVariable(const VbsFrame& f, int32_t index);
    VARIANT* Field(VbsFrame& f, int32_t index);
    HRESULT CallMachine(const VbsMachineBuiltin& builtin, VARIANT* args, uint32_t argc,
                        VARIANT& result);

    // ---- calls and members (vm_calls.cpp) ----
    HRESULT CallMember(VbsFrame& f, const VbsInstr& in, VARIANT*& sp);
    HRESULT PutMember(VbsFrame& f, const VbsInstr& in, VARIANT*& sp);
    HRESULT CallMe(VbsFrame& f, const VbsInstr& in, VARIANT*& sp);
    HRESULT PutMe(VbsFrame& f, const VbsInstr& in, VARIANT*& sp);
    HRESULT CallValue(VbsFrame& f, const VbsInstr& in, VARIANT*& sp);
    HRESULT CallScriptMember(CVbsObject& object, int member, uint16_t dispatchFlags,
                             const VbsFrame* caller, VARIANT* args, uint32_t argc,
                             VARIANT* resultSlot, uint16_t callFlags, VARIANT*& sp);
    HRESULT Invoke(IDispatch* object, DISPID dispid, uint16_t flags, VARIANT* args, uint32_t argc,
                   VARIANT* result);
    HRESULT Index(const VARIANT& container, VARIANT* args, uint32_t argc, VARIANT& result);
    // value(args) called: as Index, but with no arguments an object gives its default value.
    HRESULT CallOn(const VARIANT& value, VARIANT* args, uint32_t argc, VARIANT& result);
    HRESULT New(const VbsInstr& in, VARIANT*& sp);
    HRESULT Finish(VARIANT* resultSlot, VARIANT* argsEnd, VARIANT& result, uint16_t flags,
                   VARIANT*& sp);
    CVbsObject* OwnObject(IDispatch* object) const;

    // ---- values (vm_values.cpp) ----
    HRESULT Store(VARIANT& variable, VARIANT& value, uint8_t flags);
    HRESULT PrepareValue(VARIANT& value, uint8_t flags);
    HRESULT DefaultValue(VARIANT& value);
    HRESULT Truth(const VARIANT& value, bool& truth);
    HRESULT Binary(uint8_t op, VARIANT* sp);
    HRESULT ForInit(VbsFrame& f, const VbsInstr& in, VARIANT*& sp, bool& done);
    HRESULT ForNext(VbsFrame& f, const VbsInstr& in, bool& again);
    HRESULT Enumerator(const VARIANT& group, VARIANT& out);
    HRESULT NextElement(VARIANT* hidden, VARIANT& value, bool& again);
    HRESULT ForEachInit(VbsFrame& f, const VbsInstr& in, VARIANT*& sp, bool& done);
    HRESULT ForEachNext(VbsFrame& f, const VbsInstr& in, bool& again);
    HRESULT Append(VbsFrame& f, const VbsInstr& in, VARIANT*& sp);
    HRESULT AppendHold(VbsFrame& f, const VbsInstr& in, VARIANT*& sp);

    // ---- arrays (vm_arrays.cpp) ----
    HRESULT Indices(const VARIANT* args, uint32_t argc, VbsIndexList& out);
    HRESULT ReadElement(SAFEARRAY* array, const VARIANT* args, uint32_t argc, VARIANT& out);
    HRESULT WriteElement(SAFEARRAY* array, const VARIANT* args, uint32_t argc, VARIANT& value);
    HRESULT StoreIndex(VARIANT& variable, VARIANT* args, uint32_t argc, VARIANT& value,
                       uint8_t flags);
    HRESULT RefIndex(VARIANT& variable, VARIANT* args, uint32_t argc, VARIANT*& sp, bool& done);
    HRESULT DimArray(VbsFrame& f, const VbsInstr& in, VARIANT*& sp);
    HRESULT ReDim(VbsFrame& f, const VbsInstr& in, VARIANT*& sp);
    HRESULT Erase(VbsFrame& f, const VbsInstr& in);
    void ApplyWriteBacks(size_t mark);

    VbsContext& context_;           // the engine's state
    VbsZeroedPages<VARIANT> stack_; // kVbsStackSlots slots, Empty until used
    VARIANT* stackEnd_;             // one past the last slot
    VbsFrameStack frames_;          // the running frames, innermost last
    // Array elements passed ByRef, pending; each allocated on its own, so that the references
    // the callee holds stay valid while more are added.
    std::vector<std::unique_ptr<WriteBack>> writeBacks_;
    std::vector<size_t> marks_;                     // where each pending call's write-backs start
    std::vector<MadeVariables> made_;               // per frame that has some, innermost last
    VARIANT runResult_{};                           // the result of the entry frame just left
    VbsErrorInfo lastError_;                        // the error that left the last run
    Text pendingDescription_;                       // text for the error being raised, if given
    Text pendingSource_;                            // its source, if given
    std::shared_ptr<const VbsSource> pendingWhere_; // its place, if given
    VbsPos pendingPos_;                             // where in pendingWhere_
    uint64_t tillCheck_ = 1;                        // steps until the next check, that one included
    uint64_t budgetLeft_ = 0; // steps of the budget beyond those until the check
    HRESULT stop_ = S_OK;     // why the run stopped: interrupted, out of steps
    std::chrono::steady_clock::time_point nextCallback_; // when the step callback is due
    bool inCallback_ = false;                            // the step callback is running
    size_t nestedRuns_ = 0;                              // runs active now
};
