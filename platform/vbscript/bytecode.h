#pragma once
// The compiled form of VBScript: one VbsCode per procedure and per parse call's script-level
// statements. The machine is a stack machine over VARIANT slots: a frame holds the arguments,
// the result, the locals and the compiler's hidden slots, then the evaluation stack.
//
// Operand conventions: `a` is a slot, binding, constant, member or jump target; `b` an
// operator, a location kind, store flags or call flags; `c` a hidden slot or a count (the
// arguments of a call or an index, up to 65,535). An instruction that needs more operands is
// followed by an Extra word.

#include "platform/com/cvariant.h"
#include "platform/text/text.h"
#include "platform/vbscript/position.h"

#include <cstdint>
#include <memory>
#include <vector>

// The machine's instructions, one X(name) each: the enumeration VbsOp and the machine's
// table of code addresses are both made from this list, so they cannot drift apart.
#define VBS_OP_LIST(X)                                                                             \
    /* ---- values ---- */                                                                         \
    X(PushConst)   /* push constants[a] */                                                         \
    X(RefConst)    /* push a reference to constants[a], which is only read */                      \
    X(PushInt)     /* push the Integer a */                                                        \
    X(PushMissing) /* push the marker of an argument left out */                                   \
    X(PushMe)      /* push the object the method runs for */                                       \
    X(Pop)         /* drop the top value */                                                        \
    X(RaiseError)  /* fail with the HRESULT a (a run-time error found while compiling) */          \
    /* ---- local slots: a = slot ---- */                                                          \
    X(LoadLocal)    /* push the value (a ByRef parameter's target) */                              \
    X(StoreLocal)   /* pop into the slot; b: kStoreSet for Set */                                  \
    X(CopyLocal)    /* Let slot a = slot c; b: kThenReturn */                                      \
    X(RefLocal)     /* push a reference to the variable */                                         \
    X(ClearLocal)   /* empty the hidden slots a .. a + c */                                        \
    X(IndexLocal)   /* c arguments: element of the array in the slot, or its default member */     \
    X(IndexByLocal) /* element of the array in slot a at the subscript in slot c */                \
    X(StoreIndexByLocal) /* pops a value into element (slot c) of the array in slot a; b: flags */ \
    X(StoreIndexLocal) /* c arguments, then the value: store into an element or default member */  \
    X(RefIndexLocal)   /* c arguments: a reference to a copy of an array element that the call     \
          writes back, or the value when the slot holds no array */                                \
    /* ---- fields of Me: a = field ---- */                                                        \
    X(LoadField)                                                                                   \
    X(StoreField)                                                                                  \
    X(RefField)                                                                                    \
    X(IndexField)                                                                                  \
    X(StoreIndexField)                                                                             \
    X(RefIndexField)                                                                               \
    /* ---- script globals and everything else reached by name: a = binding ---- */                \
    X(LoadGlobal)  /* a variable's value, or a call without arguments of what the name is */       \
    X(StoreGlobal) /* b: kStoreSet; a member of a named item gets a property put */                \
    X(RefGlobal)   /* a reference to a variable, else the value */                                 \
    X(CallGlobal)  /* c arguments, b call flags: procedure, built-in, member, array element */     \
    X(StoreIndexGlobal) /* c arguments, then the value; b: kStoreSet */                            \
    X(RefIndexGlobal)   /* c arguments */                                                          \
    /* ---- names a procedure could not bind: a = binding, c = fallback local slot ---- */         \
    /* A script global of the name, if one exists when the code runs; otherwise the procedure's */ \
    /* own implicit variable (or "Variable is undefined" under Option Explicit). */                \
    X(LoadDyn)                                                                                     \
    X(StoreDyn)                                                                                    \
    X(RefDyn)                                                                                      \
    /* The same for a name with arguments: the operands of CallGlobal, StoreIndexGlobal and */     \
    /* RefIndexGlobal, then an Extra word whose c is the fallback slot. */                         \
    X(CallDyn)                                                                                     \
    X(StoreIndexDyn)                                                                               \
    X(RefIndexDyn)                                                                                 \
    /* ---- members ---- */                                                                        \
    X(CallMember) /* a = name constant, c arguments, b call flags: the object lies below them */   \
    X(PutMember)  /* a = name constant, c arguments, b: kStoreSet; object, arguments, value */     \
    X(CallMe)     /* a = member of the own class, c arguments, b call flags */                     \
    X(PutMe)      /* a = member, c arguments, b: kStoreSet; arguments, then the value */           \
    X(CallValue)  /* c arguments, b call flags: index or call the value lying below them */        \
    /* ---- operators ---- */                                                                      \
    X(Unary)        /* b = VbsUnaryOp (Negate or Not) */                                           \
    X(Binary)       /* b = the runtime library's VbsBinaryOp */                                    \
    X(BinaryInt)    /* b = operator; the right operand is the Integer a (not on the stack) */      \
    X(BinaryLocal)  /* b = operator; the right operand is local slot a (not on the stack) */       \
    X(BinaryConst)  /* b = operator; the right operand is constants[a] (not on the stack) */       \
    X(BinaryGlobal) /* LoadGlobal a whose Binary b follows: when the global holds a variable and   \
        the quick rules apply, the operator on the top value, the Binary passed over */            \
    X(GlobalGlobal) /* LoadGlobal a whose BinaryGlobal c and Binary b follow: when both globals    \
        hold numbers the quick rules take, pushes a op c, the two passed over */                   \
    X(BinaryStore)  /* b = operator: pops both operands, Let local slot a = the result; c:         \
         kThenReturn */                                                                            \
    X(UpdateLocal)  /* b = operator: pops a value, Let local slot a = slot a op the value */       \
    X(LocalInt)     /* b = operator: pushes local slot a op the Integer c (as int16_t) */          \
    X(LocalLocal)   /* b = operator: pushes local slot a op local slot c */                        \
    X(LocalIntCall) /* a LocalInt whose next instruction, a CallGlobal, follows without a          \
        dispatch */                                                                                \
    /* A comparison of local slot a with the Integer c (or local slot c) that decides a jump: */   \
    /* b = the comparison | kBranchIfTrue; the Extra word holds the target. */                     \
    X(BranchLocalInt)                                                                              \
    X(BranchLocalLocal)                                                                            \
    X(CheckObject) /* the top value must be an object or Nothing (for Set) */                      \
    X(New)         /* a = binding naming a class */                                                \
    /* ---- control ---- */                                                                        \
    X(Jump)          /* to a */                                                                    \
    X(JumpIfFalse)   /* pop a condition; jump to a when it is False (or Null) */                   \
    X(JumpIfTrue)    /* pop a condition; jump to a when it is True */                              \
    X(Return)        /* leave the procedure */                                                     \
    X(OnError)       /* b: 1 for Resume Next, 0 for GoTo 0 */                                      \
    X(MarkWriteBack) /* start collecting array elements passed ByRef; the call with                \
        kCallWriteBack stores what the callee left in them back into the arrays */                 \
    /* ---- loops: b = location kind of the control variable, a = its index, c = first of */       \
    /* its hidden slots; the Extra word holds the jump target and a Dyn location's fallback */     \
    X(ForInit)     /* pops from, to, step: sets the variable, jumps past the loop if done */       \
    X(ForNext)     /* steps the variable and jumps back to the body unless done */                 \
    X(ForEachInit) /* pops the group: first element into the variable, or jumps past the loop */   \
    X(ForEachNext) /* next element into the variable and back to the body, if any is left */       \
    X(Extra)       /* operands of the instruction before it; never executed */                     \
    /* ---- arrays: b = location kind, a = index, Extra (a Dyn location's fallback) ---- */        \
    X(DimArray)   /* c dimensions' upper bounds on the stack: a fresh array in the variable */     \
    X(ReDim)      /* c = dimensions | kReDimPreserve */                                            \
    X(Erase)      /* empties the elements of a fixed array, frees a dynamic one */                 \
    X(Append)     /* c = pieces: pops them, variable = variable & pieces..., a string extended in  \
            place */                                                                               \
    X(AppendHold) /* pushes the variable's value for AppendHeld, its text shared instead of        \
        copied */                                                                                  \
    X(AppendHeld) /* as Append, onto the value AppendHold pushed below the pieces (which may       \
        have changed the variable): in place when the variable still holds that text */            \
    X(JumpUnlessVariable) /* a = binding of a name no declaration bound: unless it holds a         \
        variable now (or an implicit one is made for it), jump to the Extra word's a */

enum class VbsOp : uint8_t {
#define VBS_OP_ENUM(name) name,
    VBS_OP_LIST(VBS_OP_ENUM)
#undef VBS_OP_ENUM
};

// Where a variable named by a loop or array instruction lives.
enum class VbsLocation : uint8_t { Local, Global, Field, Dyn };

constexpr uint8_t kStoreSet = 1;            // Set: an object reference is stored
constexpr uint8_t kStoreRaw = 2;            // the value is stored as it is (hidden slots)
constexpr uint8_t kCallWantResult = 1;      // the caller uses the value
constexpr uint8_t kCallWriteBack = 2;       // arguments passed array elements ByRef
constexpr uint16_t kReDimPreserve = 0x8000; // keep the elements that stay in range
constexpr uint8_t kBranchIfTrue = 0x80;     // a Branch jumps when the comparison is True
// A store whose next instruction is a Return goes on to it without a dispatch of its own.
constexpr uint8_t kThenReturn = 1;

struct VbsInstr {
    VbsOp op;   // what to do
    uint8_t b;  // small operand
    uint16_t c; // medium operand
    int32_t a;  // main operand
};
static_assert(sizeof(VbsInstr) == 8);

// Where execution goes on after an error under On Error Resume Next: a statement, or the
// header of a compound statement, covers [start, end) and is followed by `next`.
struct VbsResumeRange {
    uint32_t start; // first instruction of the statement
    uint32_t end;   // one past its last instruction
    uint32_t next;  // the instruction the next statement starts with
};

// The text one parse call gave, shared by all code compiled from it (for error positions).
struct VbsSource {
    Text text;              // the script text as given
    uintptr_t context = 0;  // the host's cookie for this text
    uint32_t startLine = 0; // line number the host gave to the text's first line
};

struct VbsClassInfo;

// What a call site found last: the member (or -1) of the class with that serial number.
struct VbsMemberHint {
    uint64_t classSerial = 0; // none: serial numbers start at 1
    int32_t member = -1;
};

enum class VbsCodeKind : uint8_t { Script, Sub, Function, PropertyGet, PropertyLet, PropertySet };

struct VbsCode {
    VbsCodeKind kind = VbsCodeKind::Script; // what was compiled
    Text name;                              // the procedure's name as written
    std::vector<VbsInstr> code;             // the instructions
    std::vector<VbsPos> positions;          // per instruction: what an error points at
    std::vector<VbsResumeRange> resume;     // sorted by start
    std::vector<CVariant> constants;        // literals too big for PushInt, names
    // Per constant: for a member name, the class that calls of it on a script object met last
    // and the member they found there.
    mutable std::vector<VbsMemberHint> memberHints;
    std::vector<bool> byVal;                 // per parameter: passed by value
    std::vector<Text> localNames;            // per slot: folded name, empty if hidden
    uint32_t params = 0;                     // parameters (slots 0 .. params-1)
    uint32_t locals = 0;                     // slots of the frame before its stack
    uint32_t maxStack = 0;                   // deepest evaluation stack
    bool hasResult = false;                  // slot `params` holds the result
    bool hasByVal = false;                   // some parameter is ByVal
    bool optionExplicit = false;             // its text said Option Explicit
    const VbsClassInfo* owner = nullptr;     // the class of a method
    std::shared_ptr<const VbsSource> source; // the text it came from

    uint32_t FrameSize() const { return locals + maxStack; }
    // The result slot of a Function or Property Get.
    uint32_t ResultSlot() const { return params; }
};

// ---- classes ----

enum class VbsMemberKind : uint8_t { Field, Method, Property };

struct VbsClassMember {
    Text name;                                 // as written
    VbsMemberKind kind = VbsMemberKind::Field; // what it is
    bool isPublic = true;                      // reachable from outside the class
    uint32_t field = 0;                        // a Field's index
    const VbsCode* method = nullptr;           // a Sub or Function
    const VbsCode* get = nullptr;              // a Property's Get, Let and Set; null when absent
    const VbsCode* let = nullptr;
    const VbsCode* set = nullptr;
};

struct VbsArrayField {
    uint32_t field;              // which field
    std::vector<int32_t> bounds; // upper bounds of its dimensions
};

struct VbsClassInfo {
    VbsClassInfo() = default;
    VbsClassInfo(const VbsClassInfo&) = delete;
    VbsClassInfo& operator=(const VbsClassInfo&) = delete;

    // Unique to this class among all made in the process, so a call site can recognise it
    // even where another class later takes the place in memory of one freed.
    const uint64_t serial = NextSerial();
    Text name;                                  // as written
    std::vector<VbsClassMember> members;        // dispatch id = index + 1
    std::vector<Text> folded;                   // per member: its folded name
    int defaultMember = -1;                     // index of the Default member, if any
    uint32_t fieldCount = 0;                    // fields every object has
    std::vector<VbsArrayField> arrayFields;     // fields that start as fixed arrays
    const VbsCode* initialize = nullptr;        // Class_Initialize
    const VbsCode* terminate = nullptr;         // Class_Terminate
    std::vector<std::unique_ptr<VbsCode>> code; // the methods' code

    // The member of that folded name, or -1.
    int Find(TextView foldedName) const;

private:
    static uint64_t NextSerial();
};
