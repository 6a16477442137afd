#pragma once
// Declarations of the built-in functions, VbsFn<Name>, one per entry of the list. Their
// definitions live by family in the builtins_*.cpp files.

#include "platform/vbscript/runtime/builtin_list.h"
#include "platform/vbscript/runtime/builtins.h"

#define VBS_BUILTIN_DECLARATION(name, fewest, most, use)                                           \
    VbsRtError VbsFn##name(VbsRuntimeContext& context, VbsArgs args, VARIANT& result);
VBS_BUILTIN_LIST(VBS_BUILTIN_DECLARATION)
#undef VBS_BUILTIN_DECLARATION

// The rules of the built-ins that are Double functions of one Double.
extern const VbsRealFunction kVbsRealAtn;
extern const VbsRealFunction kVbsRealCos;
extern const VbsRealFunction kVbsRealExp;
extern const VbsRealFunction kVbsRealLog;
extern const VbsRealFunction kVbsRealSin;
extern const VbsRealFunction kVbsRealSqr;
extern const VbsRealFunction kVbsRealTan;
