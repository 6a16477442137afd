// The exports of an in-process server whose one class is the test object.

#include "platform/com/activation.h"
#include "platform/com/guid.h"
#include "platform/com/library_class_factory.h"
#include "platform/com/tests/test_object.h"
#include "platform/registry/registry.h"

#include <dlfcn.h>
#include <type_traits>

namespace {

HRESULT CreateTestObject(REFIID iid, void** object) {
    return CTestObject::Create()->QueryInterface(iid, object);
}

CLibraryClassFactory factory(CreateTestObject, [](bool) {});

Text ClassKey() {
    return u"CLSID\\" + GuidToText(kTestObjectClsid);
}

Text OwnPath() {
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&OwnPath), &info);
    return TextFromUtf8(info.dli_fname != nullptr ? info.dli_fname : "");
}

} // namespace

extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    *object = nullptr;
    if (clsid != kTestObjectClsid) {
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    return factory.QueryInterface(iid, object);
}

static_assert(std::is_same_v<decltype(&DllGetClassObject), DllGetClassObjectFunction>);

extern "C" HRESULT DllRegisterServer() {
    const bool written = ClassStore::SetValue(ClassKey(), u"", u"Test Object") &&
                         ClassStore::SetValue(ClassKey() + u"\\InprocServer32", u"", OwnPath()) &&
                         ClassStore::SetValue(kTestObjectProgId + Text(u"\\CLSID"), u"",
                                              GuidToText(kTestObjectClsid));
    return written ? S_OK : SELFREG_E_CLASS;
}

extern "C" HRESULT DllUnregisterServer() {
    ClassStore::DeleteKey(ClassKey());
    ClassStore::DeleteKey(kTestObjectProgId);
    return S_OK;
}
