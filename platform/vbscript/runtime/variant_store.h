#pragma once
// Building result variants and handing them to the caller's result slot. Every operation
// computes its value into a fresh variant and stores it last, so the slot may be one of the
// operands and is untouched when the operation fails.

#include "platform/com/types.h"
#include "platform/com/variant.h"
#include "platform/text/text.h"
#include "platform/vbscript/runtime/runtime_errors.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Inline, so that a value is built where it is stored: a variant written field by field and
// then read whole stalls the processor.
inline VARIANT VbsTaggedValue(VARTYPE vt) {
    VARIANT v{};
    v.vt = vt;
    return v;
}
inline VARIANT VbsByteValue(uint8_t value) {
    VARIANT v = VbsTaggedValue(VT_UI1);
    v.bVal = value;
    return v;
}
inline VARIANT VbsIntegerValue(int16_t value) {
    VARIANT v = VbsTaggedValue(VT_I2);
    v.iVal = value;
    return v;
}
inline VARIANT VbsLongValue(int32_t value) {
    VARIANT v = VbsTaggedValue(VT_I4);
    v.lVal = value;
    return v;
}
inline VARIANT VbsSingleValue(float value) {
    VARIANT v = VbsTaggedValue(VT_R4);
    v.fltVal = value;
    return v;
}
inline VARIANT VbsDoubleValue(double value) {
    VARIANT v = VbsTaggedValue(VT_R8);
    v.dblVal = value;
    return v;
}
inline VARIANT VbsCurrencyValue(int64_t scaled) { // scaled by 10000
    VARIANT v = VbsTaggedValue(VT_CY);
    v.cyVal.int64 = scaled;
    return v;
}
inline VARIANT VbsDateValue(double date) {
    VARIANT v = VbsTaggedValue(VT_DATE);
    v.date = date;
    return v;
}
inline VARIANT VbsBoolValue(bool value) { // VT_BOOL -1 or 0
    VARIANT v = VbsTaggedValue(VT_BOOL);
    v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return v;
}
inline VARIANT VbsNullValue() {
    return VbsTaggedValue(VT_NULL);
}

// Whether clearing a variant of this type frees something (a string, an object, an array).
constexpr bool VbsOwnsStorage(VARTYPE vt) {
    return (vt & VT_BYREF) == 0 &&
           ((vt & VT_ARRAY) != 0 || vt == VT_BSTR || vt == VT_DISPATCH || vt == VT_UNKNOWN);
}

// Clears `result` and moves `value` into it; `value` must be owned by nobody else.
inline void VbsStore(VARIANT& result, const VARIANT& value) {
    if (VbsOwnsStorage(result.vt)) {
        VariantClear(&result);
    }
    result = value;
}

// The longest string the functions build, in characters: a longer one is Out of memory
// without an attempt, as the original's strings count their bytes in a signed 32-bit number.
constexpr size_t kVbsMaxTextLength = 0x7FFFFFFF / sizeof(char16_t);

// Stores a new string; OutOfMemory when it cannot be allocated (`result` is then untouched).
VbsRtError VbsStoreText(VARIANT& result, TextView text);

// Stores a new string of exactly these bytes, an odd count too (the byte functions' strings).
VbsRtError VbsStoreBytes(VARIANT& result, std::string_view bytes);

// Stores a copy of `value` (read through a reference); `value` may be `result` itself.
VbsRtError VbsStoreCopy(VARIANT& result, const VARIANT& value);
