#pragma once
// What the tests of the library share: a class store of their own, calls by name through
// IDispatch, and private copies of the library with state of their own.

#include "olvane/olvane_ids.h"
#include "olvane/tests/recording_callback.h"
#include "platform/com/cvariant.h"
#include "platform/com/dispatch.h"
#include "platform/com/shared_library.h"
#include "platform/registry/testing/temporary_settings.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// The library the test binary is linked with.
const std::filesystem::path& LinkedLibraryPath();

// Every test gets a class store of its own.
class OlvaneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& Folder() const { return settings_->Folder(); }

private:
    std::optional<CTemporarySettings> settings_;
};

// The script object as calc uses it: the library registered, a recording callback set.
class ScriptObjectTest : public OlvaneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    IDispatch& Object() const { return *GetDispScriptObj(); }

    CRecordingCallback callback_;
};

constexpr uint16_t kCall = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

DISPID IdOf(IDispatch& object, const char16_t* name, HRESULT* hr = nullptr);

// Invokes with the arguments in reading order; a put passes its value (the last) named.
HRESULT Invoke(IDispatch& object, DISPID id, uint16_t flags, std::vector<CVariant> args,
               CVariant& result, unsigned* argError = nullptr);
// GetIDsOfNames, then Invoke; the failure of either is returned.
HRESULT CallByName(IDispatch& object, const char16_t* name, uint16_t flags,
                   std::vector<CVariant> args, CVariant& result, unsigned* argError = nullptr);

// A copy of the library under another file name in `folder`, loaded beside the linked one: it
// has a singleton, a lock count and a type-information cache of its own, and unloading it
// releases them.
class CLibraryCopy {
public:
    explicit CLibraryCopy(const std::filesystem::path& folder);

    const std::filesystem::path& Path() const { return path_; }
    bool IsOpen() const { return library_.IsOpen(); }

    IUnknown* GetUnkScriptObj() { return Export<IUnknown* (*)()>("GetUnkScriptObj")(); }
    IDispatch* GetDispScriptObj() { return Export<IDispatch* (*)()>("GetDispScriptObj")(); }
    void SetIFace(CDLLIFaceParent* callback) {
        Export<void (*)(CDLLIFaceParent*)>("SetIFace")(callback);
    }
    HRESULT DllRegisterServer() { return Export<HRESULT (*)()>("DllRegisterServer")(); }
    HRESULT DllCanUnloadNow() { return Export<HRESULT (*)()>("DllCanUnloadNow")(); }

private:
    template <class Function>
    Function Export(const char* name) {
        const auto function = library_.Export<Function>(name);
        EXPECT_NE(function, nullptr) << name;
        return function;
    }

    std::filesystem::path path_;
    CSharedLibrary library_;
};
