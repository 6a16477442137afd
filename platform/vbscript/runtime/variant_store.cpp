#include "platform/vbscript/runtime/variant_store.h"

#include "platform/com/bstr.h"
#include "platform/com/variant.h"

VbsRtError VbsStoreText(VARIANT& result, TextView text) {
    VARIANT v = VbsTaggedValue(VT_BSTR);
    v.bstrVal = SysAllocText(text);
    if (v.bstrVal == nullptr) {
        return VbsRtError::OutOfMemory;
    }
    VbsStore(result, v);
    return VbsRtError::None;
}

VbsRtError VbsStoreBytes(VARIANT& result, std::string_view bytes) {
    if (bytes.size() > kVbsMaxTextLength * sizeof(char16_t)) {
        return VbsRtError::OutOfMemory;
    }
    VARIANT v = VbsTaggedValue(VT_BSTR);
    v.bstrVal = SysAllocStringByteLen(bytes.data(), static_cast<unsigned>(bytes.size()));
    if (v.bstrVal == nullptr) {
        return VbsRtError::OutOfMemory;
    }
    VbsStore(result, v);
    return VbsRtError::None;
}

VbsRtError VbsStoreCopy(VARIANT& result, const VARIANT& value) {
    VARIANT copy{};
    if (const HRESULT hr = VariantCopyInd(&copy, &value); FAILED(hr)) {
        return VbsRtErrorFromHresult(hr);
    }
    VbsStore(result, copy);
    return VbsRtError::None;
}
