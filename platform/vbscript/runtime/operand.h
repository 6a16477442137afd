#pragma once
// The value an operator or function works on: a by-reference variant is read through, and an
// object stands for its default value (the DISPID_VALUE property), which VBScript fetches
// wherever an object meets an operator that wants a plain value.

#include "platform/com/cvariant.h"
#include "platform/com/types.h"
#include "platform/vbscript/runtime/runtime_errors.h"

class VbsOperand {
public:
    VbsOperand() = default;
    VbsOperand(const VbsOperand&) = delete;
    VbsOperand& operator=(const VbsOperand&) = delete;

    // Reads `source` through its reference and, for an object, fetches the default value:
    // Object variable not set for Nothing, Object doesn't support this property or method when
    // the object has none. The value stays valid while this and `source` live.
    VbsRtError Resolve(const VARIANT& source);

    const VARIANT& Get() const { return view_; }
    VARTYPE Type() const { return view_.vt; }

private:
    VARIANT view_{};   // what the operation reads; borrowed from the source or from fetched_
    CVariant fetched_; // an object's default value, owned here
};

// `source` read through its reference, borrowing what it points at; objects stay objects.
// A reference that leads nowhere reads as a Type mismatch value (VT_ERROR).
VARIANT VbsFollowReference(const VARIANT& source);
// The same for any variant: one that is no reference, or refers to a variable holding no
// reference (as the machine passes arguments), is read without a call.
inline VARIANT VbsDereference(const VARIANT& source) {
    if ((source.vt & VT_BYREF) == 0) {
        return source;
    }
    if (source.vt == (VT_BYREF | VT_VARIANT) && source.pvarVal != nullptr &&
        (source.pvarVal->vt & VT_BYREF) == 0) {
        return *source.pvarVal;
    }
    return VbsFollowReference(source);
}
