// The exports of libvbscript.so, the engine's in-process server: its class factory and its
// registration in the class store under CLSID_VBScript and the ProgID "VBScript".

#include "platform/com/activation.h"
#include "platform/com/guid.h"
#include "platform/com/library_class_factory.h"
#include "platform/registry/registry.h"
#include "platform/vbscript/engine.h"

#include <dlfcn.h>
#include <type_traits>

namespace {

ULONG serverLocks = 0;

void LockServer(bool lock) {
    if (lock) {
        ++serverLocks;
    } else if (serverLocks > 0) {
        --serverLocks;
    }
}

CLibraryClassFactory factory(VbsCreateEngine, LockServer);

Text ClassKey() {
    return u"CLSID\\" + GuidToText(CLSID_VBScript);
}

Text OwnPath() {
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&OwnPath), &info);
    return TextFromUtf8(info.dli_fname != nullptr ? info.dli_fname : "");
}

} // namespace

extern "C" __attribute__((visibility("default"))) HRESULT
DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    if (clsid != CLSID_VBScript) {
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    return factory.QueryInterface(iid, object);
}

static_assert(std::is_same_v<decltype(&DllGetClassObject), DllGetClassObjectFunction>);

extern "C" __attribute__((visibility("default"))) HRESULT DllCanUnloadNow() {
    return CVbsEngine::LiveCount() == 0 && serverLocks == 0 ? S_OK : S_FALSE;
}

extern "C" __attribute__((visibility("default"))) HRESULT DllRegisterServer() {
    const Text clsid = GuidToText(CLSID_VBScript);
    // One write, so that a host starting at the same moment never sees half a registration.
    ClassStore::CBatch batch;
    const bool written = ClassStore::SetValue(ClassKey(), u"", u"VBScript Language") &&
                         ClassStore::SetValue(ClassKey() + u"\\InprocServer32", u"", OwnPath()) &&
                         ClassStore::SetValue(ClassKey() + u"\\ProgID", u"", kVbScriptProgId) &&
                         ClassStore::SetValue(Text(kVbScriptProgId) + u"\\CLSID", u"", clsid);
    return written && batch.Commit() ? S_OK : SELFREG_E_CLASS;
}

extern "C" __attribute__((visibility("default"))) HRESULT DllUnregisterServer() {
    ClassStore::DeleteKey(ClassKey());
    ClassStore::DeleteKey(kVbScriptProgId);
    return S_OK;
}
