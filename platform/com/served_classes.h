#pragma once
// What the four exports of an in-process server do, given the classes it serves: hand out
// their factories, count server locks, and write or delete their entries in the class store.
// Each server links its own copy, so the lock count and the library path are its own.

#include "platform/com/activation.h"
#include "platform/com/library_class_factory.h"
#include "platform/text/text.h"

#include <span>
#include <type_traits>

struct ServedClass {
    const CLSID& clsid;
    TextView name;   // the class key's default value
    TextView progId; // version-independent
    CLibraryClassFactory& factory;
};

// The LockFunction of the server's factories.
void ServedLockServer(bool lock);
// DllCanUnloadNow's answer, given how many of the server's objects are alive.
HRESULT ServedCanUnload(size_t liveObjects);
HRESULT ServedGetClassObject(std::span<const ServedClass> classes, REFCLSID clsid, REFIID iid,
                             void** object);
// Every class in one write, so that a host starting at the same moment never sees half a
// registration; the library's path is the one it was loaded from.
HRESULT ServedRegister(std::span<const ServedClass> classes);
HRESULT ServedUnregister(std::span<const ServedClass> classes);

// The four exports themselves, the only symbols a server makes visible: `classes` is its table
// of served classes, `liveObjects` an expression counting its objects alive.
#define CALC_SERVED_EXPORTS(classes, liveObjects)                                                  \
    extern "C" __attribute__((visibility("default"))) HRESULT DllGetClassObject(                   \
        REFCLSID clsid, REFIID iid, void** object) {                                               \
        return ServedGetClassObject(classes, clsid, iid, object);                                  \
    }                                                                                              \
    static_assert(std::is_same_v<decltype(&DllGetClassObject), DllGetClassObjectFunction>);        \
    extern "C" __attribute__((visibility("default"))) HRESULT DllCanUnloadNow() {                  \
        return ServedCanUnload(liveObjects);                                                       \
    }                                                                                              \
    extern "C" __attribute__((visibility("default"))) HRESULT DllRegisterServer() {                \
        return ServedRegister(classes);                                                            \
    }                                                                                              \
    extern "C" __attribute__((visibility("default"))) HRESULT DllUnregisterServer() {              \
        return ServedUnregister(classes);                                                          \
    }
