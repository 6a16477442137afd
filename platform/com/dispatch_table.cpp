#include "platform/com/dispatch_table.h"

#include "platform/com/convert.h"
#include "platform/com/variant.h"
#include "platform/text/text.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// Converted arguments of one call. Slots that merely view the caller's variants are not
// cleared; converted ones are.
class ArgumentSlots {
public:
    // Only the slots of the call's arguments are set: Prepare fills each before it is read.
    explicit ArgumentSlots(size_t count) : count_(count) {
        std::fill_n(owned_.begin(), count, false);
    }
    ArgumentSlots(const ArgumentSlots&) = delete;
    ArgumentSlots& operator=(const ArgumentSlots&) = delete;
    ~ArgumentSlots() {
        for (size_t i = 0; i < count_; ++i) {
            if (owned_[i]) {
                VariantClear(&values_[i]);
            }
        }
    }

    HRESULT Prepare(size_t slot, const VARIANT& given, VARTYPE declared) {
        VARIANT view;
        if (const HRESULT hr = VariantDereference(given, view); FAILED(hr)) {
            return hr;
        }
        const VARTYPE wanted = declared == VT_INT ? VARTYPE{VT_I4} : declared;
        if (wanted == VT_VARIANT || view.vt == wanted) {
            values_[slot] = view;
            return S_OK;
        }
        values_[slot] = VARIANT{};
        const HRESULT hr = VariantChangeType(&values_[slot], &view, 0, wanted);
        owned_[slot] = SUCCEEDED(hr);
        return hr;
    }

    std::span<const VARIANT> Values() const { return std::span(values_.data(), count_); }

private:
    size_t count_;
    std::array<VARIANT, CDispatchTable::kMaxParams> values_;
    std::array<bool, CDispatchTable::kMaxParams> owned_;
};

constexpr uint16_t kPutFlags = DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF;
// The widest range of dispatch ids a table indexes directly.
constexpr int64_t kMaxDirectDispids = 1024;

HRESULT CheckNamedArguments(const DISPPARAMS& params, bool isPut) {
    if (isPut) {
        const bool namesValue = params.cNamedArgs == 1 && params.rgdispidNamedArgs != nullptr &&
                                params.rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
        return namesValue ? S_OK : DISP_E_PARAMNOTFOUND;
    }
    return params.cNamedArgs == 0 ? S_OK : DISP_E_NONAMEDARGS;
}

} // namespace

CDispatchTable::CDispatchTable(std::span<const DispatchMember> members, DispatchCall call,
                               TextView typeName)
    : members_(members), call_(call), typeName_(typeName) {
    byDispid_.reserve(members.size());
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i].params.size() > kMaxParams) {
            throw std::invalid_argument("dispatch member has too many parameters");
        }
        byDispid_.push_back({members[i].dispid, static_cast<uint32_t>(i)});
    }
    std::stable_sort(
        byDispid_.begin(), byDispid_.end(),
        [](const DispidEntry& a, const DispidEntry& b) { return a.dispid < b.dispid; });
    if (byDispid_.empty() ||
        int64_t{byDispid_.back().dispid} - byDispid_.front().dispid >= kMaxDirectDispids) {
        return;
    }
    lowDispid_ = byDispid_.front().dispid;
    firstOfDispid_.assign(static_cast<size_t>(byDispid_.back().dispid - lowDispid_) + 1,
                          static_cast<uint32_t>(byDispid_.size()));
    for (size_t i = byDispid_.size(); i-- > 0;) {
        firstOfDispid_[static_cast<size_t>(byDispid_[i].dispid - lowDispid_)] =
            static_cast<uint32_t>(i);
    }
}

std::optional<size_t> CDispatchTable::FindName(TextView name) const {
    for (size_t i = members_.size(); i-- > 0;) {
        if (members_[i].name == name) {
            return i;
        }
    }
    for (size_t i = 0; i < members_.size(); ++i) {
        if (TextEqualNoCase(members_[i].name, name)) {
            return i;
        }
    }
    return std::nullopt;
}

HRESULT CDispatchTable::GetIDsOfNames(const OLECHAR* const* names, unsigned count,
                                      DISPID* dispids) const {
    if (names == nullptr || dispids == nullptr || count == 0) {
        return E_INVALIDARG;
    }
    const std::optional<size_t> member = FindName(names[0]);
    dispids[0] = member ? members_[*member].dispid : DISPID_UNKNOWN;
    std::fill(dispids + 1, dispids + count, DISPID_UNKNOWN);
    return member && count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

std::optional<size_t> CDispatchTable::FindMember(DISPID dispid, uint16_t flags) const {
    const uint16_t wanted =
        (flags & kPutFlags) != 0
            ? static_cast<uint16_t>(flags & kPutFlags)
            : static_cast<uint16_t>(flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET));
    const int64_t direct = int64_t{dispid} - lowDispid_;
    const auto first = direct >= 0 && direct < static_cast<int64_t>(firstOfDispid_.size())
                           ? byDispid_.begin() + firstOfDispid_[static_cast<size_t>(direct)]
                       : !firstOfDispid_.empty()
                           ? byDispid_.end()
                           : std::lower_bound(byDispid_.begin(), byDispid_.end(), dispid,
                                              [](const DispidEntry& entry, DISPID id) {
                                                  return entry.dispid < id;
                                              });
    for (auto entry = first; entry != byDispid_.end() && entry->dispid == dispid; ++entry) {
        if ((members_[entry->member].kind & wanted) != 0) {
            return entry->member;
        }
    }
    return std::nullopt;
}

HRESULT CDispatchTable::Invoke(void* instance, DISPID dispid, uint16_t flags, DISPPARAMS* params,
                               VARIANT* result, EXCEPINFO* exception, unsigned* argError) const {
    if (params == nullptr) {
        return E_INVALIDARG;
    }
    const std::optional<size_t> index = FindMember(dispid, flags);
    if (!index) {
        return DISP_E_MEMBERNOTFOUND;
    }
    const DispatchMember& member = members_[*index];
    if (const HRESULT hr = CheckNamedArguments(*params, (flags & kPutFlags) != 0); FAILED(hr)) {
        return hr;
    }
    const size_t count = member.params.size();
    if (params->cArgs != count) {
        return count == 0 && (flags & DISPATCH_PROPERTYGET) != 0 && member.result == VT_DISPATCH
                   ? InvokeDefaultOfResult(instance, *index, flags, params, result, exception,
                                           argError)
                   : DISP_E_BADPARAMCOUNT;
    }
    ArgumentSlots args(count);
    for (size_t i = 0; i < count; ++i) {
        const size_t given = count - 1 - i; // arguments arrive last first
        if (FAILED(args.Prepare(i, params->rgvarg[given], member.params[i].type))) {
            if (argError != nullptr) {
                *argError = static_cast<unsigned>(given);
            }
            return DISP_E_TYPEMISMATCH;
        }
    }
    VARIANT value{};
    const HRESULT hr = call_(instance, *index, args.Values(), value, exception);
    if (SUCCEEDED(hr) && result != nullptr) {
        *result = value;
    } else {
        VariantClear(&value);
    }
    return hr;
}

// `x.Member(args)` where Member is a property without parameters that gives an object: the
// arguments go to that object's default member, as automation's own dispatch does it.
HRESULT CDispatchTable::InvokeDefaultOfResult(void* instance, size_t member, uint16_t flags,
                                              DISPPARAMS* params, VARIANT* result,
                                              EXCEPINFO* exception, unsigned* argError) const {
    VARIANT object{};
    if (const HRESULT hr = call_(instance, member, {}, object, exception); FAILED(hr)) {
        VariantClear(&object);
        return hr;
    }
    if (object.vt != VT_DISPATCH || object.pdispVal == nullptr) {
        VariantClear(&object);
        return DISP_E_BADPARAMCOUNT;
    }
    const HRESULT hr = object.pdispVal->Invoke(DISPID_VALUE, IID_NULL, 0, flags, params, result,
                                               exception, argError);
    VariantClear(&object);
    return hr;
}
