#include "olvane/class_factory.h"

#include "olvane/functset.h"
#include "olvane/module.h"
#include "platform/com/library_class_factory.h"

namespace {

HRESULT CreateFunctSet(REFIID iid, void** object) {
    const CInterfacePtr<CFunctSet> created = CFunctSet::Create();
    return created ? created->QueryInterface(iid, object) : E_OUTOFMEMORY;
}

// LockServer holds the module, as a live object does.
void LockModule(bool lock) {
    if (lock) {
        OlvaneModule::Lock();
    } else {
        OlvaneModule::Unlock();
    }
}

CLibraryClassFactory factory(CreateFunctSet, LockModule);

} // namespace

IClassFactory& FunctSetClassFactory() {
    return factory;
}
