#include "platform/vbscript/testing/host_item.h"

CHostItem::CHostItem(std::vector<Member> members, Call others)
    : members_(std::move(members)), others_(std::move(others)) {}

HRESULT CHostItem::QueryInterface(REFIID iid, void** object) {
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
        *object = static_cast<IDispatch*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT CHostItem::GetTypeInfoCount(unsigned* count) {
    *count = 0;
    return S_OK;
}

HRESULT CHostItem::GetTypeInfo(unsigned, LCID, ITypeInfo** info) {
    *info = nullptr;
    return E_NOTIMPL;
}

HRESULT CHostItem::GetIDsOfNames(REFIID, const OLECHAR* const* names, unsigned count, LCID,
                                 DISPID* dispids) {
    dispids[0] = DISPID_UNKNOWN;
    for (size_t k = 0; k < members_.size(); ++k) {
        if (TextEqualNoCase(names[0], members_[k].name)) {
            dispids[0] = static_cast<DISPID>(k + 1);
            break;
        }
    }
    if (dispids[0] == DISPID_UNKNOWN && others_) {
        dispids[0] = static_cast<DISPID>(members_.size() + 1);
    }
    return dispids[0] != DISPID_UNKNOWN && count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT CHostItem::Invoke(DISPID member, REFIID, LCID, uint16_t, DISPPARAMS* params,
                          VARIANT* result, EXCEPINFO*, unsigned*) {
    DISPPARAMS none{};
    DISPPARAMS& given = params != nullptr ? *params : none;
    if (member >= 1 && static_cast<size_t>(member) <= members_.size()) {
        return members_[static_cast<size_t>(member) - 1].call(given, result);
    }
    if (others_ && static_cast<size_t>(member) == members_.size() + 1) {
        return others_(given, result);
    }
    return DISP_E_MEMBERNOTFOUND;
}

const VARIANT& ArgumentValue(const VARIANT& argument) {
    return argument.vt == (VT_BYREF | VT_VARIANT) ? *argument.pvarVal : argument;
}
