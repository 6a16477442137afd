#include "platform/vbscript/global_object.h"

#include "platform/com/variant.h"
#include "platform/vbscript/context.h"
#include "platform/vbscript/script_host.h"
#include "platform/vbscript/script_object.h"
#include "platform/vbscript/status.h"

#include <algorithm>
#include <vector>

namespace {

bool Visible(const VbsGlobal& global) {
    return global.kind == VbsBindKind::Variable || global.kind == VbsBindKind::Constant ||
           global.kind == VbsBindKind::Procedure;
}

} // namespace

CVbsGlobalObject::CVbsGlobalObject(std::shared_ptr<VbsContext> context)
    : CVbsDispatchObject({}), context_(std::move(context)) {}

HRESULT CVbsGlobalObject::GetIDsOfNames(REFIID, const OLECHAR* const* names, unsigned count, LCID,
                                        DISPID* dispids) {
    if (names == nullptr || dispids == nullptr || count == 0) {
        return E_INVALIDARG;
    }
    std::fill(dispids, dispids + count, DISPID_UNKNOWN);
    const std::optional<uint32_t> binding = context_->Globals().Find(TextToLower(names[0]));
    if (context_->IsClosed() || !binding || !Visible(context_->Globals()[*binding])) {
        return DISP_E_UNKNOWNNAME;
    }
    dispids[0] = static_cast<DISPID>(*binding) + 1;
    return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT CVbsGlobalObject::Invoke(DISPID member, REFIID, LCID, uint16_t flags, DISPPARAMS* params,
                                 VARIANT* result, EXCEPINFO* exception, unsigned*) {
    if (context_->IsClosed()) {
        return E_UNEXPECTED;
    }
    VbsGlobalTable& globals = context_->Globals();
    if (member < 1 || static_cast<size_t>(member) > globals.Size() ||
        !Visible(globals[static_cast<uint32_t>(member - 1)])) {
        return DISP_E_MEMBERNOTFOUND;
    }
    VbsGlobal& global = globals[static_cast<uint32_t>(member - 1)];
    const unsigned count = params != nullptr ? params->cArgs : 0;
    const bool put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    if (global.kind != VbsBindKind::Procedure) {
        if (put) {
            if (global.kind != VbsBindKind::Variable || count != 1) {
                return DISP_E_BADPARAMCOUNT;
            }
            return VariantCopyInd(global.value.Ptr(), &params->rgvarg[0]);
        }
        if (count != 0) {
            return DISP_E_BADPARAMCOUNT;
        }
        return result != nullptr ? VariantCopy(result, &global.value.Get()) : S_OK;
    }
    if (put) {
        return DISP_E_MEMBERNOTFOUND;
    }
    std::vector<VARIANT> args(count);
    for (unsigned i = 0; i < count; ++i) {
        const VARIANT& arg = params->rgvarg[count - 1 - i];
        if (arg.vt == (VT_BYREF | VT_VARIANT)) {
            args[i] = arg;
        } else if (const HRESULT hr = VariantCopyInd(&args[i], &arg); FAILED(hr)) {
            for (VARIANT& made : args) {
                VariantClear(&made);
            }
            return hr;
        }
    }
    VARIANT value{};
    const HRESULT hr = context_->Vm().Run(*global.procedure, nullptr, args, &value);
    // A stopped call reports no error, as a stopped run does not.
    if (hr == kVbsInterrupted) {
        return SCRIPT_E_INTERRUPTED;
    }
    if (FAILED(hr)) {
        VbsFillException(*context_, exception);
        return DISP_E_EXCEPTION;
    }
    if (result != nullptr) {
        *result = value;
    } else {
        VariantClear(&value);
    }
    return S_OK;
}
