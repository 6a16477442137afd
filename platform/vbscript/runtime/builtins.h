#pragma once
// VBScript's built-in functions, one table of (name, argument counts, function).
//
// Calling contract:
// - `args` are the arguments in source order, the first argument first. They may be
//   by-reference variants (VT_BYREF | VT_VARIANT pointing at a variable); the functions read
//   through them and never write to them. An argument left out in the middle of a list is
//   passed as VT_ERROR with scode DISP_E_PARAMNOTFOUND and counts as omitted.
// - `result` must hold a valid variant; on success it is cleared and receives the value (the
//   caller owns it), on failure it is left as it was. It may be one of the arguments' variables.
// - The return value is the VBScript run-time error number, VbsRtError::None on success.
// - VbsCallBuiltin checks the argument count (Wrong number of arguments otherwise); calling
//   `call` directly skips that check, which the functions then rely on.
// - Sub-like entries (Randomize) leave Empty in `result`.
// - How the call's value is used matters to some: a Statement built-in's value used in an
//   expression is Type mismatch; a Conversion called as a statement, its value dropped, is
//   "Variable uses an Automation type not supported" once the conversion itself has succeeded.

#include "platform/com/types.h"
#include "platform/text/text.h"
#include "platform/vbscript/runtime/context.h"
#include "platform/vbscript/runtime/runtime_errors.h"

#include <cmath>
#include <cstdint>
#include <span>

using VbsArgs = std::span<VARIANT>;
using VbsBuiltinFn = VbsRtError (*)(VbsRuntimeContext& context, VbsArgs args, VARIANT& result);

constexpr uint16_t kVbsAnyArgCount = 0xFFFF;

// What a built-in gives its caller: a value (Function, Conversion) or nothing (Statement).
enum class VbsBuiltinUse : uint8_t { Function, Conversion, Statement };

// Whether the caller uses the call's value or drops it.
enum class VbsCallValue : uint8_t { Used, Dropped };

// A built-in that is a Double function of one Double (Atn Cos Exp Log Sin Sqr Tan), which the
// machine applies to a number argument itself, without the variant path.
struct VbsRealFunction {
    double (*function)(double);
    bool (*valid)(double); // the arguments it accepts
};

// function(x), or the error the built-in gives for x: Invalid procedure call outside its
// domain, Overflow for a result beyond the Double range.
inline VbsRtError VbsApplyReal(const VbsRealFunction& real, double x, double& y) {
    if (!real.valid(x)) {
        return VbsRtError::InvalidProcedureCall;
    }
    y = real.function(x);
    if (std::isinf(y) && std::isfinite(x)) {
        return VbsRtError::Overflow;
    }
    return VbsRtError::None;
}

struct VbsBuiltin {
    TextView name;                         // spelled as the language documents it
    uint16_t minArgs;                      // fewest arguments
    uint16_t maxArgs;                      // most arguments, or kVbsAnyArgCount
    VbsBuiltinUse use;                     // what it gives
    VbsBuiltinFn call;                     // the function itself
    const VbsRealFunction* real = nullptr; // a Double function of one Double
};

// Every built-in function, in alphabetical order.
std::span<const VbsBuiltin> VbsBuiltins();

// The function of that name, in any case; null when there is none.
const VbsBuiltin* VbsFindBuiltin(TextView name);

VbsRtError VbsCallBuiltin(const VbsBuiltin& builtin, VbsRuntimeContext& context, VbsArgs args,
                          VARIANT& result, VbsCallValue value = VbsCallValue::Used);
