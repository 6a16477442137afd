// Where the device's script libraries are installed here, and their registration.

#include "olvane/olvane_ids.h"
#include "platform/com/activation.h"
#include "platform/com/guid.h"
#include "platform/com/iface_ptr.h"
#include "platform/registry/registry.h"
#include "platform/registry/testing/temporary_settings.h"
#include "platform/vbscript/script_host.h"
#include "platform/vbsobjects/vbsobjects_ids.h"
#include "scripting/script_libraries.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

const std::filesystem::path kOlvane = OLVANE_LIBRARY_PATH;
const std::filesystem::path kVbScript = VBSCRIPT_LIBRARY_PATH;
const std::filesystem::path kVbsObjects = VBSOBJECTS_LIBRARY_PATH;

TEST(ScriptLibrariesTest, TheFolderOfTheScriptObjectLibraryStandsForWindows) {
    EXPECT_EQ(InstalledLibraryFolder(), std::filesystem::absolute(kOlvane).parent_path());
    EXPECT_EQ(kVbScript.parent_path(), kOlvane.parent_path()) << "both are installed together";
}

TEST(ScriptLibrariesTest, DevicePathsMapOntoLibraryFiles) {
    const std::filesystem::path folder = InstalledLibraryFolder();
    struct Case {
        TextView devicePath;
        std::filesystem::path path; // empty: not a library of the folder
    };
    const Case cases[] = {
        {u"\\Windows\\vbscript.dll", folder / "libvbscript.so"},
        {u"\\Windows\\Olvane.dll", folder / "libOlvane.so"},
        {u"\\windows\\pvbhost2.DLL", folder / "libpvbhost2.so"},
        {u"\\Windows\\sub\\x.dll", {}},
        {u"\\Windows\\.dll", {}},
        {u"\\Windows\\notes.txt", {}},
        {u"\\My Documents\\x.dll", {}},
        {u"vbscript.dll", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InstalledLibraryPath(c.devicePath), c.path) << TextToUtf8(c.devicePath);
    }
    EXPECT_EQ(InstalledLibraryPath(u"\\Windows\\vbscript.dll"), kVbScript);
}

TEST(ScriptLibrariesTest, TheDevicesLibrariesInOrder) {
    const auto names = ScriptLibraryNames();
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[0], u"\\Windows\\vbscript.dll");
    EXPECT_EQ(names[1], u"\\Windows\\pvbhost2.dll");
    EXPECT_EQ(names[2], u"\\Windows\\pvbform2.dll");
    EXPECT_EQ(names[3], u"\\Windows\\Olvane.dll");
    EXPECT_EQ(names[4], u"\\Windows\\vbsobjects.dll");
}

TEST(ScriptLibrariesTest, RegistrationWritesTheEngineAndTheScriptObjectIntoTheStore) {
    const CTemporarySettings config("calc-script");
    const auto serverOf = [](const CLSID& clsid) {
        return ClassStore::GetValue(u"CLSID\\" + GuidToText(clsid) + u"\\InprocServer32", u"");
    };
    ASSERT_FALSE(serverOf(CLSID_VBScript).has_value()) << "the test's store starts empty";
    RegisterScriptLibraries();
    EXPECT_EQ(serverOf(CLSID_VBScript), TextFromUtf8(kVbScript.string()));
    EXPECT_EQ(serverOf(CLSID_FunctSetFace), TextFromUtf8(kOlvane.string()));
    EXPECT_EQ(serverOf(CLSID_ScriptingDictionary), TextFromUtf8(kVbsObjects.string()));

    CInterfacePtr<IActiveScript> engine;
    ASSERT_EQ(CoCreateInstance(CLSID_VBScript, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveScript,
                               engine.PutVoid()),
              S_OK);
    EXPECT_TRUE(engine);
}

TEST(ScriptLibrariesTest, AStoreChangedSinceTheLastRegistrationIsRegisteredAgain) {
    const auto engineServer = [] {
        return ClassStore::GetValue(u"CLSID\\" + GuidToText(CLSID_VBScript) + u"\\InprocServer32",
                                    u"");
    };
    const Text expected = TextFromUtf8(kVbScript.string());
    {
        const CTemporarySettings config("calc-script");
        RegisterScriptLibraries();
        ASSERT_EQ(engineServer(), expected);
        RegisterScriptLibraries();
        EXPECT_EQ(engineServer(), expected) << "registering again keeps the registration";
        ClassStore::DeleteKey(u"CLSID\\" + GuidToText(CLSID_VBScript));
        ASSERT_EQ(engineServer(), std::nullopt);
        RegisterScriptLibraries();
        EXPECT_EQ(engineServer(), expected) << "a registration removed since is made again";
    }
    const CTemporarySettings other("calc-script");
    RegisterScriptLibraries();
    EXPECT_EQ(engineServer(), expected) << "another store gets its own registration";
}

} // namespace
