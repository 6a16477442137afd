#pragma once
// Reading array elements as Variants, whatever the array's element type.

#include "platform/com/types.h"
#include "platform/vbscript/vm_values.h"

#include <array>
#include <cstddef>
#include <cstdint>

// VBScript arrays have at most 60 dimensions.
inline constexpr uint32_t kVbsMaxDimensions = 60;

// The subscripts of one element.
struct VbsIndexList {
    std::array<int32_t, kVbsMaxDimensions> values; // in subscript order
    uint32_t count = 0;                            // how many are used
};

// The element of an array of Variants that whole-number subscripts name, one per dimension
// in order (references followed), or null when the array holds other values, the count of
// subscripts is not its dimensions' or a subscript is of another type or out of range (the
// general path then decides). Bounds are checked once, in the pass that finds the element.
inline VARIANT* VbsPlainElement(const SAFEARRAY* array, const VARIANT* subscripts, uint32_t count) {
    if (array == nullptr || array->vt != VT_VARIANT || count == 0 || count != array->cDims) {
        return nullptr;
    }
    size_t offset = 0;
    size_t stride = 1;
    for (uint32_t d = 0; d < count; ++d) {
        const VARIANT& index = VbsValueOf(subscripts[d]);
        int64_t position = 0;
        if (index.vt == VT_I2) {
            position = index.iVal;
        } else if (index.vt == VT_I4) {
            position = index.lVal;
        } else {
            return nullptr;
        }
        const SAFEARRAYBOUND& bound = array->rgsabound[count - 1 - d]; // last dimension first
        position -= bound.lLbound;
        if (position < 0 || position >= int64_t{bound.cElements}) {
            return nullptr;
        }
        offset += static_cast<size_t>(position) * stride;
        stride *= bound.cElements;
    }
    return static_cast<VARIANT*>(array->pvData) + offset;
}

// The same for the array a variable holds itself; null when it holds none.
inline VARIANT* VbsPlainElementOf(const VARIANT& variable, const VARIANT* subscripts,
                                  uint32_t count) {
    return variable.vt == (VT_ARRAY | VT_VARIANT)
               ? VbsPlainElement(variable.parray, subscripts, count)
               : nullptr;
}

// The subscripts VbsPlainElement took (numbers, or references to them: nothing to free) give
// way to a copy of the element, in the first one's slot; `top` moves down to just above it.
inline HRESULT VbsSubscriptsToElement(VARIANT* subscripts, VARIANT*& top, const VARIANT& element) {
    for (VARIANT* slot = subscripts + 1; slot < top; ++slot) {
        slot->vt = VT_EMPTY;
    }
    top = subscripts + 1;
    return VbsCopyValue(*subscripts, element);
}

// Empties the slots from the subscripts up to `top` (which hold nothing to free, the stored
// value moved out); returns the new top.
inline VARIANT* VbsDropSubscripts(VARIANT* subscripts, VARIANT* top) {
    for (VARIANT* slot = subscripts; slot < top; ++slot) {
        slot->vt = VT_EMPTY;
    }
    return subscripts;
}

// Elements over all dimensions; 0 for a null array.
size_t VbsElementCount(const SAFEARRAY* array);
// A copy of an element, given its address in the array.
HRESULT VbsElementValue(const SAFEARRAY& array, const void* element, VARIANT& out);
// A copy of the element at that position in storage order (the first index varies fastest).
HRESULT VbsElementAt(const SAFEARRAY& array, size_t linear, VARIANT& out);
