// Creating registered classes from in-process servers, and loading shared libraries.

#include "platform/com/activation.h"
#include "platform/com/cvariant.h"
#include "platform/com/dispatch.h"
#include "platform/com/guid.h"
#include "platform/com/iface_ptr.h"
#include "platform/com/shared_library.h"
#include "platform/com/tests/test_object.h"
#include "platform/com/variant.h"
#include "platform/registry/registry.h"
#include "platform/registry/tests/temp_config_home.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const Text kServerPath = TextFromUtf8(COM_TEST_SERVER_PATH);

// {0C4F2A61-93D7-4E08-B5A2-7F19C63E8D40}: registered to the test server, which does not serve it.
constexpr CLSID kOtherClsid{
    0x0C4F2A61, 0x93D7, 0x4E08, {0xB5, 0xA2, 0x7F, 0x19, 0xC6, 0x3E, 0x8D, 0x40}};

// Each test gets a class store of its own in a fresh $XDG_CONFIG_HOME.
class Activation : public TempConfigHome {
protected:
    static void RegisterServer(const CLSID& clsid, TextView path) {
        ASSERT_TRUE(
            ClassStore::SetValue(u"CLSID\\" + GuidToText(clsid) + u"\\InprocServer32", u"", path));
    }

    static HRESULT Create(const CLSID& clsid, CInterfacePtr<IDispatch>& object,
                          uint32_t context = CLSCTX_INPROC_SERVER) {
        return CoCreateInstance(clsid, nullptr, context, IID_IDispatch, object.PutVoid());
    }
};

TEST_F(Activation, CreatesARegisteredObjectAndCallsIt) {
    ASSERT_EQ(CallDllRegisterServer(kServerPath), S_OK);
    EXPECT_EQ(
        ClassStore::GetValue(u"CLSID\\" + GuidToText(kTestObjectClsid) + u"\\InprocServer32", u""),
        kServerPath);

    CInterfacePtr<IDispatch> object;
    ASSERT_EQ(Create(kTestObjectClsid, object), S_OK);
    ASSERT_TRUE(object);
    const OLECHAR* name = u"add";
    DISPID id = 0;
    ASSERT_EQ(object->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), S_OK);
    VARIANT args[] = {CVariant(4.0).Detach(), CVariant(u"3").Detach()};
    DISPPARAMS params{args, nullptr, 2, 0};
    CVariant result;
    ASSERT_EQ(
        object->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, result.Put(), nullptr, nullptr),
        S_OK);
    EXPECT_EQ(result.Get().dblVal, 7.0);
    for (VARIANT& arg : args) {
        VariantClear(&arg);
    }
}

TEST_F(Activation, FindsClassesByProgId) {
    ASSERT_EQ(CallDllRegisterServer(kServerPath), S_OK);
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(kTestObjectProgId, &clsid), S_OK);
    EXPECT_EQ(clsid, kTestObjectClsid);
    CLSID fromString{};
    ASSERT_EQ(CLSIDFromString(kTestObjectProgId, &fromString), S_OK);
    EXPECT_EQ(fromString, kTestObjectClsid);
    ASSERT_EQ(CLSIDFromString(GuidToText(kOtherClsid).c_str(), &fromString), S_OK);
    EXPECT_EQ(fromString, kOtherClsid);
    EXPECT_EQ(CLSIDFromProgID(u"ComTest.Missing", &clsid), CO_E_CLASSSTRING);
    EXPECT_EQ(CLSIDFromString(u"ComTest.Missing", &clsid), CO_E_CLASSSTRING);
    EXPECT_EQ(CLSIDFromProgID(u"", &clsid), CO_E_CLASSSTRING);
}

TEST_F(Activation, UnregisteredClassesFail) {
    CInterfacePtr<IDispatch> object;
    EXPECT_EQ(Create(kTestObjectClsid, object), REGDB_E_CLASSNOTREG);
    EXPECT_FALSE(object);

    ASSERT_EQ(CallDllRegisterServer(kServerPath), S_OK);
    ASSERT_EQ(CallDllUnregisterServer(kServerPath), S_OK);
    EXPECT_EQ(Create(kTestObjectClsid, object), REGDB_E_CLASSNOTREG);
    CLSID clsid{};
    EXPECT_EQ(CLSIDFromProgID(kTestObjectProgId, &clsid), CO_E_CLASSSTRING);
}

TEST_F(Activation, ReportsWhatWentWrong) {
    const struct {
        const char* what;
        const char16_t* path; // null: the test server
        uint32_t context;
        HRESULT expected;
    } cases[] = {
        {"server that does not serve the class", nullptr, CLSCTX_INPROC_SERVER,
         CLASS_E_CLASSNOTAVAILABLE},
        {"only out-of-process servers asked for", nullptr, CLSCTX_LOCAL_SERVER,
         REGDB_E_CLASSNOTREG},
        {"library that does not exist", u"/nonexistent/libnothing.so", CLSCTX_ALL,
         CO_E_DLLNOTFOUND},
        {"library without the export", u"libm.so.6", CLSCTX_INPROC_SERVER, CO_E_ERRORINDLL},
        {"empty server path", u"", CLSCTX_INPROC_SERVER, REGDB_E_CLASSNOTREG},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RegisterServer(kOtherClsid, c.path != nullptr ? TextView(c.path) : kServerPath);
        CInterfacePtr<IDispatch> object;
        EXPECT_EQ(Create(kOtherClsid, object, c.context), c.expected);
        EXPECT_FALSE(object);
    }
}

TEST_F(Activation, RegistrationHelpersReportLoadFailures) {
    EXPECT_EQ(CallDllRegisterServer(u"/nonexistent/libnothing.so"), CO_E_DLLNOTFOUND);
    EXPECT_EQ(CallDllUnregisterServer(u"libm.so.6"), CO_E_ERRORINDLL);
}

TEST(SharedLibrary, BindsExportsByName) {
    CSharedLibrary library = CSharedLibrary::Open(kServerPath);
    ASSERT_TRUE(library.IsOpen()) << library.Error();
    EXPECT_NE(library.Export<DllGetClassObjectFunction>("DllGetClassObject"), nullptr);
    EXPECT_EQ(library.Symbol("NoSuchExport"), nullptr);
    EXPECT_FALSE(library.Error().empty());

    CSharedLibrary moved = std::move(library);
    EXPECT_TRUE(moved.IsOpen());
    EXPECT_FALSE(library.IsOpen());
    moved.Close();
    EXPECT_FALSE(moved.IsOpen());
}

TEST(SharedLibrary, SaysWhyALibraryDoesNotLoad) {
    const CSharedLibrary library = CSharedLibrary::Open(u"/nonexistent/libnothing.so");
    EXPECT_FALSE(library.IsOpen());
    EXPECT_NE(library.Error().find("libnothing"), std::string::npos) << library.Error();
}

} // namespace
