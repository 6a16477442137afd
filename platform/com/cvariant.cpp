#include "platform/com/cvariant.h"

#include "platform/com/bstr.h"
#include "platform/com/dispatch.h"
#include "platform/com/variant.h"

CVariant::CVariant(double value) {
    value_.vt = VT_R8;
    value_.dblVal = value;
}

CVariant::CVariant(int32_t value) {
    value_.vt = VT_I4;
    value_.lVal = value;
}

CVariant::CVariant(bool value) {
    value_.vt = VT_BOOL;
    value_.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

CVariant::CVariant(TextView text) {
    value_.vt = VT_BSTR;
    value_.bstrVal = SysAllocText(text);
}

CVariant::CVariant(IDispatch* object) {
    value_.vt = VT_DISPATCH;
    value_.pdispVal = object;
    if (object != nullptr) {
        object->AddRef();
    }
}

CVariant::CVariant(const CVariant& other) {
    VariantCopy(&value_, &other.value_);
}

CVariant CVariant::Copy(const VARIANT& value) {
    CVariant copy;
    VariantCopy(&copy.value_, &value);
    return copy;
}

CVariant CVariant::Date(DATE value) {
    CVariant date;
    date.value_.vt = VT_DATE;
    date.value_.date = value;
    return date;
}

CVariant CVariant::Attach(const VARIANT& value) {
    CVariant owner;
    owner.value_ = value;
    return owner;
}

VARIANT* CVariant::Put() {
    VariantClear(&value_);
    return &value_;
}

HRESULT CVariant::ChangeType(VARTYPE vt, uint16_t flags) {
    return VariantChangeType(&value_, &value_, flags, vt);
}

TextView CVariant::String() const {
    return value_.vt == VT_BSTR ? BstrView(value_.bstrVal) : TextView();
}
