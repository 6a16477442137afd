#include "platform/com/bstr.h"
#include "platform/com/convert.h"
#include "platform/com/convert_parts.h"
#include "platform/com/number_text.h"
#include "platform/oledate/oledate.h"

namespace {

Text IntegerText(int32_t value) {
    OLECHAR digits[kIntegerTextMax];
    return Text(digits, FormatIntegerText(value, digits));
}

Text BoolText(VARIANT_BOOL value, uint16_t flags) {
    const bool set = value != VARIANT_FALSE;
    if ((flags & (VARIANT_ALPHABOOL | VARIANT_LOCALBOOL)) != 0) {
        return set ? u"True" : u"False";
    }
    return set ? u"-1" : u"0";
}

} // namespace

HRESULT VariantToText(const VARIANT& value, uint16_t flags, Text& text) {
    switch (value.vt) {
    case VT_EMPTY:
        text.clear();
        return S_OK;
    case VT_I2:
        text = IntegerText(value.iVal);
        return S_OK;
    case VT_I4:
    case VT_INT:
        text = IntegerText(value.lVal);
        return S_OK;
    case VT_UI1:
        text = IntegerText(value.bVal);
        return S_OK;
    case VT_R4:
        text = FormatFloatText(value.fltVal);
        return S_OK;
    case VT_R8:
        text = FormatRealText(value.dblVal, 15);
        return S_OK;
    case VT_CY:
        text = FormatCurrencyText(value.cyVal.int64);
        return S_OK;
    case VT_BOOL:
        text = BoolText(value.boolVal, flags);
        return S_OK;
    case VT_BSTR:
        text = BstrView(value.bstrVal);
        return S_OK;
    case VT_DATE:
        if (std::optional<Text> date = DateToText(value.date)) {
            text = std::move(*date);
            return S_OK;
        }
        return DISP_E_OVERFLOW;
    default:
        return DISP_E_TYPEMISMATCH;
    }
}
