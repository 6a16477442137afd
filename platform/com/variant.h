#pragma once
// Variant lifetime: what a variant owns (a BSTR, an interface reference, an array) is freed by
// VariantClear and duplicated by VariantCopy. By-reference variants own nothing.

#include "platform/com/types.h"

// Sets VT_EMPTY.
void VariantInit(VARIANT* v);
// Frees what `v` owns and leaves it empty; DISP_E_BADVARTYPE for a type tag it does not know.
HRESULT VariantClear(VARIANT* v);
// Clears `target`, then makes it a deep copy of `source`; by-reference variants copy the
// reference.
HRESULT VariantCopy(VARIANT* target, const VARIANT* source);
// As VariantCopy, but a by-reference source is replaced by a copy of the value it points at.
// `target` may be `source`.
HRESULT VariantCopyInd(VARIANT* target, const VARIANT* source);

// The value a by-reference variant points at, as a variant that borrows it: nothing is copied
// and `view` must not be cleared. Other variants are returned as they are.
HRESULT VariantDereference(const VARIANT& v, VARIANT& view);

// Whether `vt` names a type this layer handles (base type with VT_ARRAY and/or VT_BYREF).
bool IsValidVarType(VARTYPE vt);

// The base types that may stand alone, as a set of (1 << vt): the plain values every variant
// operation meets first, checked without a call.
inline constexpr uint32_t kStandaloneVarTypes =
    (1u << VT_EMPTY) | (1u << VT_NULL) | (1u << VT_I2) | (1u << VT_I4) | (1u << VT_R4) |
    (1u << VT_R8) | (1u << VT_CY) | (1u << VT_DATE) | (1u << VT_BSTR) | (1u << VT_DISPATCH) |
    (1u << VT_ERROR) | (1u << VT_BOOL) | (1u << VT_UNKNOWN) | (1u << VT_UI1) | (1u << VT_INT);

inline bool IsStandaloneVarType(VARTYPE vt) {
    return vt < 32 && ((kStandaloneVarTypes >> vt) & 1) != 0;
}
