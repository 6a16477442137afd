#pragma once
// The class factory of an in-process server: it lives as long as the library, so references do
// not count; what it makes and how the library counts server locks are the library's own.

#include "platform/com/unknown.h"

class CLibraryClassFactory final : public IClassFactory {
public:
    using CreateFunction = HRESULT (*)(REFIID iid, void** object);
    using LockFunction = void (*)(bool lock);

    CLibraryClassFactory(CreateFunction create, LockFunction lock) : create_(create), lock_(lock) {}

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT LockServer(bool lock) override;

private:
    CreateFunction create_;
    LockFunction lock_;
};
