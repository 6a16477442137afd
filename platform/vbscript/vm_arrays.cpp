// Arrays: elements read and written, Dim, ReDim [Preserve], Erase, and array elements passed
// ByRef (a copy the call writes back).

#include "platform/vbscript/vm_arrays.h"

#include "platform/com/convert.h"
#include "platform/com/safearray.h"
#include "platform/vbscript/context.h"
#include "platform/vbscript/status.h"
#include "platform/vbscript/vm.h"
#include "platform/vbscript/vm_values.h"

#include <cstdint>
#include <cstring>

size_t VbsElementCount(const SAFEARRAY* array) {
    if (array == nullptr) {
        return 0;
    }
    size_t count = 1;
    for (unsigned i = 0; i < array->cDims; ++i) {
        count *= array->rgsabound[i].cElements;
    }
    return count;
}

HRESULT VbsElementValue(const SAFEARRAY& array, const void* element, VARIANT& out) {
    if (array.vt == VT_VARIANT) {
        return VbsCopyValue(out, *static_cast<const VARIANT*>(element));
    }
    VARIANT view{};
    view.vt = array.vt == VT_INT ? static_cast<VARTYPE>(VT_I4) : array.vt;
    std::memcpy(&view.bVal, element, std::min<size_t>(array.cbElements, 8));
    return VariantCopy(&out, &view);
}

HRESULT VbsElementAt(const SAFEARRAY& array, size_t linear, VARIANT& out) {
    const auto* data = static_cast<const std::byte*>(array.pvData);
    return VbsElementValue(array, data + linear * array.cbElements, out);
}

HRESULT VbsVm::Indices(const VARIANT* args, uint32_t argc, VbsIndexList& out) {
    if (argc > kVbsMaxDimensions) {
        return VbsHresult(VbsError::SubscriptOutOfRange);
    }
    out.count = argc;
    for (uint32_t i = 0; i < argc; ++i) {
        const VARIANT& index = VbsValueOf(args[i]);
        if (index.vt == VT_I2) {
            out.values[i] = index.iVal;
        } else if (index.vt == VT_I4) {
            out.values[i] = index.lVal;
        } else {
            VARIANT number{};
            const HRESULT hr = VariantChangeType(&number, &index, 0, VT_I4);
            if (FAILED(hr)) {
                return hr == DISP_E_OVERFLOW ? VbsHresult(VbsError::SubscriptOutOfRange)
                                             : VbsHresult(VbsError::TypeMismatch);
            }
            out.values[i] = number.lVal;
        }
    }
    return S_OK;
}

namespace {

// The element the indices name; fails with "Subscript out of range".
HRESULT ElementPointer(SAFEARRAY* array, const VbsIndexList& indices, void*& element) {
    if (array == nullptr || indices.count != array->cDims) {
        return VbsHresult(VbsError::SubscriptOutOfRange);
    }
    if (FAILED(SafeArrayPtrOfIndex(array, indices.values.data(), &element))) {
        return VbsHresult(VbsError::SubscriptOutOfRange);
    }
    return S_OK;
}

// Elements of an array with these upper bounds, or 0 for bounds no array can have.
size_t CountFor(const VbsIndexList& upper) {
    size_t count = 1;
    for (uint32_t d = 0; d < upper.count; ++d) {
        if (upper.values[d] < -1) {
            return 0;
        }
        const auto size = static_cast<size_t>(int64_t{upper.values[d]} + 1);
        if (size != 0 && count > SIZE_MAX / size) {
            return SIZE_MAX; // no such array can be made: the budget refuses it first
        }
        count *= size;
    }
    return count;
}

// A new array of Variants with these upper bounds (from 0).
HRESULT MakeArray(const VbsIndexList& upper, SAFEARRAY*& array) {
    std::vector<SAFEARRAYBOUND> bounds;
    for (uint32_t d = 0; d < upper.count; ++d) {
        const int32_t bound = upper.values[d];
        if (bound < -1) {
            return VbsHresult(VbsError::SubscriptOutOfRange);
        }
        bounds.push_back(SAFEARRAYBOUND{static_cast<uint32_t>(int64_t{bound} + 1), 0});
    }
    array = SafeArrayCreate(VT_VARIANT, static_cast<unsigned>(bounds.size()), bounds.data());
    return array != nullptr ? S_OK : VbsHresult(VbsError::OutOfMemory);
}

void PutArray(VARIANT& variable, SAFEARRAY* array) {
    VARIANT old = variable;
    variable = VARIANT{};
    variable.vt = VT_ARRAY | VT_VARIANT;
    variable.parray = array;
    VariantClear(&old);
}

} // namespace

HRESULT VbsVm::ReadElement(SAFEARRAY* array, const VARIANT* args, uint32_t argc, VARIANT& out) {
    if (const VARIANT* element = VbsPlainElement(array, args, argc)) {
        return VbsCopyValue(out, *element);
    }
    VbsIndexList indices;
    if (const HRESULT hr = Indices(args, argc, indices); FAILED(hr)) {
        return hr;
    }
    void* element = nullptr;
    if (const HRESULT hr = ElementPointer(array, indices, element); FAILED(hr)) {
        return hr;
    }
    return VbsElementValue(*array, element, out);
}

HRESULT VbsVm::WriteElement(SAFEARRAY* array, const VARIANT* args, uint32_t argc, VARIANT& value) {
    VbsIndexList indices;
    if (const HRESULT hr = Indices(args, argc, indices); FAILED(hr)) {
        return hr;
    }
    void* element = nullptr;
    if (const HRESULT hr = ElementPointer(array, indices, element); FAILED(hr)) {
        return hr;
    }
    if (array->vt == VT_VARIANT) {
        auto& slot = *static_cast<VARIANT*>(element);
        VARIANT old = slot;
        slot = std::exchange(value, VARIANT{});
        VariantClear(&old);
        return S_OK;
    }
    VARIANT converted{};
    if (FAILED(VariantChangeType(&converted, &value, 0,
                                 array->vt == VT_INT ? static_cast<VARTYPE>(VT_I4) : array->vt))) {
        return VbsHresult(VbsError::TypeMismatch);
    }
    const bool byPointer =
        array->vt == VT_BSTR || array->vt == VT_DISPATCH || array->vt == VT_UNKNOWN;
    const HRESULT hr = SafeArrayPutElement(array, indices.values.data(),
                                           byPointer ? static_cast<const void*>(converted.byref)
                                                     : static_cast<const void*>(&converted.bVal));
    VariantClear(&converted);
    VariantClear(&value);
    return FAILED(hr) ? VbsHresult(VbsError::TypeMismatch) : S_OK;
}

HRESULT VbsVm::StoreIndex(VARIANT& variable, VARIANT* args, uint32_t argc, VARIANT& value,
                          uint8_t flags) {
    if (const HRESULT hr = PrepareValue(value, flags); FAILED(hr)) {
        return hr;
    }
    VARIANT& target = *VbsTarget(&variable);
    if ((target.vt & VT_ARRAY) != 0) {
        return WriteElement(target.parray, args, argc, value);
    }
    if (VbsIsObject(target.vt) && target.punkVal != nullptr) {
        CInterfacePtr<IDispatch> object;
        if (FAILED(target.punkVal->QueryInterface(IID_IDispatch, object.PutVoid()))) {
            return VbsHresult(VbsError::MemberNotSupported);
        }
        const uint16_t put =
            (flags & kStoreSet) != 0 ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
        return Invoke(object.Get(), DISPID_VALUE, put, args, argc + 1, nullptr);
    }
    return VbsHresult(VbsIsObject(target.vt) ? VbsError::ObjectRequired : VbsError::TypeMismatch);
}

HRESULT VbsVm::RefIndex(VARIANT& variable, VARIANT* args, uint32_t argc, VARIANT*& sp, bool& done) {
    VARIANT& target = *VbsTarget(&variable);
    done = false;
    if ((target.vt & VT_ARRAY) != 0 && target.parray != nullptr &&
        target.parray->vt == VT_VARIANT) {
        VbsIndexList indices;
        if (const HRESULT hr = Indices(args, argc, indices); FAILED(hr)) {
            return hr;
        }
        void* element = nullptr;
        if (const HRESULT hr = ElementPointer(target.parray, indices, element); FAILED(hr)) {
            return hr;
        }
        VARIANT copy{};
        if (const HRESULT hr = VbsCopyValue(copy, *static_cast<VARIANT*>(element)); FAILED(hr)) {
            return hr;
        }
        WriteBack& pending = *writeBacks_.emplace_back(std::make_unique<WriteBack>());
        pending.variable = &target;
        pending.indices = indices;
        pending.value = copy;
        ClearSlots(args, sp);
        sp = args;
        sp->vt = VT_BYREF | VT_VARIANT;
        sp->pvarVal = &pending.value;
        ++sp;
        done = true;
        return S_OK;
    }
    VARIANT out{};
    const HRESULT hr = Index(target, args, argc, out);
    ClearSlots(args, sp);
    sp = args;
    if (FAILED(hr)) {
        return hr;
    }
    *sp++ = out;
    return S_OK;
}

void VbsVm::ApplyWriteBacks(size_t mark) {
    marks_.pop_back();
    std::vector<WriteBack> done;
    while (writeBacks_.size() > mark) {
        done.insert(done.begin(), std::move(*writeBacks_.back()));
        writeBacks_.pop_back();
    }
    for (WriteBack& pending : done) {
        VARIANT& variable = *pending.variable;
        void* element = nullptr;
        if ((variable.vt & VT_ARRAY) != 0 && variable.parray != nullptr &&
            variable.parray->vt == VT_VARIANT &&
            SUCCEEDED(ElementPointer(variable.parray, pending.indices, element))) {
            auto& slot = *static_cast<VARIANT*>(element);
            std::swap(slot, pending.value);
        }
        VariantClear(&pending.value);
    }
}

HRESULT VbsVm::DimArray(VbsFrame& f, const VbsInstr& in, VARIANT*& sp) {
    VARIANT* bounds = sp - in.c;
    HRESULT hr = S_OK;
    VARIANT* variable = Locate(f, static_cast<VbsLocation>(in.b), in.a, (&in)[1].c, hr);
    VbsIndexList upper;
    if (SUCCEEDED(hr)) {
        hr = Indices(bounds, in.c, upper);
    }
    ClearSlots(bounds, sp);
    sp = bounds;
    if (FAILED(hr)) {
        return hr;
    }
    SAFEARRAY* array = nullptr;
    if (upper.count > 0) {
        if (hr = Charge(CountFor(upper)); FAILED(hr)) {
            return hr;
        }
        if (hr = MakeArray(upper, array); FAILED(hr)) {
            return hr;
        }
        array->fFeatures |= kVbsFixedArray;
    }
    PutArray(*variable, array);
    return S_OK;
}

HRESULT VbsVm::ReDim(VbsFrame& f, const VbsInstr& in, VARIANT*& sp) {
    const uint16_t dims = in.c & static_cast<uint16_t>(~kReDimPreserve);
    const bool preserve = (in.c & kReDimPreserve) != 0;
    VARIANT* bounds = sp - dims;
    HRESULT hr = S_OK;
    VARIANT* variable = Locate(f, static_cast<VbsLocation>(in.b), in.a, (&in)[1].c, hr);
    SAFEARRAY* old = nullptr;
    if (SUCCEEDED(hr)) {
        old = (variable->vt & VT_ARRAY) != 0 ? variable->parray : nullptr;
        // A fixed array refuses before its new bounds are even read.
        if (old != nullptr && (old->fFeatures & kVbsFixedArray) != 0) {
            hr = VbsHresult(VbsError::ArrayLocked);
        }
    }
    VbsIndexList upper;
    if (SUCCEEDED(hr)) {
        hr = Indices(bounds, dims, upper);
    }
    ClearSlots(bounds, sp);
    sp = bounds;
    if (FAILED(hr)) {
        return hr;
    }
    VARIANT& target = *variable;
    if (hr = Charge(CountFor(upper)); FAILED(hr)) {
        return hr;
    }
    if (!preserve || old == nullptr) {
        SAFEARRAY* array = nullptr;
        if (hr = MakeArray(upper, array); FAILED(hr)) {
            return hr;
        }
        PutArray(target, array);
        return S_OK;
    }
    if (old->cDims != dims) {
        return VbsHresult(VbsError::SubscriptOutOfRange);
    }
    // Only the last dimension may change; rgsabound lists the dimensions last first.
    for (unsigned d = 0; d + 1 < dims; ++d) {
        const SAFEARRAYBOUND& bound = old->rgsabound[dims - 1 - d];
        if (bound.lLbound != 0 || int64_t{bound.cElements} != int64_t{upper.values[d]} + 1) {
            return VbsHresult(VbsError::SubscriptOutOfRange);
        }
    }
    const int32_t lastUpper = upper.values[dims - 1];
    if (lastUpper < -1) {
        return VbsHresult(VbsError::SubscriptOutOfRange);
    }
    const SAFEARRAYBOUND last{static_cast<uint32_t>(int64_t{lastUpper} + 1),
                              old->rgsabound[0].lLbound};
    if (hr = SafeArrayRedim(old, &last); FAILED(hr)) {
        return VbsHresult(hr == E_OUTOFMEMORY ? VbsError::OutOfMemory : VbsError::ArrayLocked);
    }
    return S_OK;
}

HRESULT VbsVm::Erase(VbsFrame& f, const VbsInstr& in) {
    HRESULT hr = S_OK;
    VARIANT* variable = Locate(f, static_cast<VbsLocation>(in.b), in.a, (&in)[1].c, hr);
    if (FAILED(hr)) {
        return hr;
    }
    VARIANT& target = *variable;
    if ((target.vt & VT_ARRAY) == 0) {
        return VbsHresult(VbsError::TypeMismatch);
    }
    SAFEARRAY* array = target.parray;
    if (array == nullptr) {
        return S_OK;
    }
    if ((array->fFeatures & kVbsFixedArray) == 0) {
        target.parray = nullptr;
        SafeArrayDestroy(array);
        return S_OK;
    }
    if (array->vt != VT_VARIANT) {
        return S_OK;
    }
    auto* elements = static_cast<VARIANT*>(array->pvData);
    for (size_t i = 0; i < VbsElementCount(array); ++i) {
        VARIANT old = std::exchange(elements[i], VARIANT{});
        VariantClear(&old);
    }
    return S_OK;
}
