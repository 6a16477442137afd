// The host kit's named item and site, as the engine reaches them.

#include "platform/com/cvariant.h"
#include "platform/vbscript/engine.h"
#include "platform/vbscript/testing/host_item.h"
#include "platform/vbscript/testing/host_site.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

DISPID IdOf(IDispatch& item, const char16_t* name, HRESULT* hr = nullptr) {
    DISPID id = 0;
    const HRESULT result = item.GetIDsOfNames(IID_NULL, &name, 1, 0, &id);
    if (hr != nullptr) {
        *hr = result;
    }
    return id;
}

// The number a member gives, or the failure as a negative number.
double CallNumber(IDispatch& item, const char16_t* name) {
    CVariant result;
    DISPPARAMS none{};
    const HRESULT hr = item.Invoke(IdOf(item, name), IID_NULL, 0, DISPATCH_METHOD, &none,
                                   result.Put(), nullptr, nullptr);
    return FAILED(hr) ? -1 : result.Get().dblVal;
}

HRESULT Gives(double value, VARIANT* result) {
    result->vt = VT_R8;
    result->dblVal = value;
    return S_OK;
}

TEST(HostItemTest, MembersAreFoundByNameWithoutRegardToCaseAndEachAnswersItsOwn) {
    CHostItem item({{u"One", [](DISPPARAMS&, VARIANT* r) { return Gives(1, r); }},
                    {u"Two", [](DISPPARAMS&, VARIANT* r) { return Gives(2, r); }}});
    EXPECT_EQ(CallNumber(item, u"one"), 1);
    EXPECT_EQ(CallNumber(item, u"TWO"), 2);
    HRESULT hr = S_OK;
    EXPECT_EQ(IdOf(item, u"Three", &hr), DISPID_UNKNOWN);
    EXPECT_EQ(hr, DISP_E_UNKNOWNNAME);
    CVariant result;
    DISPPARAMS none{};
    EXPECT_EQ(item.Invoke(42, IID_NULL, 0, DISPATCH_METHOD, &none, result.Put(), nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
}

TEST(HostItemTest, WithOthersEveryOtherNameIsOneMoreMember) {
    CHostItem item({{u"One", [](DISPPARAMS&, VARIANT* r) { return Gives(1, r); }}},
                   [](DISPPARAMS&, VARIANT* r) { return Gives(7, r); });
    EXPECT_EQ(CallNumber(item, u"One"), 1);
    EXPECT_EQ(CallNumber(item, u"Anything"), 7);
    EXPECT_EQ(IdOf(item, u"else"), IdOf(item, u"Anything"));
}

TEST(HostSiteTest, ScriptsReachTheItemsAndEachErrorIsToldAsItIsReported) {
    std::vector<double> args;
    CHostItem item({{u"Take", [&args](DISPPARAMS& params, VARIANT*) {
                         CVariant value = CVariant::Copy(ArgumentValue(params.rgvarg[0]));
                         value.ChangeType(VT_R8);
                         args.push_back(value.Get().dblVal);
                         return S_OK;
                     }}});
    CHostSite site;
    site.AddItem(u"Kit", item);
    std::vector<std::string> told;
    site.onError = [&told](const ReportedError& error) {
        told.push_back(std::to_string(error.line) + " " + error.description);
    };
    CInterfacePtr<IActiveScript> engine;
    CInterfacePtr<IActiveScriptParse> parse;
    ASSERT_EQ(VbsCreateEngine(IID_IActiveScript, engine.PutVoid()), S_OK);
    ASSERT_EQ(engine.As(parse), S_OK);
    engine->SetScriptSite(&site);
    parse->InitNew();
    engine->AddNamedItem(u"Kit", SCRIPTITEM_ISVISIBLE | SCRIPTITEM_GLOBALMEMBERS);
    engine->SetScriptState(SCRIPTSTATE_CONNECTED);
    parse->ParseScriptText(u"x = 2\r\nTake x\r\nKit.Take x + 1\r\ny = 1 / 0", nullptr, nullptr,
                           nullptr, 0, 0, 0, nullptr, nullptr);
    engine->Close();
    EXPECT_EQ(args, (std::vector<double>{2, 3}));
    ASSERT_EQ(site.errors.size(), 1u);
    EXPECT_EQ(site.errors[0].number, 11);
    EXPECT_EQ(told, (std::vector<std::string>{"3 Division by zero"}));
}

} // namespace
