#pragma once
// Operators on pairs of Integer, Long and Double (and And/Or/Xor on Booleans) computed in the
// machine's loop itself: loop counters, accumulators and conditions never leave it. The rules
// are the runtime library's (results widen from Integer to Long to Double instead of
// overflowing); whatever is not such a pair, or would fail, goes to the runtime library.

#include "platform/vbscript/runtime/operators.h"
#include "platform/vbscript/status.h"
#include "platform/vbscript/vm_values.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace vbs_fast {

inline bool IsWhole(VARTYPE vt) {
    return vt == VT_I2 || vt == VT_I4;
}

inline int64_t Whole(const VARIANT& v) {
    return v.vt == VT_I2 ? v.iVal : v.lVal;
}

inline double Real(const VARIANT& v) {
    return v.vt == VT_R8 ? v.dblVal : static_cast<double>(Whole(v));
}

// Integer if both were Integers and it fits, else Long if it fits, else Double.
inline void SetWhole(VARIANT& out, int64_t value, bool integers) {
    if (integers && value >= INT16_MIN && value <= INT16_MAX) {
        VbsPut(out, VT_I2, static_cast<uint16_t>(value));
    } else if (value >= INT32_MIN && value <= INT32_MAX) {
        VbsPut(out, VT_I4, static_cast<uint32_t>(value));
    } else {
        VbsPut(out, VT_R8, std::bit_cast<uint64_t>(static_cast<double>(value)));
    }
}

inline void SetBool(VARIANT& out, bool value) {
    VbsPut(out, VT_BOOL, static_cast<uint16_t>(value ? VARIANT_TRUE : VARIANT_FALSE));
}

// The comparisons; false for any other operator.
template <class T>
[[gnu::always_inline]] inline bool Truth(VbsBinaryOp op, T a, T b, bool& truth) {
    switch (op) {
    case VbsBinaryOp::Equal:
        truth = a == b;
        return true;
    case VbsBinaryOp::NotEqual:
        truth = a != b;
        return true;
    case VbsBinaryOp::Less:
        truth = a < b;
        return true;
    case VbsBinaryOp::Greater:
        truth = a > b;
        return true;
    case VbsBinaryOp::LessEqual:
        truth = a <= b;
        return true;
    case VbsBinaryOp::GreaterEqual:
        truth = a >= b;
        return true;
    default:
        return false;
    }
}

template <class T>
[[gnu::always_inline]] inline bool Compare(VbsBinaryOp op, T a, T b, VARIANT& out) {
    bool truth = false;
    if (!Truth(op, a, b, truth)) {
        return false;
    }
    SetBool(out, truth);
    return true;
}

[[gnu::always_inline]] inline bool Whole(VbsBinaryOp op, int64_t a, int64_t b, bool integers,
                                         VARIANT& out) {
    int64_t value = 0;
    switch (op) {
    case VbsBinaryOp::Add:
        value = a + b;
        break;
    case VbsBinaryOp::Subtract:
        value = a - b;
        break;
    case VbsBinaryOp::Multiply:
        value = a * b;
        break;
    case VbsBinaryOp::IntDivide:
    case VbsBinaryOp::Mod: {
        if (b == 0) {
            return false;
        }
        value = op == VbsBinaryOp::Mod ? a % b : a / b;
        const int64_t limit = integers ? INT16_MAX : INT32_MAX;
        if (value > limit) {
            return false; // the one quotient that does not fit: leave it to the library
        }
        break;
    }
    case VbsBinaryOp::And:
        value = a & b;
        break;
    case VbsBinaryOp::Or:
        value = a | b;
        break;
    case VbsBinaryOp::Xor:
        value = a ^ b;
        break;
    default:
        return Compare(op, a, b, out);
    }
    SetWhole(out, value, integers);
    return true;
}

[[gnu::always_inline]] inline bool Real(VbsBinaryOp op, double a, double b, VARIANT& out) {
    double value = 0;
    switch (op) {
    case VbsBinaryOp::Add:
        value = a + b;
        break;
    case VbsBinaryOp::Subtract:
        value = a - b;
        break;
    case VbsBinaryOp::Multiply:
        value = a * b;
        break;
    case VbsBinaryOp::Divide:
        if (b == 0) {
            return false;
        }
        value = a / b;
        break;
    default:
        return Compare(op, a, b, out);
    }
    if (!std::isfinite(value)) {
        return false;
    }
    VbsPut(out, VT_R8, std::bit_cast<uint64_t>(value + 0.0));
    return true;
}

} // namespace vbs_fast

// `left` becomes `left op right` when both are plain numbers (or Booleans for And, Or, Xor)
// and the result needs no more than the quick rules; false leaves both as they were.
[[gnu::always_inline]] inline bool VbsFastBinary(VbsBinaryOp op, VARIANT& left,
                                                 const VARIANT& right) {
    using namespace vbs_fast;
    if (IsWhole(left.vt) && IsWhole(right.vt)) {
        if (op == VbsBinaryOp::Divide) {
            return Real(op, Real(left), Real(right), left);
        }
        return Whole(op, Whole(left), Whole(right), left.vt == VT_I2 && right.vt == VT_I2, left);
    }
    if ((left.vt == VT_R8 || IsWhole(left.vt)) && (right.vt == VT_R8 || IsWhole(right.vt))) {
        return Real(op, Real(left), Real(right), left);
    }
    if (left.vt == VT_BOOL && right.vt == VT_BOOL &&
        (op == VbsBinaryOp::And || op == VbsBinaryOp::Or || op == VbsBinaryOp::Xor)) {
        const bool a = left.boolVal != 0;
        const bool b = right.boolVal != 0;
        SetBool(left, op == VbsBinaryOp::And  ? (a && b)
                      : op == VbsBinaryOp::Or ? (a || b)
                                              : a != b);
        return true;
    }
    return false;
}

// -value for an Integer, a Long or a Double, as 0 - value by the rules of subtraction: the
// subtype kept, a zero never negative. False for what does not fit (the most negative Integer
// or Long widens) and for other types: the general rules decide.
[[gnu::always_inline]] inline bool VbsFastNegate(VARIANT& value) {
    switch (value.vt) {
    case VT_I2:
        if (value.iVal == INT16_MIN) {
            return false;
        }
        VbsPut(value, VT_I2, static_cast<uint16_t>(-value.iVal));
        return true;
    case VT_I4:
        if (value.lVal == INT32_MIN) {
            return false;
        }
        VbsPut(value, VT_I4, static_cast<uint32_t>(-value.lVal));
        return true;
    case VT_R8:
        VbsPut(value, VT_R8, std::bit_cast<uint64_t>(0.0 - value.dblVal + 0.0));
        return true;
    default:
        return false;
    }
}

// out = left op the Integer `right` for a whole-number `left`: a counter compared with or
// stepped by a constant, the commonest operation of all, without building the constant as a
// variant. `out` may be `left`; false leaves it as it was.
[[gnu::always_inline]] inline bool VbsFastWholeInt(VbsBinaryOp op, const VARIANT& left,
                                                   int16_t right, VARIANT& out) {
    using namespace vbs_fast;
    // An Integer stepped by a constant (n - 1, i + 1) decided before the operator table.
    if (left.vt == VT_I2 && (op == VbsBinaryOp::Add || op == VbsBinaryOp::Subtract)) {
        SetWhole(out, op == VbsBinaryOp::Add ? left.iVal + right : left.iVal - right, true);
        return true;
    }
    return IsWhole(left.vt) && Whole(op, Whole(left), right, left.vt == VT_I2, out);
}

// Whether a whole-number `left` compares as asked with the Integer `right` (a loop's test):
// false when the general rules are needed.
[[gnu::always_inline]] inline bool VbsFastTruthInt(VbsBinaryOp op, const VARIANT& left,
                                                   int16_t right, bool& truth) {
    using namespace vbs_fast;
    // The commonest test, a bound checked from below (n < 2), before the operator table.
    if (left.vt == VT_I2 && op == VbsBinaryOp::Less) {
        truth = left.iVal < right;
        return true;
    }
    return IsWhole(left.vt) && Truth(op, Whole(left), int64_t{right}, truth);
}
