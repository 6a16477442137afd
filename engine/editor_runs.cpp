#include "engine/editor_runs.h"

#include "platform/text/format.h"
#include "scripting/script_site.h"
#include "scripting/script_site_host.h"

namespace {

// The segments count lines by their CRs, and the statement must start a line of its own.
Text EndedCode(TextView code) {
    Text ended(code);
    if (!ended.empty() && ended.back() != u'\n') {
        ended += u"\r\n";
    }
    return ended;
}

} // namespace

bool CompileProgramText(CScriptSite& site, TextView code, CEvalError& errors) {
    site.SetProgramText({});
    site.CloseEngine();
    return site.ParseScript(code, errors, false);
}

EditorRun RunEditorStatement(CScriptSite& site, TextView code, TextView statement, bool evaluate,
                             CEvalError& errors) {
    site.CloseEngine();
    site.SetProgramText(EndedCode(code));
    const Text command = evaluate ? Text(kEditorAnswerPrefix) + Text(statement) : Text(statement);
    const bool succeeded = site.RunScript(command, errors, false);
    const CScriptSiteHost& host = site.Host();
    return {succeeded, DebugMemoryLines(host), host.OutputText(), host.AnswerText()};
}

Text DebugMemoryLines(const CScriptSiteHost& host) {
    Text lines;
    const std::vector<Text>& memories = host.DebugMemories();
    for (std::size_t i = 0; i < memories.size(); ++i) {
        if (!memories[i].empty()) {
            lines += FormatText(u"DM%d: %s\r\n", static_cast<int32_t>(i + 1), memories[i]);
        }
    }
    return lines;
}
