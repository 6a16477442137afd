// The exports of libvbscript.so, the engine's in-process server: the class factories of the
// engine and of its RegExp object, and their registration in the class store (the ProgIDs
// "VBScript" and "VBScript.RegExp").

#include "platform/com/served_classes.h"
#include "platform/vbscript/engine.h"
#include "platform/vbscript/regexp/regexp_object.h"

namespace {

CLibraryClassFactory engineFactory(VbsCreateEngine, ServedLockServer);
CLibraryClassFactory regExpFactory(VbsCreateRegExp, ServedLockServer);

// {5D3A8E21-7C4B-4F0E-9B62-1A8C3E5F7D94}
constexpr CLSID CLSID_VBScriptRegExp{
    0x5D3A8E21, 0x7C4B, 0x4F0E, {0x9B, 0x62, 0x1A, 0x8C, 0x3E, 0x5F, 0x7D, 0x94}};

const ServedClass kClasses[] = {
    {CLSID_VBScript, u"VBScript Language", kVbScriptProgId, engineFactory},
    {CLSID_VBScriptRegExp, u"VBScript RegExp", u"VBScript.RegExp", regExpFactory},
};

} // namespace

CALC_SERVED_EXPORTS(kClasses, CVbsEngine::LiveCount())
