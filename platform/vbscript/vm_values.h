#pragma once
// Small value helpers of the machine, inline because the loop uses them on every step.

#include "platform/com/bstr.h"
#include "platform/com/unknown.h"
#include "platform/com/variant.h"
#include "platform/vbscript/bytecode.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstdint>
#include <cstring>

// fFeatures bit of an array made by Dim with bounds: ReDim refuses it, Erase only empties it.
constexpr uint16_t kVbsFixedArray = 0x0010;

// Stores a whole variant in one 16-byte write: the machine copies variants whole, and a copy
// that reads a variant just written field by field stalls, the processor being unable to
// forward the small stores to the wide load. `bits` are the value's (zero-extended).
[[gnu::always_inline]] inline void VbsPut(VARIANT& out, VARTYPE vt, uint64_t bits) {
#if defined(__SSE2__)
    static_assert(sizeof(__m128i) == sizeof(VARIANT));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&out),
                     _mm_set_epi64x(static_cast<long long>(bits), static_cast<long long>(vt)));
#else
    const uint64_t words[2] = {vt, bits};
    std::memcpy(&out, words, sizeof out);
#endif
}

// A reference to a variable, as the stack holds ByRef arguments.
inline void VbsPutReference(VARIANT& out, VARIANT* variable) {
    VbsPut(out, VT_BYREF | VT_VARIANT, reinterpret_cast<uintptr_t>(variable));
}

// The variable a slot stands for: a ByRef parameter's target, else the slot itself.
inline VARIANT* VbsTarget(VARIANT* slot) {
    return slot->vt == (VT_BYREF | VT_VARIANT) ? slot->pvarVal : slot;
}

inline const VARIANT& VbsValueOf(const VARIANT& value) {
    return value.vt == (VT_BYREF | VT_VARIANT) ? *value.pvarVal : value;
}

// The Integer an instruction carries as its operand.
inline VARIANT VbsInteger(int32_t operand) {
    VARIANT value;
    VbsPut(value, VT_I2, static_cast<uint16_t>(operand));
    return value;
}

// The plain types whose value is the variant itself, as a set of (1 << vt).
constexpr uint32_t kVbsScalarTypes = (1u << VT_EMPTY) | (1u << VT_NULL) | (1u << VT_I2) |
                                     (1u << VT_I4) | (1u << VT_R4) | (1u << VT_R8) | (1u << VT_CY) |
                                     (1u << VT_DATE) | (1u << VT_ERROR) | (1u << VT_BOOL) |
                                     (1u << VT_UI1);
// The plain types that own what they point at.
constexpr uint32_t kVbsOwningTypes = (1u << VT_BSTR) | (1u << VT_DISPATCH) | (1u << VT_UNKNOWN);

// Types a bitwise copy duplicates completely.
inline bool VbsIsScalar(VARTYPE vt) {
    return vt < 32 && ((kVbsScalarTypes >> vt) & 1) != 0;
}

inline bool VbsIsObject(VARTYPE vt) {
    return vt == VT_DISPATCH || vt == VT_UNKNOWN;
}

// Whether clearing the value frees something.
inline bool VbsOwnsSomething(VARTYPE vt) {
    return vt < 32 ? ((kVbsOwningTypes >> vt) & 1) != 0 : (vt & (VT_ARRAY | VT_BYREF)) == VT_ARRAY;
}

// Empties a variable, freeing what it owns. The variable is emptied before anything is
// released, so a Class_Terminate run by the release finds it empty.
inline void VbsRelease(VARIANT& value) {
    if (!VbsOwnsSomething(value.vt)) {
        value.vt = VT_EMPTY;
        return;
    }
    if (value.vt == VT_BSTR) {
        value.vt = VT_EMPTY;
        SysFreeString(value.bstrVal);
        return;
    }
    if (VbsIsObject(value.vt)) {
        IUnknown* object = value.punkVal;
        value.vt = VT_EMPTY;
        if (object != nullptr) {
            object->Release();
        }
        return;
    }
    VARIANT old = value;
    value = VARIANT{};
    VariantClear(&old);
}

// Moves `value` into `variable` unless Let has to ask an object for its default value first
// (false then, and nothing changes). The old value is released after the move.
inline bool VbsStoreValue(VARIANT& variable, VARIANT& value, uint8_t flags) {
    if ((flags & (kStoreSet | kStoreRaw)) == 0 && VbsIsObject(value.vt)) {
        return false;
    }
    VARIANT old = variable;
    variable = value;
    value.vt = VT_EMPTY;
    VbsRelease(old);
    return true;
}

// One step of a For loop whose counter, limit and step are Doubles or whole numbers, one of
// them a Double: the counter becomes the Double sum. False when the general rules are needed
// (other types, an overflow). Out of line: the whole-number step below stays small.
bool VbsCountStepReal(VARIANT& counter, const VARIANT& limit, const VARIANT& step, bool& again);

// One step of a For loop whose counter, limit and step are whole numbers (the counter keeps
// its subtype while the sum fits) or Doubles (VbsCountStepReal). False when the general rules
// are needed.
[[gnu::always_inline]] inline bool VbsCountStep(VARIANT& counter, const VARIANT& limit,
                                                const VARIANT& step, bool& again) {
    const auto whole = [](const VARIANT& v, int64_t& out) {
        if (v.vt == VT_I2) {
            out = v.iVal;
        } else if (v.vt == VT_I4) {
            out = v.lVal;
        } else {
            return false;
        }
        return true;
    };
    int64_t value = 0;
    int64_t last = 0;
    int64_t by = 0;
    if (!whole(counter, value) || !whole(limit, last) || !whole(step, by)) {
        return VbsCountStepReal(counter, limit, step, again);
    }
    value += by;
    if (counter.vt == VT_I2 && step.vt == VT_I2 && value >= INT16_MIN && value <= INT16_MAX) {
        VbsPut(counter, VT_I2, static_cast<uint16_t>(value));
    } else if (value >= INT32_MIN && value <= INT32_MAX) {
        VbsPut(counter, VT_I4, static_cast<uint32_t>(value));
    } else {
        return false;
    }
    again = by >= 0 ? value <= last : value >= last;
    return true;
}

// Copies a value into an empty slot, following a reference.
inline HRESULT VbsCopyValue(VARIANT& target, const VARIANT& source) {
    if (VbsIsScalar(source.vt)) {
        target = source;
        return S_OK;
    }
    if (source.vt == VT_BSTR) {
        // By bytes: a byte string (ChrB) keeps its odd byte.
        const BSTR copy = source.bstrVal != nullptr
                              ? SysAllocStringByteLen(reinterpret_cast<const char*>(source.bstrVal),
                                                      SysStringByteLen(source.bstrVal))
                              : nullptr;
        if (copy == nullptr && source.bstrVal != nullptr) {
            return E_OUTOFMEMORY;
        }
        target.vt = VT_BSTR;
        target.bstrVal = copy;
        return S_OK;
    }
    if (VbsIsObject(source.vt)) {
        target = source;
        if (source.punkVal != nullptr) {
            source.punkVal->AddRef();
        }
        return S_OK;
    }
    return VariantCopyInd(&target, &source);
}
