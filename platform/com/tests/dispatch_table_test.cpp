// Dispatch by name through a member table: name binding, member choice, argument conversion.

#include "platform/com/bstr.h"
#include "platform/com/cvariant.h"
#include "platform/com/dispatch_table.h"
#include "platform/com/table_object.h"
#include "platform/com/table_type_info.h"
#include "platform/com/tests/test_object.h"
#include "platform/com/variant.h"
#include "platform/com/variant_enumerator.h"

#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <vector>

namespace {

DISPID IdOf(IDispatch& object, const char16_t* name, HRESULT* hr = nullptr) {
    DISPID id = 12345;
    const HRESULT result = object.GetIDsOfNames(IID_NULL, &name, 1, LOCALE_EN_US, &id);
    if (hr != nullptr) {
        *hr = result;
    }
    return id;
}

// Arguments in reading order; DISPPARAMS wants them last first.
struct Call {
    explicit Call(std::vector<CVariant> args) {
        for (auto it = args.rbegin(); it != args.rend(); ++it) {
            values.push_back(it->Detach());
        }
    }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    ~Call() {
        for (VARIANT& v : values) {
            VariantClear(&v);
        }
    }
    DISPPARAMS Params() {
        return {values.data(), nullptr, static_cast<unsigned>(values.size()), 0};
    }

    std::vector<VARIANT> values;
};

HRESULT Invoke(IDispatch& object, DISPID id, uint16_t flags, std::vector<CVariant> args,
               CVariant& result, unsigned* argError = nullptr) {
    Call call(std::move(args));
    DISPPARAMS params = call.Params();
    return object.Invoke(id, IID_NULL, LOCALE_EN_US, flags, &params, result.Put(), nullptr,
                         argError);
}

constexpr uint16_t kCall = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

TEST(DispatchTable, ExactNamesMatchFromTheEnd) {
    const auto object = CTestObject::Create();
    EXPECT_EQ(IdOf(*object, u"Add"), kDispidAdd);
    EXPECT_EQ(IdOf(*object, u"Twin"), kDispidTwinLast);
    EXPECT_EQ(IdOf(*object, u"Mixed"), kDispidMixedCase);
    EXPECT_EQ(IdOf(*object, u"MIXED"), kDispidUpperCase);
}

TEST(DispatchTable, OtherSpellingsMatchWithoutCaseFromTheStart) {
    const auto object = CTestObject::Create();
    EXPECT_EQ(IdOf(*object, u"ADD"), kDispidAdd);
    EXPECT_EQ(IdOf(*object, u"value"), DISPID_VALUE);
    EXPECT_EQ(IdOf(*object, u"TWIN"), kDispidTwinFirst);
    EXPECT_EQ(IdOf(*object, u"mixed"), kDispidMixedCase);
}

TEST(DispatchTable, UnknownNamesFail) {
    const auto object = CTestObject::Create();
    HRESULT hr = S_OK;
    EXPECT_EQ(IdOf(*object, u"Subtract", &hr), DISPID_UNKNOWN);
    EXPECT_EQ(hr, DISP_E_UNKNOWNNAME);
    EXPECT_EQ(IdOf(*object, u"Ad", &hr), DISPID_UNKNOWN);
    EXPECT_EQ(hr, DISP_E_UNKNOWNNAME);

    const OLECHAR* names[] = {u"Add", u"a"}; // no named arguments
    DISPID ids[2] = {0, 0};
    EXPECT_EQ(object->GetIDsOfNames(IID_NULL, names, 2, LOCALE_EN_US, ids), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids[0], kDispidAdd);
    EXPECT_EQ(ids[1], DISPID_UNKNOWN);
}

// Dispatch ids close together are indexed directly, far apart searched: either way a call
// finds the first member of its id whose kind it allows, and none for an id not there.
TEST(DispatchTable, FindsTheMemberOfEachIdAndKind) {
    struct Case {
        DISPID dispid;
        uint16_t flags;
        std::optional<size_t> member;
    };
    const auto check = [](std::span<const DispatchMember> members, std::span<const Case> cases) {
        const CDispatchTable table(members, nullptr);
        for (const Case& c : cases) {
            EXPECT_EQ(table.FindMember(c.dispid, c.flags), c.member)
                << "dispid " << c.dispid << " flags " << c.flags;
        }
    };
    static constexpr DispatchMember kClose[] = {
        {u"Item", DISPID_VALUE, DISPATCH_PROPERTYGET, {}, VT_VARIANT},
        {u"Item", DISPID_VALUE, DISPATCH_PROPERTYPUT, {}, VT_EMPTY},
        {u"Run", 3, DISPATCH_METHOD, {}, VT_EMPTY},
        {u"_NewEnum", DISPID_NEWENUM, DISPATCH_METHOD, {}, VT_UNKNOWN},
        {u"Ref", 3, DISPATCH_PROPERTYPUTREF, {}, VT_EMPTY},
    };
    const Case close[] = {
        {DISPID_VALUE, kCall, 0},
        {DISPID_VALUE, DISPATCH_PROPERTYPUT, 1},
        {DISPID_VALUE, DISPATCH_PROPERTYPUTREF, std::nullopt},
        {3, kCall, 2},
        {3, DISPATCH_PROPERTYPUTREF, 4},
        {DISPID_NEWENUM, DISPATCH_METHOD, 3},
        {1, kCall, std::nullopt},  // a gap inside the range
        {-5, kCall, std::nullopt}, // below it
        {4, kCall, std::nullopt},  // above it
    };
    check(kClose, close);
    static constexpr DispatchMember kFar[] = {
        {u"Low", -100, DISPATCH_METHOD, {}, VT_EMPTY},
        {u"High", 0x60020000, DISPATCH_PROPERTYGET, {}, VT_I4},
        {u"High", 0x60020000, DISPATCH_PROPERTYPUT, {}, VT_EMPTY},
    };
    const Case far[] = {
        {-100, kCall, 0},
        {0x60020000, kCall, 1},
        {0x60020000, DISPATCH_PROPERTYPUT, 2},
        {0, kCall, std::nullopt},
        {0x60020001, kCall, std::nullopt},
    };
    check(kFar, far);
}

TEST(DispatchTable, ConvertsArgumentsToTheDeclaredTypes) {
    const auto object = CTestObject::Create();
    CVariant result;
    ASSERT_EQ(
        Invoke(*object, kDispidAdd, DISPATCH_METHOD, {CVariant(u"3"), CVariant(true)}, result),
        S_OK);
    EXPECT_EQ(result.Type(), VT_R8);
    EXPECT_EQ(result.Get().dblVal, 2.0); // "3" is 3.0 and True is -1

    ASSERT_EQ(Invoke(*object, kDispidRepeat, kCall, {CVariant(12.5), CVariant(u"2.5")}, result),
              S_OK);
    EXPECT_EQ(result.String(), u"12.512.5"); // INT parameter rounds half to even
}

TEST(DispatchTable, VariantParametersReceiveTheValueBehindAReference) {
    const auto object = CTestObject::Create();
    double number = 4.25;
    VARIANT reference{};
    reference.vt = VT_R8 | VT_BYREF;
    reference.pdblVal = &number;
    DISPPARAMS params{&reference, nullptr, 1, 0};
    CVariant result;
    ASSERT_EQ(object->Invoke(kDispidDescribe, IID_NULL, LOCALE_EN_US, kCall, &params, result.Put(),
                             nullptr, nullptr),
              S_OK);
    EXPECT_EQ(result.String(), u"5:4.25");

    ASSERT_EQ(Invoke(*object, kDispidDescribe, kCall, {CVariant(u"as is")}, result), S_OK);
    EXPECT_EQ(result.String(), u"8:as is");
}

TEST(DispatchTable, AMismatchNamesTheArgumentAndCallsNothing) {
    const auto object = CTestObject::Create();
    CVariant result;
    unsigned argError = 99;
    EXPECT_EQ(Invoke(*object, kDispidAdd, DISPATCH_METHOD, {CVariant(1.0), CVariant(u"x")}, result,
                     &argError),
              DISP_E_TYPEMISMATCH);
    EXPECT_EQ(argError, 0u); // the last argument sits first in rgvarg
    EXPECT_EQ(Invoke(*object, kDispidAdd, DISPATCH_METHOD, {CVariant(u"x"), CVariant(1.0)}, result,
                     &argError),
              DISP_E_TYPEMISMATCH);
    EXPECT_EQ(argError, 1u);
    EXPECT_EQ(Invoke(*object, kDispidRepeat, DISPATCH_METHOD, {CVariant(u"a"), CVariant(1e10)},
                     result, &argError),
              DISP_E_TYPEMISMATCH); // overflow is a mismatch too
    EXPECT_EQ(object->Calls(), 0);
    EXPECT_EQ(result.Type(), VT_EMPTY);
}

TEST(DispatchTable, ChecksTheArgumentCount) {
    const auto object = CTestObject::Create();
    CVariant result;
    EXPECT_EQ(Invoke(*object, kDispidAdd, DISPATCH_METHOD, {CVariant(1.0)}, result),
              DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(Invoke(*object, kDispidAdd, DISPATCH_METHOD,
                     {CVariant(1.0), CVariant(2.0), CVariant(3.0)}, result),
              DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(object->Calls(), 0);
}

TEST(DispatchTable, GetAndPutShareOneDispatchId) {
    const auto object = CTestObject::Create(1.0);
    VARIANT value = CVariant(u"6.5").Detach();
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS put{&value, &named, 1, 1};
    EXPECT_EQ(object->Invoke(DISPID_VALUE, IID_NULL, LOCALE_EN_US, DISPATCH_PROPERTYPUT, &put,
                             nullptr, nullptr, nullptr),
              S_OK);
    EXPECT_EQ(object->Value(), 6.5);

    CVariant result;
    ASSERT_EQ(Invoke(*object, DISPID_VALUE, DISPATCH_PROPERTYGET, {}, result), S_OK);
    EXPECT_EQ(result.Get().dblVal, 6.5);
    ASSERT_EQ(Invoke(*object, DISPID_VALUE, kCall, {}, result), S_OK);
    EXPECT_EQ(result.Get().dblVal, 6.5);

    // A put must name its value; a get is no method.
    DISPPARAMS unnamed{&value, nullptr, 1, 0};
    EXPECT_EQ(object->Invoke(DISPID_VALUE, IID_NULL, LOCALE_EN_US, DISPATCH_PROPERTYPUT, &unnamed,
                             nullptr, nullptr, nullptr),
              DISP_E_PARAMNOTFOUND);
    EXPECT_EQ(Invoke(*object, DISPID_VALUE, DISPATCH_METHOD, {}, result), DISP_E_MEMBERNOTFOUND);
    VariantClear(&value);
}

TEST(DispatchTable, MethodsAnswerPropertyGetCallsAndReportFailures) {
    const auto object = CTestObject::Create();
    CVariant result;
    ASSERT_EQ(Invoke(*object, kDispidTwinFirst, kCall, {}, result), S_OK);
    EXPECT_EQ(result.Get().lVal, kDispidTwinFirst);
    EXPECT_EQ(Invoke(*object, kDispidTwinFirst, DISPATCH_PROPERTYPUT, {}, result),
              DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(Invoke(*object, 999, kCall, {}, result), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(Invoke(*object, kDispidFail, kCall, {}, result), E_FAIL);

    Call call({CVariant(1.0), CVariant(2.0)});
    DISPPARAMS params = call.Params();
    DISPID named[] = {0, 1};
    params.rgdispidNamedArgs = named;
    params.cNamedArgs = 2;
    EXPECT_EQ(object->Invoke(kDispidAdd, IID_NULL, LOCALE_EN_US, DISPATCH_METHOD, &params, nullptr,
                             nullptr, nullptr),
              DISP_E_NONAMEDARGS);
}

TEST(TableTypeInfo, DescribesAndInvokesLikeTheObject) {
    const auto object = CTestObject::Create();
    CInterfacePtr<ITypeInfo> info;
    ASSERT_EQ(object->GetTypeInfo(0, LOCALE_EN_US, info.Put()), S_OK);
    CInterfacePtr<IUnknown> unknown;
    ASSERT_EQ(info.As(unknown), S_OK);

    unsigned count = 0;
    ASSERT_EQ(info->GetMemberCount(&count), S_OK);
    EXPECT_EQ(count, CTestObject::Table().Members().size());
    const DispatchMember* member = nullptr;
    ASSERT_EQ(info->GetMember(0, &member), S_OK);
    EXPECT_EQ(member->name, u"Add");
    EXPECT_EQ(info->GetMember(count, &member), TYPE_E_ELEMENTNOTFOUND);

    const OLECHAR* name = u"add";
    DISPID id = 0;
    ASSERT_EQ(info->GetIDsOfNames(&name, 1, &id), S_OK);
    Call call({CVariant(2.0), CVariant(u"0.5")});
    DISPPARAMS params = call.Params();
    CVariant result;
    ASSERT_EQ(
        info->Invoke(object.Get(), id, DISPATCH_METHOD, &params, result.Put(), nullptr, nullptr),
        S_OK);
    EXPECT_EQ(result.Get().dblVal, 2.5);
}

TEST(DispatchTable, RefusesMembersWithTooManyParameters) {
    static constexpr DispatchParam kMany[CDispatchTable::kMaxParams + 1] = {};
    static constexpr DispatchMember kTable[] = {{u"Many", 1, DISPATCH_METHOD, kMany, VT_EMPTY}};
    EXPECT_THROW(CDispatchTable(kTable, nullptr), std::invalid_argument);
}

// A collection whose default member doubles its index, and a property giving another one.
class CNestingObject final : public CTableObject<CNestingObject> {
public:
    static const CDispatchTable& Table() {
        static constexpr DispatchParam kIndex[] = {{u"index", VT_I4}};
        static constexpr DispatchMember kNestingMembers[] = {
            {u"Item", DISPID_VALUE, DISPATCH_PROPERTYGET, kIndex, VT_I4},
            {u"Inner", 1, DISPATCH_PROPERTYGET, {}, VT_DISPATCH},
            {u"Number", 2, DISPATCH_PROPERTYGET, {}, VT_I4},
        };
        static const CDispatchTable table(kNestingMembers, &Call, u"Nesting");
        return table;
    }

private:
    static HRESULT Call(void*, size_t member, std::span<const VARIANT> args, VARIANT& result,
                        EXCEPINFO*) {
        if (member == 1) {
            result.vt = VT_DISPATCH;
            result.pdispVal = MakeTableObject<CNestingObject>().Detach();
            return S_OK;
        }
        result.vt = VT_I4;
        result.lVal = member == 0 ? args[0].lVal * 2 : 7;
        return S_OK;
    }
};

TEST(DispatchTable, ArgumentsOfAnObjectPropertyGoToItsDefaultMember) {
    const CInterfacePtr<IDispatch> object = MakeTableObject<CNestingObject>();
    CVariant result;
    EXPECT_EQ(Invoke(*object, 1, kCall, {CVariant(int32_t{21})}, result), S_OK);
    EXPECT_EQ(result.Type(), VT_I4);
    EXPECT_EQ(result.Get().lVal, 42);
    // A property whose value is no object takes no arguments.
    EXPECT_EQ(Invoke(*object, 2, kCall, {CVariant(int32_t{1})}, result), DISP_E_BADPARAMCOUNT);
}

TEST(DispatchTable, TypeInformationNamesTheTypeItsTableNames) {
    const CInterfacePtr<IDispatch> named = MakeTableObject<CNestingObject>();
    CInterfacePtr<ITypeInfo> info;
    ASSERT_EQ(named->GetTypeInfo(0, 0, info.Put()), S_OK);
    BSTR name = nullptr;
    EXPECT_EQ(info->GetTypeName(&name), S_OK);
    EXPECT_EQ(BstrView(name), u"Nesting");
    SysFreeString(name);

    const auto unnamed = CTestObject::Create();
    ASSERT_EQ(unnamed->GetTypeInfo(0, 0, info.Put()), S_OK);
    EXPECT_EQ(info->GetTypeName(&name), S_FALSE);
    EXPECT_EQ(name, nullptr);
}

TEST(VariantEnumerator, GivesItsSnapshotInOrderAndClonesKeepTheirPlace) {
    std::vector<CVariant> items;
    items.emplace_back(int32_t{1});
    items.emplace_back(u"two");
    items.emplace_back(3.0);
    const CInterfacePtr<IEnumVARIANT> walk = CreateVariantEnumerator(std::move(items));
    VARIANT first{};
    ULONG fetched = 0;
    ASSERT_EQ(walk->Next(1, &first, &fetched), S_OK);
    EXPECT_EQ(fetched, 1u);
    EXPECT_EQ(first.lVal, 1);
    CInterfacePtr<IEnumVARIANT> twin;
    ASSERT_EQ(walk->Clone(twin.Put()), S_OK);
    VARIANT rest[3]{};
    EXPECT_EQ(walk->Next(3, rest, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 2u);
    EXPECT_EQ(BstrView(rest[0].bstrVal), u"two");
    EXPECT_EQ(rest[1].dblVal, 3.0);
    VariantClear(&rest[0]);
    EXPECT_EQ(twin->Skip(5), S_FALSE);
    EXPECT_EQ(twin->Reset(), S_OK);
    EXPECT_EQ(twin->Skip(3), S_OK);
    EXPECT_EQ(twin->Next(1, rest, nullptr), S_FALSE);
}

} // namespace
