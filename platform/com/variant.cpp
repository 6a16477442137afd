#include "platform/com/variant.h"

#include "platform/com/bstr.h"
#include "platform/com/dispatch.h"
#include "platform/com/safearray.h"

#include <array>
#include <cstring>

namespace {

struct BaseType {
    VARTYPE vt;
    uint8_t size;    // bytes of the value a by-reference variant points at
    bool standalone; // may appear without VT_ARRAY or VT_BYREF
    bool modifiable; // may carry VT_ARRAY or VT_BYREF
};

constexpr BaseType kBaseTypes[] = {
    {VT_EMPTY, 0, true, false},
    {VT_NULL, 0, true, false},
    {VT_I2, sizeof(int16_t), true, true},
    {VT_I4, sizeof(int32_t), true, true},
    {VT_R4, sizeof(float), true, true},
    {VT_R8, sizeof(double), true, true},
    {VT_CY, sizeof(CY), true, true},
    {VT_DATE, sizeof(DATE), true, true},
    {VT_BSTR, sizeof(BSTR), true, true},
    {VT_DISPATCH, sizeof(IDispatch*), true, true},
    {VT_ERROR, sizeof(SCODE), true, true},
    {VT_BOOL, sizeof(VARIANT_BOOL), true, true},
    {VT_VARIANT, sizeof(VARIANT), false, true},
    {VT_UNKNOWN, sizeof(IUnknown*), true, true},
    {VT_UI1, sizeof(uint8_t), true, true},
    {VT_INT, sizeof(int32_t), true, true},
};

// kBaseTypes by type tag, so that clearing and copying find a type without a search.
constexpr VARTYPE kLastBaseType = VT_INT;
constexpr auto kBaseIndex = [] {
    std::array<int8_t, kLastBaseType + 1> index{};
    index.fill(-1);
    for (size_t i = 0; i < std::size(kBaseTypes); ++i) {
        index[kBaseTypes[i].vt] = static_cast<int8_t>(i);
    }
    return index;
}();

// The header's set of stand-alone types is the table's.
static_assert([] {
    uint32_t standalone = 0;
    for (const BaseType& base : kBaseTypes) {
        standalone |= base.standalone ? 1u << base.vt : 0u;
    }
    return standalone == kStandaloneVarTypes;
}());

const BaseType* FindBase(VARTYPE vt) {
    const VARTYPE base = vt & VT_TYPEMASK;
    return base <= kLastBaseType && kBaseIndex[base] >= 0 ? &kBaseTypes[kBaseIndex[base]] : nullptr;
}

// After a bitwise copy, gives `v` its own copy of what it refers to.
HRESULT TakeOwnCopy(VARIANT& v) {
    if ((v.vt & VT_BYREF) != 0) {
        return S_OK;
    }
    if ((v.vt & VT_ARRAY) != 0) {
        SAFEARRAY* source = v.parray;
        v.parray = nullptr;
        return source != nullptr ? SafeArrayCopy(source, &v.parray) : S_OK;
    }
    switch (v.vt) {
    case VT_BSTR:
        if (v.bstrVal != nullptr) {
            v.bstrVal = SysAllocStringByteLen(reinterpret_cast<const char*>(v.bstrVal),
                                              SysStringByteLen(v.bstrVal));
            return v.bstrVal != nullptr ? S_OK : E_OUTOFMEMORY;
        }
        return S_OK;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        if (v.punkVal != nullptr) {
            v.punkVal->AddRef();
        }
        return S_OK;
    default:
        return S_OK;
    }
}

} // namespace

bool IsValidVarType(VARTYPE vt) {
    if (IsStandaloneVarType(vt)) {
        return true;
    }
    const BaseType* base = FindBase(vt);
    if (base == nullptr || (vt & ~(VT_TYPEMASK | VT_ARRAY | VT_BYREF)) != 0) {
        return false;
    }
    const bool modified = (vt & (VT_ARRAY | VT_BYREF)) != 0;
    return modified ? base->modifiable : base->standalone;
}

void VariantInit(VARIANT* v) {
    *v = VARIANT{};
}

HRESULT VariantClear(VARIANT* v) {
    if (v == nullptr) {
        return E_INVALIDARG;
    }
    if (v->vt == VT_EMPTY) {
        return S_OK; // the common case of a variant never filled
    }
    if (!IsStandaloneVarType(v->vt) && !IsValidVarType(v->vt)) {
        return DISP_E_BADVARTYPE;
    }
    if ((v->vt & VT_BYREF) == 0) {
        if ((v->vt & VT_ARRAY) != 0) {
            if (const HRESULT hr = SafeArrayDestroy(v->parray); FAILED(hr)) {
                return hr;
            }
        } else if (v->vt == VT_BSTR) {
            SysFreeString(v->bstrVal);
        } else if ((v->vt == VT_DISPATCH || v->vt == VT_UNKNOWN) && v->punkVal != nullptr) {
            v->punkVal->Release();
        }
    }
    VariantInit(v);
    return S_OK;
}

HRESULT VariantCopy(VARIANT* target, const VARIANT* source) {
    if (target == nullptr || source == nullptr) {
        return E_INVALIDARG;
    }
    if (target == source) {
        return S_OK;
    }
    if (!IsStandaloneVarType(source->vt) && !IsValidVarType(source->vt)) {
        return DISP_E_BADVARTYPE;
    }
    if (const HRESULT hr = VariantClear(target); FAILED(hr)) {
        return hr;
    }
    VARIANT copy = *source;
    if (const HRESULT hr = TakeOwnCopy(copy); FAILED(hr)) {
        return hr;
    }
    *target = copy;
    return S_OK;
}

HRESULT VariantDereference(const VARIANT& v, VARIANT& view) {
    if ((v.vt & VT_BYREF) == 0) {
        view = v;
        return S_OK;
    }
    const BaseType* base = FindBase(v.vt);
    if (!IsValidVarType(v.vt)) {
        return DISP_E_BADVARTYPE;
    }
    if (v.byref == nullptr) {
        return E_INVALIDARG;
    }
    if (v.vt == (VT_VARIANT | VT_BYREF)) {
        // A reference to a variant that is itself a reference is not a value.
        if ((v.pvarVal->vt & VT_BYREF) != 0) {
            return E_INVALIDARG;
        }
        view = *v.pvarVal;
        return S_OK;
    }
    VARIANT result{};
    result.vt = static_cast<VARTYPE>(v.vt & ~VT_BYREF);
    const size_t size = (v.vt & VT_ARRAY) != 0 ? sizeof(SAFEARRAY*) : base->size;
    std::memcpy(&result.bVal, v.byref, size);
    view = result;
    return S_OK;
}

HRESULT VariantCopyInd(VARIANT* target, const VARIANT* source) {
    if (target == nullptr || source == nullptr) {
        return E_INVALIDARG;
    }
    VARIANT view;
    if (const HRESULT hr = VariantDereference(*source, view); FAILED(hr)) {
        return hr;
    }
    VARIANT copy{};
    if (const HRESULT hr = VariantCopy(&copy, &view); FAILED(hr)) {
        return hr;
    }
    // `target` may be `source`: clear it only once the copy exists.
    if (const HRESULT hr = VariantClear(target); FAILED(hr)) {
        VariantClear(&copy);
        return hr;
    }
    *target = copy;
    return S_OK;
}
