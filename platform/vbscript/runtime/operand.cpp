#include "platform/vbscript/runtime/operand.h"

#include "platform/com/dispatch.h"
#include "platform/com/variant.h"

namespace {

// An object's default value may itself be an object; VBScript asks that one too, a few deep.
constexpr int kMaxDefaultValueDepth = 8;

VbsRtError FetchDefaultValue(IDispatch* object, CVariant& value) {
    if (object == nullptr) {
        return VbsRtError::ObjectNotSet;
    }
    DISPPARAMS noArguments{nullptr, nullptr, 0, 0};
    const HRESULT hr = object->Invoke(DISPID_VALUE, IID_NULL, LOCALE_EN_US, DISPATCH_PROPERTYGET,
                                      &noArguments, value.Put(), nullptr, nullptr);
    return FAILED(hr) ? VbsRtError::MemberNotSupported : VbsRtError::None;
}

} // namespace

VARIANT VbsFollowReference(const VARIANT& source) {
    VARIANT view{};
    if (FAILED(VariantDereference(source, view))) {
        view = VARIANT{};
        view.vt = VT_ERROR;
        view.scode = DISP_E_TYPEMISMATCH;
    }
    return view;
}

VbsRtError VbsOperand::Resolve(const VARIANT& source) {
    view_ = VbsDereference(source);
    for (int depth = 0; view_.vt == VT_DISPATCH; ++depth) {
        if (depth == kMaxDefaultValueDepth) {
            return VbsRtError::MemberNotSupported;
        }
        CVariant value;
        if (const VbsRtError error = FetchDefaultValue(view_.pdispVal, value);
            error != VbsRtError::None) {
            return error;
        }
        fetched_ = std::move(value);
        view_ = VbsDereference(fetched_.Get());
    }
    return VbsRtError::None;
}
