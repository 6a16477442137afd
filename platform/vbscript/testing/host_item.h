#pragma once
// CHostItem: a small named item for a host that keeps its engine to itself: a few members by
// name, each a function, or a function for every name. It lives as long as its engine (on the
// stack of a test or of main): its reference count is not kept. It has no type information.

#include "platform/com/dispatch.h"
#include "platform/text/text.h"

#include <functional>
#include <vector>

class CHostItem final : public IDispatch {
public:
    // One call of a member: the arguments as the engine passed them (the last first), where
    // the result goes (null when none is wanted).
    using Call = std::function<HRESULT(DISPPARAMS& params, VARIANT* result)>;
    struct Member {
        TextView name; // matched without regard to case
        Call call;
    };

    // With `others`, every name not among the members is one more member that `others`
    // answers.
    explicit CHostItem(std::vector<Member> members, Call others = {});

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT GetTypeInfoCount(unsigned* count) override;
    HRESULT GetTypeInfo(unsigned index, LCID locale, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID iid, const OLECHAR* const* names, unsigned count, LCID locale,
                          DISPID* dispids) override;
    HRESULT Invoke(DISPID member, REFIID iid, LCID locale, uint16_t flags, DISPPARAMS* params,
                   VARIANT* result, EXCEPINFO* exception, unsigned* argError) override;

private:
    std::vector<Member> members_; // member k has dispatch id k + 1
    Call others_;                 // dispatch id members_.size() + 1
};

// The argument as a value: a reference to a variant followed.
const VARIANT& ArgumentValue(const VARIANT& argument);
