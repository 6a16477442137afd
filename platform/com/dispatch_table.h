#pragma once
// Dispatch by name from a table of member descriptions: binds names to dispatch ids and turns
// an Invoke into a call of one member with its arguments converted to the declared types.
// Numeric arguments are converted in place on the stack: a call allocates nothing unless an
// argument has to become a string.

#include "platform/com/dispatch.h"
#include "platform/text/text.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// Calls member `member` (its index in the table) of `instance`. `args` follow the declaration
// order, each of the declared type (VT_INT as VT_I4; VT_VARIANT as the caller gave it, with a
// reference followed); they are borrowed for the call. `result` starts empty and is handed to
// the caller on success. A failure is returned to the caller of Invoke as it is.
using DispatchCall = HRESULT (*)(void* instance, size_t member, std::span<const VARIANT> args,
                                 VARIANT& result, EXCEPINFO* exception);

class CDispatchTable {
public:
    static constexpr size_t kMaxParams = 16;

    // `members` and `typeName` must outlive the table (they are normally static). Throws
    // std::invalid_argument for a member with more than kMaxParams parameters.
    CDispatchTable(std::span<const DispatchMember> members, DispatchCall call,
                   TextView typeName = {});

    // The member name is matched first exactly, searching from the table's end, then without
    // regard to case from its start. Parameter names are not bound (there are no named
    // arguments): they get DISPID_UNKNOWN and the call fails with DISP_E_UNKNOWNNAME.
    HRESULT GetIDsOfNames(const OLECHAR* const* names, unsigned count, DISPID* dispids) const;

    // Picks the member by dispatch id and by kind: a put for PROPERTYPUT(REF), else a method or
    // a get as `flags` allow. Fails with DISP_E_MEMBERNOTFOUND, DISP_E_BADPARAMCOUNT,
    // DISP_E_NONAMEDARGS / DISP_E_PARAMNOTFOUND for named arguments other than a put's value,
    // or DISP_E_TYPEMISMATCH with *argError set when an argument does not convert; the member
    // runs only when all arguments have converted. Arguments given to a get without parameters
    // whose result is an object go to that object's default member (`m.SubMatches(0)`).
    HRESULT Invoke(void* instance, DISPID dispid, uint16_t flags, DISPPARAMS* params,
                   VARIANT* result, EXCEPINFO* exception, unsigned* argError) const;

    std::span<const DispatchMember> Members() const { return members_; }
    // The name of the type the table describes; empty when it has none.
    TextView TypeName() const { return typeName_; }
    // The index of the member a call with these flags reaches.
    std::optional<size_t> FindMember(DISPID dispid, uint16_t flags) const;

private:
    struct DispidEntry {
        DISPID dispid;
        uint32_t member;
    };

    std::optional<size_t> FindName(TextView name) const;
    HRESULT InvokeDefaultOfResult(void* instance, size_t member, uint16_t flags, DISPPARAMS* params,
                                  VARIANT* result, EXCEPINFO* exception, unsigned* argError) const;

    std::span<const DispatchMember> members_;
    DispatchCall call_;
    TextView typeName_;
    std::vector<DispidEntry> byDispid_; // sorted by dispatch id, table order among equals
    // Where each dispatch id from lowDispid_ on starts in byDispid_, when the ids lie close
    // together (as tables number their members): a call finds its member without a search.
    DISPID lowDispid_ = 0;
    std::vector<uint32_t> firstOfDispid_;
};
