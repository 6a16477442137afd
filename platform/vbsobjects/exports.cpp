// The exports of libvbsobjects.so, the only symbols it makes visible: the class factories of
// its objects and their registration in the class store.

#include "platform/com/served_classes.h"
#include "platform/vbsobjects/dictionary.h"
#include "platform/vbsobjects/vbsobjects_ids.h"

namespace {

CLibraryClassFactory dictionaryFactory(CreateDictionary, ServedLockServer);

const ServedClass kClasses[] = {
    {CLSID_ScriptingDictionary, u"Scripting Dictionary", kDictionaryProgId, dictionaryFactory},
};

} // namespace

CALC_SERVED_EXPORTS(kClasses, LiveDictionaries())
