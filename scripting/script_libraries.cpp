#include "scripting/script_libraries.h"

#include "olvane/olvane_ids.h"
#include "platform/com/activation.h"
#include "platform/registry/registry.h"

#include <dlfcn.h>
#include <optional>
#include <vector>

namespace {

constexpr TextView kLibraries[] = {u"\\Windows\\vbscript.dll", u"\\Windows\\pvbhost2.dll",
                                   u"\\Windows\\pvbform2.dll", u"\\Windows\\Olvane.dll"};
constexpr TextView kSystemFolder = u"\\Windows\\";
constexpr TextView kLibrarySuffix = u".dll";

bool StartsWithNoCase(TextView text, TextView prefix) {
    return text.size() >= prefix.size() && TextEqualNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(TextView text, TextView suffix) {
    return text.size() >= suffix.size() &&
           TextEqualNoCase(text.substr(text.size() - suffix.size()), suffix);
}

} // namespace

std::span<const TextView> ScriptLibraryNames() {
    return kLibraries;
}

std::filesystem::path InstalledLibraryFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&GetUnkScriptObj), &info) == 0 ||
        info.dli_fname == nullptr) {
        return {};
    }
    return std::filesystem::absolute(info.dli_fname).parent_path();
}

std::filesystem::path InstalledLibraryPath(TextView devicePath) {
    if (!StartsWithNoCase(devicePath, kSystemFolder) ||
        !EndsWithNoCase(devicePath, kLibrarySuffix)) {
        return {};
    }
    const TextView name = devicePath.substr(
        kSystemFolder.size(), devicePath.size() - kSystemFolder.size() - kLibrarySuffix.size());
    if (name.empty() || name.find(u'\\') != TextView::npos) {
        return {};
    }
    const std::filesystem::path folder = InstalledLibraryFolder();
    if (folder.empty()) {
        return {};
    }
    return folder / ("lib" + TextToUtf8(name) + ".so");
}

namespace {

// A library file as it stands: a rebuilt library may register differently.
struct InstalledLibrary {
    std::filesystem::path path;
    std::filesystem::file_time_type written;
    bool operator==(const InstalledLibrary&) const = default;
};

// What the last registration was made from.
struct Registration {
    std::vector<InstalledLibrary> libraries;
    std::optional<ClassStore::Revision> store; // as the registration left it
};

std::vector<InstalledLibrary> InstalledLibraries() {
    std::vector<InstalledLibrary> installed;
    for (const TextView library : kLibraries) {
        std::filesystem::path path = InstalledLibraryPath(library);
        std::error_code missing;
        const auto written = path.empty() ? std::filesystem::file_time_type()
                                          : std::filesystem::last_write_time(path, missing);
        if (!path.empty() && !missing) {
            installed.push_back({std::move(path), written});
        }
    }
    return installed;
}

} // namespace

// Registering is idempotent and writes nothing when the store holds the registration already:
// while the store and the installed libraries are as the last registration left them, another
// one would change nothing, and each engine start would pay for reading the store and loading
// every library only to find that out.
void RegisterScriptLibraries() {
    static Registration last;
    Registration now{InstalledLibraries(), std::nullopt};
    if (last.store && last.store == ClassStore::CurrentRevision() &&
        last.libraries == now.libraries) {
        return;
    }
    for (const InstalledLibrary& library : now.libraries) {
        CallDllRegisterServer(TextFromUtf8(library.path.string()));
    }
    now.store = ClassStore::CurrentRevision();
    last = std::move(now);
}
