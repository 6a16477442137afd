// Storing values (Let and Set), default values of objects, conditions, operators with the
// machine's own Is, and the For and For Each loops.

#include "platform/vbscript/vm_values.h"

#include "platform/com/bstr.h"
#include "platform/com/convert.h"
#include "platform/com/iface_ptr.h"
#include "platform/vbscript/context.h"
#include "platform/vbscript/runtime/coerce.h"
#include "platform/vbscript/runtime/operators.h"
#include "platform/vbscript/status.h"
#include "platform/vbscript/vm.h"
#include "platform/vbscript/vm_arrays.h"

#include <bit>
#include <climits>
#include <cmath>
#include <utility>

namespace {

HRESULT ToNumber(VARIANT& value) {
    if (VbsIsNumberType(value.vt)) {
        return S_OK;
    }
    if (value.vt == VT_NULL) {
        return VbsHresult(VbsError::InvalidUseOfNull);
    }
    VARIANT number{};
    if (FAILED(VariantChangeType(&number, &value, 0, VT_R8))) {
        return VbsHresult(VbsError::TypeMismatch);
    }
    VariantClear(&value);
    value = number;
    return S_OK;
}

double AsDouble(const VARIANT& value) {
    switch (value.vt) {
    case VT_I2:
        return value.iVal;
    case VT_I4:
        return value.lVal;
    case VT_R8:
        return value.dblVal;
    default: {
        VARIANT number{};
        return SUCCEEDED(VariantChangeType(&number, &value, 0, VT_R8)) ? number.dblVal : NAN;
    }
    }
}

// Whether the counter has gone past the limit in the direction of the step.
bool Past(const VARIANT& counter, const VARIANT& limit, const VARIANT& step) {
    if (counter.vt == VT_I2 || counter.vt == VT_I4) {
        const int64_t value = counter.vt == VT_I2 ? counter.iVal : counter.lVal;
        if (limit.vt == VT_I2 || limit.vt == VT_I4) {
            const int64_t last = limit.vt == VT_I2 ? limit.iVal : limit.lVal;
            return AsDouble(step) >= 0 ? value > last : value < last;
        }
    }
    return AsDouble(step) >= 0 ? AsDouble(counter) > AsDouble(limit)
                               : AsDouble(counter) < AsDouble(limit);
}

// counter + step for whole counters and steps, keeping the counter's subtype while it fits.
bool AddInPlace(VARIANT& counter, const VARIANT& step) {
    if ((step.vt != VT_I2 && step.vt != VT_I4) || (counter.vt != VT_I2 && counter.vt != VT_I4)) {
        return false;
    }
    const int64_t sum = int64_t{counter.vt == VT_I2 ? counter.iVal : counter.lVal} +
                        (step.vt == VT_I2 ? step.iVal : step.lVal);
    if (counter.vt == VT_I2 && step.vt == VT_I2 && sum >= INT16_MIN && sum <= INT16_MAX) {
        counter.iVal = static_cast<int16_t>(sum);
        return true;
    }
    if (sum >= INT32_MIN && sum <= INT32_MAX) {
        counter.vt = VT_I4;
        counter.lVal = static_cast<int32_t>(sum);
        return true;
    }
    return false;
}

} // namespace

bool VbsCountStepReal(VARIANT& counter, const VARIANT& limit, const VARIANT& step, bool& again) {
    const auto real = [](const VARIANT& v, double& out) {
        switch (v.vt) {
        case VT_R8:
            out = v.dblVal;
            return true;
        case VT_I2:
            out = v.iVal;
            return true;
        case VT_I4:
            out = v.lVal;
            return true;
        default:
            return false;
        }
    };
    double x = 0.0;
    double end = 0.0;
    double by = 0.0;
    if ((counter.vt != VT_R8 && step.vt != VT_R8) || !real(counter, x) || !real(limit, end) ||
        !real(step, by) || !std::isfinite(x + by)) {
        return false;
    }
    x += by;
    VbsPut(counter, VT_R8, std::bit_cast<uint64_t>(x));
    again = by >= 0 ? x <= end : x >= end;
    return true;
}

HRESULT VbsVm::DefaultValue(VARIANT& value) {
    IDispatch* object = nullptr;
    if (value.vt == VT_DISPATCH) {
        object = value.pdispVal;
        if (object != nullptr) {
            object->AddRef();
        }
    } else if (value.punkVal != nullptr && FAILED(value.punkVal->QueryInterface(
                                               IID_IDispatch, reinterpret_cast<void**>(&object)))) {
        return VbsHresult(VbsError::MemberNotSupported);
    }
    if (object == nullptr) {
        return VbsHresult(VbsError::ObjectNotSet);
    }
    VARIANT result{};
    const HRESULT hr =
        CallObject(object, DISPID_VALUE, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {}, &result);
    object->Release();
    if (FAILED(hr)) {
        return hr;
    }
    VariantClear(&value);
    value = result;
    return S_OK;
}

HRESULT VbsVm::PrepareValue(VARIANT& value, uint8_t flags) {
    if ((flags & (kStoreSet | kStoreRaw)) != 0 || !VbsIsObject(value.vt)) {
        return S_OK;
    }
    return DefaultValue(value);
}

HRESULT VbsVm::Store(VARIANT& variable, VARIANT& value, uint8_t flags) {
    if (const HRESULT hr = PrepareValue(value, flags); FAILED(hr)) {
        ClearSlots(&value, &value + 1);
        return hr;
    }
    VARIANT old = variable;
    variable = value;
    value.vt = VT_EMPTY;
    VbsRelease(old);
    return S_OK;
}

// A condition: Null (an unknown) is not True.
HRESULT VbsVm::Truth(const VARIANT& value, bool& truth) {
    if (value.vt == VT_NULL) {
        truth = false;
        return S_OK;
    }
    return VbsHresult(VbsToBool(value, truth));
}

// sp[-2] op sp[-1] into sp[-2]. A string on the stack is a temporary the stack owns, so &
// extends it in place: a & b & c ... copies the growing text only now and then.
HRESULT VbsVm::Binary(uint8_t op, VARIANT* sp) {
    const auto code = static_cast<VbsBinaryOp>(op);
    const HRESULT hr =
        VbsHresult(code == VbsBinaryOp::Concat && sp[-2].vt == VT_BSTR
                       ? VbsConcatInPlace(sp[-2], std::span<const VARIANT>(sp - 1, 1))
                       : VbsBinary(code, sp[-2], sp[-1], sp[-2]));
    if (FAILED(hr)) {
        return hr;
    }
    ClearSlots(sp - 1, sp);
    return ChargeFor(sp[-2]);
}

HRESULT VbsVm::ForInit(VbsFrame& f, const VbsInstr& in, VARIANT*& sp, bool& done) {
    VARIANT* values = sp - 3; // from, to, step
    HRESULT hr = S_OK;
    VARIANT* counter = Locate(f, static_cast<VbsLocation>(in.b), in.a, (&in)[1].c, hr);
    for (int i = 0; i < 3 && SUCCEEDED(hr); ++i) {
        if (VbsIsObject(values[i].vt)) {
            hr = DefaultValue(values[i]);
        }
        if (SUCCEEDED(hr)) {
            hr = ToNumber(values[i]);
        }
    }
    if (FAILED(hr)) {
        return hr;
    }
    VARIANT* hidden = f.base + in.c;
    ClearSlots(hidden, hidden + 2);
    hidden[0] = std::exchange(values[1], VARIANT{});
    hidden[1] = std::exchange(values[2], VARIANT{});
    hr = Store(*counter, values[0], kStoreRaw);
    sp = values;
    if (FAILED(hr)) {
        return hr;
    }
    done = Past(*counter, hidden[0], hidden[1]);
    return S_OK;
}

HRESULT VbsVm::ForNext(VbsFrame& f, const VbsInstr& in, bool& again) {
    VARIANT* hidden = f.base + in.c;
    if (hidden[1].vt == VT_EMPTY) {
        return VbsHresult(VbsError::ForLoopNotInitialized);
    }
    HRESULT hr = S_OK;
    VARIANT* counter = Locate(f, static_cast<VbsLocation>(in.b), in.a, (&in)[1].c, hr);
    if (FAILED(hr)) {
        return hr;
    }
    if (!AddInPlace(*counter, hidden[1])) {
        VARIANT value{};
        VbsCopyValue(value, *counter);
        if (VbsIsObject(value.vt)) {
            hr = DefaultValue(value);
        }
        VARIANT sum{};
        if (SUCCEEDED(hr)) {
            hr = VbsHresult(VbsAdd(value, hidden[1], sum));
        }
        VariantClear(&value);
        if (FAILED(hr)) {
            return hr;
        }
        if (hr = Store(*counter, sum, kStoreRaw); FAILED(hr)) {
            return hr;
        }
    }
    again = !Past(*counter, hidden[0], hidden[1]);
    return S_OK;
}

// What a For Each loop walks, kept in its first hidden slot: an array (a copy of the group),
// or a collection's enumerator as a VT_UNKNOWN holding its IEnumVARIANT. The second hidden slot
// holds the index of the array element last given to the variable.
HRESULT VbsVm::Enumerator(const VARIANT& group, VARIANT& out) {
    CInterfacePtr<IDispatch> object;
    if (group.vt == VT_DISPATCH) {
        object = CInterfacePtr<IDispatch>(group.pdispVal);
    } else if (group.vt == VT_UNKNOWN && group.punkVal != nullptr) {
        group.punkVal->QueryInterface(IID_IDispatch, object.PutVoid());
    }
    if (!object) {
        return VbsHresult(VbsError::NotACollection);
    }
    VARIANT made{};
    if (const HRESULT hr = CallObject(object.Get(), DISPID_NEWENUM,
                                      DISPATCH_METHOD | DISPATCH_PROPERTYGET, {}, &made);
        FAILED(hr)) {
        if (hr != DISP_E_MEMBERNOTFOUND && hr != DISP_E_UNKNOWNNAME &&
            hr != VbsHresult(VbsError::MemberNotSupported)) {
            return hr; // the collection's own failure
        }
        SetErrorText(Text(), Text());
        return VbsHresult(VbsError::NotACollection);
    }
    IEnumVARIANT* items = nullptr;
    if (VbsIsObject(made.vt) && made.punkVal != nullptr) {
        made.punkVal->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&items));
    }
    VariantClear(&made);
    if (items == nullptr) {
        return VbsHresult(VbsError::NotACollection);
    }
    out.vt = VT_UNKNOWN;
    out.punkVal = items;
    return S_OK;
}

// The next element of the loop's group into the empty `value`. When none is left, `again` is
// false and the group is let go at once (an enumerator may hold resources of its collection).
HRESULT VbsVm::NextElement(VARIANT* hidden, VARIANT& value, bool& again) {
    again = false;
    HRESULT hr = S_OK;
    if (hidden[1].vt == VT_I4 && (hidden[0].vt & VT_ARRAY) != 0) {
        const size_t next = static_cast<size_t>(hidden[1].lVal + 1);
        if (next < VbsElementCount(hidden[0].parray)) {
            hidden[1].lVal = static_cast<int32_t>(next);
            again = true;
            return VbsElementAt(*hidden[0].parray, next, value);
        }
    } else if (hidden[1].vt == VT_I4 && hidden[0].vt == VT_UNKNOWN) {
        ULONG fetched = 0;
        hr = static_cast<IEnumVARIANT*>(hidden[0].punkVal)->Next(1, &value, &fetched);
        again = hr == S_OK && fetched == 1;
        if (!again) {
            VariantClear(&value);
        }
    }
    if (!again) {
        ClearSlots(hidden, hidden + 2);
    }
    return FAILED(hr) ? hr : S_OK;
}

HRESULT VbsVm::ForEachInit(VbsFrame& f, const VbsInstr& in, VARIANT*& sp, bool& done) {
    HRESULT hr = S_OK;
    VARIANT* element = Locate(f, static_cast<VbsLocation>(in.b), in.a, (&in)[1].c, hr);
    if (FAILED(hr)) {
        return hr;
    }
    VARIANT& group = sp[-1];
    VARIANT walked{};
    if ((group.vt & VT_ARRAY) != 0) {
        walked = std::exchange(group, VARIANT{});
    } else if (hr = Enumerator(group, walked); FAILED(hr)) {
        return hr;
    }
    VbsRelease(*--sp);
    VARIANT* hidden = f.base + in.c;
    ClearSlots(hidden, hidden + 2);
    hidden[0] = walked;
    hidden[1].vt = VT_I4;
    hidden[1].lVal = -1;
    VARIANT first{};
    bool again = false;
    if (hr = NextElement(hidden, first, again); FAILED(hr)) {
        return hr;
    }
    done = !again;
    return again ? Store(*element, first, kStoreRaw) : S_OK;
}

HRESULT VbsVm::ForEachNext(VbsFrame& f, const VbsInstr& in, bool& again) {
    if (f.base[in.c + 1].vt == VT_EMPTY) {
        return VbsHresult(VbsError::NotACollection); // its group failed (On Error Resume Next)
    }
    VARIANT value{};
    HRESULT hr = NextElement(f.base + in.c, value, again);
    if (FAILED(hr) || !again) {
        return hr;
    }
    VARIANT* element = Locate(f, static_cast<VbsLocation>(in.b), in.a, (&in)[1].c, hr);
    if (FAILED(hr)) {
        VariantClear(&value);
        return hr;
    }
    return Store(*element, value, kStoreRaw);
}

// variable = variable & the c values on the stack, a string variable extended in place: it owns
// its string, which keeps spare room, so building a string by appends copies it a logarithmic
// number of times, and the pieces make no string of their own.
// After AppendHold, the value it pushed lies below the pieces: while the variable still holds
// that very text (shared, so neither freed nor extended meanwhile) the text is extended in the
// variable as by Append; otherwise the pieces changed the variable, and the value read first,
// joined with the pieces, is stored.
HRESULT VbsVm::Append(VbsFrame& f, const VbsInstr& in, VARIANT*& sp) {
    HRESULT hr = S_OK;
    VARIANT* variable = Locate(f, static_cast<VbsLocation>(in.b), in.a, (&in)[1].c, hr);
    if (FAILED(hr)) {
        return hr;
    }
    VARIANT* pieces = sp - in.c;
    const std::span<const VARIANT> tail(pieces, in.c);
    VARIANT* end = pieces;
    if (in.op == VbsOp::AppendHeld) {
        VARIANT& held = *--end;
        if (held.vt != VT_BSTR || !BstrShared(held.bstrVal) || variable->vt != VT_BSTR ||
            variable->bstrVal != held.bstrVal) {
            if (hr = VbsHresult(VbsConcatInPlace(held, tail)); FAILED(hr)) {
                return hr;
            }
            ClearSlots(pieces, sp);
            sp = end;
            hr = Store(*variable, held, kStoreRaw);
            return FAILED(hr) ? hr : ChargeFor(*variable);
        }
        SysFreeString(held.bstrVal); // the variable's own again
        held.vt = VT_EMPTY;
    }
    if (hr = VbsHresult(VbsConcatInPlace(*variable, tail)); FAILED(hr)) {
        return hr;
    }
    ClearSlots(pieces, sp);
    sp = end;
    return ChargeFor(*variable);
}

// Pushes the variable's value for an AppendHeld whose pieces may change the variable: a string
// is shared with the variable instead of copied, when no other string is.
HRESULT VbsVm::AppendHold(VbsFrame& f, const VbsInstr& in, VARIANT*& sp) {
    HRESULT hr = S_OK;
    const VARIANT* variable = Locate(f, static_cast<VbsLocation>(in.b), in.a, (&in)[1].c, hr);
    if (FAILED(hr)) {
        return hr;
    }
    if (variable->vt == VT_BSTR && BstrShare(variable->bstrVal)) {
        *sp = *variable;
    } else if (hr = VbsCopyValue(*sp, *variable); FAILED(hr)) {
        return hr;
    }
    ++sp;
    return S_OK;
}
