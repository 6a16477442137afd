#include "olvane/tests/olvane_fixture.h"

#include "platform/com/variant.h"

namespace {

// Arguments of one call, last first as DISPPARAMS wants them; owned until the call is done.
class CArguments {
public:
    CArguments(std::vector<CVariant> args, bool isPut) : isPut_(isPut) {
        for (auto it = args.rbegin(); it != args.rend(); ++it) {
            values_.push_back(it->Detach());
        }
    }
    CArguments(const CArguments&) = delete;
    CArguments& operator=(const CArguments&) = delete;
    ~CArguments() {
        for (VARIANT& value : values_) {
            VariantClear(&value);
        }
    }

    DISPPARAMS Params() {
        return {values_.data(), isPut_ ? &putName_ : nullptr, static_cast<unsigned>(values_.size()),
                isPut_ ? 1u : 0u};
    }

private:
    std::vector<VARIANT> values_;
    bool isPut_;
    DISPID putName_ = DISPID_PROPERTYPUT;
};

} // namespace

const std::filesystem::path& LinkedLibraryPath() {
    static const std::filesystem::path path = OLVANE_LIBRARY_PATH;
    return path;
}

void OlvaneTest::SetUp() {
    // The tests load copies of the library from the folder.
    settings_.emplace("calc-olvane", CTemporarySettings::Medium::Disk);
}

void OlvaneTest::TearDown() {
    settings_.reset();
}

void ScriptObjectTest::SetUp() {
    OlvaneTest::SetUp();
    ASSERT_EQ(DllRegisterServer(), S_OK);
    SetIFace(&callback_);
}

void ScriptObjectTest::TearDown() {
    SetIFace(nullptr);
    OlvaneTest::TearDown();
}

DISPID IdOf(IDispatch& object, const char16_t* name, HRESULT* hr) {
    DISPID id = 12345;
    const HRESULT result = object.GetIDsOfNames(IID_NULL, &name, 1, 0x0409, &id);
    if (hr != nullptr) {
        *hr = result;
    }
    return id;
}

HRESULT Invoke(IDispatch& object, DISPID id, uint16_t flags, std::vector<CVariant> args,
               CVariant& result, unsigned* argError) {
    CArguments arguments(std::move(args), (flags & DISPATCH_PROPERTYPUT) != 0);
    DISPPARAMS params = arguments.Params();
    return object.Invoke(id, IID_NULL, 0x0409, flags, &params, result.Put(), nullptr, argError);
}

HRESULT CallByName(IDispatch& object, const char16_t* name, uint16_t flags,
                   std::vector<CVariant> args, CVariant& result, unsigned* argError) {
    HRESULT hr = S_OK;
    const DISPID id = IdOf(object, name, &hr);
    if (FAILED(hr)) {
        return hr;
    }
    return Invoke(object, id, flags, std::move(args), result, argError);
}

CLibraryCopy::CLibraryCopy(const std::filesystem::path& folder)
    : path_(folder / "libOlvaneCopy.so") {
    std::filesystem::copy_file(LinkedLibraryPath(), path_);
    library_ = CSharedLibrary::Open(TextFromUtf8(path_.string()));
    EXPECT_TRUE(library_.IsOpen()) << library_.Error();
}
