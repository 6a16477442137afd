// vbsrun [--check] FILE: runs a VBScript file (standard input for "-") in the engine created
// through the class store, with the objects of libvbsobjects.so registered beside it and one
// named item, WScript: Echo writes its arguments separated by blanks and a line feed to standard
// output (Booleans as the numbers -1 and 0, Null as "Null"), flushed; Quit [code] ends the run
// with that exit status. Errors go to standard error as "FILE(LINE, COL) DESCRIPTION", 1-based,
// and the exit status is 1. --check adds the procedures Check and ok for self-checking scripts.

#include "platform/com/activation.h"
#include "platform/com/cvariant.h"
#include "platform/com/iface_ptr.h"
#include "platform/files/regular_file.h"
#include "platform/vbscript/script_host.h"
#include "platform/vbscript/source_text.h"
#include "platform/vbscript/testing/host_item.h"
#include "platform/vbscript/testing/host_site.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// WScript.Echo: the arguments separated by blanks, on a line of their own.
HRESULT Echo(const DISPPARAMS& params) {
    Text line;
    for (unsigned i = params.cArgs; i-- > 0;) {
        CVariant value = CVariant::Copy(ArgumentValue(params.rgvarg[i]));
        if (value.Type() == VT_NULL) {
            line += u"Null";
        } else if (FAILED(value.ChangeType(VT_BSTR))) { // as the console host: True is -1
            return DISP_E_TYPEMISMATCH;
        } else {
            line += value.String();
        }
        if (i > 0) {
            line += u' ';
        }
    }
    // At once, so that what a looping or interrupted script printed is seen.
    std::cout << TextToUtf8(line) << '\n' << std::flush;
    return S_OK;
}

// WScript.Quit [code]: the run ends, with that exit status.
class CQuit {
public:
    explicit CQuit(IActiveScript& engine) : engine_(engine) {}

    HRESULT operator()(const DISPPARAMS& params) {
        if (params.cArgs > 1) {
            return DISP_E_BADPARAMCOUNT;
        }
        if (params.cArgs == 1) {
            CVariant code = CVariant::Copy(params.rgvarg[0]);
            if (FAILED(code.ChangeType(VT_I4))) {
                return DISP_E_TYPEMISMATCH;
            }
            exitCode_ = code.Get().lVal;
        }
        quitting_ = true;
        return engine_.InterruptScriptThread(SCRIPTTHREADID_CURRENT, nullptr, 0);
    }

    bool Quitting() const { return quitting_; }
    int ExitCode() const { return exitCode_; }

private:
    IActiveScript& engine_;
    bool quitting_ = false;
    int exitCode_ = 0;
};

// No script is larger; endless input ends with an error instead of filling the memory.
constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;

// The script's bytes. Only a regular file, or standard input, is read.
FileBytes ReadScript(const std::string& file) {
    return file == "-" ? ReadAllBytes(STDIN_FILENO, kMaxScriptBytes)
                       : ReadRegularFile(file, kMaxScriptBytes);
}

// The libraries lie in the installation's library folder, beside this program's folder.
Text LibraryPath(const char* file) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path installation = self.parent_path().parent_path();
    return TextFromUtf8((installation / CALC_LIBDIR / file).lexically_normal().string());
}

Text EngineLibrary() {
    return LibraryPath("libvbscript.so");
}

// With --check, the script may count checks: Check and ok fail the run when a condition is not
// True, after the whole script ran, so one run reports every failing check.
constexpr char16_t kCheckProcedures[] = uR"(Dim vbsrunChecks, vbsrunFailures
vbsrunChecks = 0: vbsrunFailures = 0
Sub Check(condition, what)
    vbsrunChecks = vbsrunChecks + 1
    If VarType(condition) <> vbBoolean Then
        vbsrunFailures = vbsrunFailures + 1
        WScript.Echo "FAIL (not a Boolean): " & what
    ElseIf Not condition Then
        vbsrunFailures = vbsrunFailures + 1
        WScript.Echo "FAIL: " & what
    End If
End Sub
Sub ok(condition, what)
    Check condition, what
End Sub
)";

// The checks' count after a run: "FILE: N checks passed", or how many failed. False when any
// failed, or none was made (a script cut short before its checks proves nothing).
bool ReportChecks(IActiveScriptParse& parse, const std::string& file) {
    const auto count = [&parse](const char16_t* name) -> long {
        CVariant value;
        parse.ParseScriptText(name, nullptr, nullptr, nullptr, 0, 0, SCRIPTTEXT_ISEXPRESSION,
                              value.Put(), nullptr);
        switch (value.Get().vt) {
        case VT_I2:
            return value.Get().iVal;
        case VT_I4:
            return value.Get().lVal;
        default:
            return 0;
        }
    };
    const long checks = count(u"vbsrunChecks");
    const long failures = count(u"vbsrunFailures");
    const std::string name = std::filesystem::path(file).stem().string();
    if (failures > 0) {
        std::cout << name << ": " << failures << " of " << checks << " checks failed\n";
    } else if (checks == 0) {
        std::cout << name << ": no checks made\n";
    } else {
        std::cout << name << ": " << checks << " of " << checks << " checks passed\n";
    }
    return failures == 0 && checks > 0;
}

int Run(int argc, char** argv) {
    const bool checking = argc == 3 && std::string_view(argv[1]) == "--check";
    if (argc != 2 && !checking) {
        std::cerr << "usage: vbsrun [--check] FILE (- for standard input)\n";
        return 2;
    }
    const std::string file = argv[argc - 1];
    const FileBytes source = ReadScript(file);
    if (source.fault) {
        std::cerr << "vbsrun: cannot read " << file << ": " << source.fault.Describe() << '\n';
        return 2;
    }
    if (FAILED(CallDllRegisterServer(EngineLibrary()))) {
        std::cerr << "vbsrun: cannot register " << TextToUtf8(EngineLibrary()) << '\n';
        return 2;
    }
    // Without it, CreateObject("Scripting.Dictionary") fails as it would for any absent class.
    CallDllRegisterServer(LibraryPath("libvbsobjects.so"));
    CInterfacePtr<IActiveScript> engine;
    CInterfacePtr<IActiveScriptParse> parse;
    if (FAILED(CoCreateInstance(CLSID_VBScript, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveScript,
                                engine.PutVoid())) ||
        FAILED(engine.As(parse))) {
        std::cerr << "vbsrun: cannot create the VBScript engine\n";
        return 2;
    }
    CQuit quit(*engine);
    CHostItem wscript({{u"Echo", [](DISPPARAMS& params, VARIANT*) { return Echo(params); }},
                       {u"Quit", [&quit](DISPPARAMS& params, VARIANT*) { return quit(params); }}});
    CHostSite site;
    site.AddItem(u"WScript", wscript);
    site.onError = [&file](const ReportedError& error) {
        std::cerr << file << '(' << error.line + 1 << ", " << error.column + 1 << ") "
                  << error.description << '\n';
    };
    engine->SetScriptSite(&site);
    parse->InitNew();
    engine->AddNamedItem(u"WScript", SCRIPTITEM_ISVISIBLE);
    engine->SetScriptState(SCRIPTSTATE_CONNECTED);
    if (checking) {
        parse->ParseScriptText(kCheckProcedures, nullptr, nullptr, nullptr, 0, 0,
                               SCRIPTTEXT_ISVISIBLE, nullptr, nullptr);
    }
    const Text text = VbsSourceText(
        std::string_view(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size()));
    parse->ParseScriptText(text.c_str(), nullptr, nullptr, nullptr, 0, 0, SCRIPTTEXT_ISVISIBLE,
                           nullptr, nullptr);
    const bool checked =
        !checking || !site.errors.empty() || quit.Quitting() || ReportChecks(*parse, file);
    engine->Close();
    // Output that did not arrive fails the run.
    if (!std::cout.flush()) {
        std::cerr << "vbsrun: cannot write the output: " << std::strerror(errno) << '\n';
        return 1;
    }
    if (quit.Quitting()) {
        return quit.ExitCode();
    }
    return !site.errors.empty() || !checked ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "vbsrun: out of memory\n";
        return 1;
    }
}
