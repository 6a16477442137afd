#include "platform/vbscript/runtime/coerce.h"

#include "platform/com/bstr.h"
#include "platform/com/convert.h"
#include "platform/com/cvariant.h"
#include "platform/com/variant.h"
#include "platform/text/text_trim.h"
#include "platform/vbscript/runtime/locale_number.h"
#include "platform/vbscript/runtime/operand.h"
#include "platform/vbscript/runtime/variant_store.h"

#include <optional>

bool VbsIsNumberType(VARTYPE vt) {
    switch (vt) {
    case VT_UI1:
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_BOOL:
        return true;
    default:
        return false;
    }
}

namespace {

// Text the automation rules read as no number, read as the original engine does: "#TRUE#" and
// "#FALSE#" (any case) as Booleans, the locale's number forms, and for a date any number
// (CDate("1") is 31 December 1899).
VbsRtError ConvertText(TextView text, VARTYPE vt, VARIANT& out) {
    if (vt == VT_BOOL) {
        const TextView trimmed = Trim(text);
        for (const bool value : {true, false}) {
            if (TextEqualNoCase(trimmed, value ? u"#TRUE#" : u"#FALSE#")) {
                out = VbsBoolValue(value);
                return VbsRtError::None;
            }
        }
    }
    const std::optional<double> number = VbsReadLocaleNumber(text);
    if (!number) {
        return VbsRtError::TypeMismatch;
    }
    const VARIANT real = VbsDoubleValue(*number);
    VariantInit(&out);
    return VbsRtErrorFromHresult(VariantChangeType(&out, &real, 0, vt));
}

} // namespace

VbsRtError VbsConvert(const VARIANT& value, VARTYPE vt, VARIANT& out) {
    const VARIANT view = VbsDereference(value);
    if (view.vt == VT_NULL) {
        return VbsRtError::InvalidUseOfNull;
    }
    if (view.vt == VT_DISPATCH) {
        VbsOperand operand;
        if (const VbsRtError error = operand.Resolve(view); error != VbsRtError::None) {
            return error;
        }
        return VbsConvert(operand.Get(), vt, out);
    }
    VariantInit(&out);
    const HRESULT hr = VariantChangeType(&out, &view, VARIANT_ALPHABOOL, vt);
    if (hr == DISP_E_TYPEMISMATCH && view.vt == VT_BSTR && VbsIsNumberType(vt)) {
        return ConvertText(BstrView(view.bstrVal), vt, out);
    }
    return VbsRtErrorFromHresult(hr);
}

VbsRtError VbsToDouble(const VARIANT& value, double& out) {
    if (value.vt == VT_R8) {
        out = value.dblVal;
        return VbsRtError::None;
    }
    VARIANT converted;
    if (const VbsRtError error = VbsConvert(value, VT_R8, converted); error != VbsRtError::None) {
        return error;
    }
    out = converted.dblVal;
    return VbsRtError::None;
}

VbsRtError VbsToLong(const VARIANT& value, int32_t& out) {
    if (value.vt == VT_I4) {
        out = value.lVal;
        return VbsRtError::None;
    }
    VARIANT converted;
    if (const VbsRtError error = VbsConvert(value, VT_I4, converted); error != VbsRtError::None) {
        return error;
    }
    out = converted.lVal;
    return VbsRtError::None;
}

VbsRtError VbsToBool(const VARIANT& value, bool& out) {
    VARIANT converted;
    if (const VbsRtError error = VbsConvert(value, VT_BOOL, converted); error != VbsRtError::None) {
        return error;
    }
    out = converted.boolVal != VARIANT_FALSE;
    return VbsRtError::None;
}

VbsRtError VbsToText(const VARIANT& value, Text& out) {
    if (const VARIANT view = VbsDereference(value); view.vt == VT_BSTR) {
        out = BstrView(view.bstrVal); // one copy, not a converted string and then a copy
        return VbsRtError::None;
    }
    VARIANT converted;
    if (const VbsRtError error = VbsConvert(value, VT_BSTR, converted); error != VbsRtError::None) {
        return error;
    }
    const CVariant owner = CVariant::Attach(converted);
    out = owner.String();
    return VbsRtError::None;
}

VbsRtError VbsToDate(const VARIANT& value, double& out) {
    VARIANT converted;
    if (const VbsRtError error = VbsConvert(value, VT_DATE, converted); error != VbsRtError::None) {
        return error;
    }
    out = converted.date;
    return VbsRtError::None;
}
