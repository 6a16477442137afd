// &: joins the texts of its operands.

#include "platform/com/bstr.h"
#include "platform/com/cvariant.h"
#include "platform/com/number_text.h"
#include "platform/vbscript/runtime/coerce.h"
#include "platform/vbscript/runtime/operator_support.h"
#include "platform/vbscript/runtime/operators.h"
#include "platform/vbscript/runtime/variant_store.h"

#include <algorithm>
#include <cstdint>

namespace {

// An operand's text: borrowed from a string operand, else converted and owned here (whole
// numbers, the common case, without allocating). Null joins as nothing.
class TextPart {
public:
    VbsRtError Read(const VARIANT& value) {
        if (value.vt == VT_BSTR) {
            view_ = BstrView(value.bstrVal);
            return VbsRtError::None;
        }
        if (value.vt == VT_I2 || value.vt == VT_I4) {
            view_ = TextView(
                digits_, FormatIntegerText(value.vt == VT_I2 ? value.iVal : value.lVal, digits_));
            return VbsRtError::None;
        }
        if (value.vt == VT_NULL) {
            return VbsRtError::None;
        }
        VARIANT converted;
        if (const VbsRtError error = VbsConvert(value, VT_BSTR, converted);
            error != VbsRtError::None) {
            return error;
        }
        owned_ = CVariant::Attach(converted);
        view_ = BstrView(owned_.Get().bstrVal);
        return VbsRtError::None;
    }
    TextView View() const { return view_; }
    unsigned Length() const { return static_cast<unsigned>(view_.size()); }

private:
    CVariant owned_;
    OLECHAR digits_[kIntegerTextMax];
    TextView view_;
};

} // namespace

VbsRtError VbsConcat(const VARIANT& left, const VARIANT& right, VARIANT& result) {
    VbsOperandPair operands;
    if (const VbsRtError error = operands.Resolve(left, right); error != VbsRtError::None) {
        return error;
    }
    if (operands.Left().vt == VT_NULL && operands.Right().vt == VT_NULL) {
        VbsStore(result, VbsNullValue());
        return VbsRtError::None;
    }
    TextPart first;
    TextPart second;
    if (const VbsRtError error = first.Read(operands.Left()); error != VbsRtError::None) {
        return error;
    }
    if (const VbsRtError error = second.Read(operands.Right()); error != VbsRtError::None) {
        return error;
    }
    if (second.Length() > UINT32_MAX / 2 - first.Length()) {
        return VbsRtError::OutOfMemory;
    }
    VARIANT joined{};
    joined.vt = VT_BSTR;
    joined.bstrVal = SysAllocStringLen(nullptr, first.Length() + second.Length());
    if (joined.bstrVal == nullptr) {
        return VbsRtError::OutOfMemory;
    }
    std::copy(first.View().begin(), first.View().end(), joined.bstrVal);
    std::copy(second.View().begin(), second.View().end(), joined.bstrVal + first.Length());
    VbsStore(result, joined);
    return VbsRtError::None;
}

VbsRtError VbsConcatInPlace(VARIANT& left, const VARIANT& right) {
    VbsOperand operand;
    if (const VbsRtError error = operand.Resolve(right); error != VbsRtError::None) {
        return error;
    }
    TextPart tail;
    if (const VbsRtError error = tail.Read(operand.Get()); error != VbsRtError::None) {
        return error;
    }
    return BstrAppend(&left.bstrVal, tail.View().data(), tail.Length()) ? VbsRtError::None
                                                                        : VbsRtError::OutOfMemory;
}
