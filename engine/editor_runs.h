#pragma once
// The program editor's checks and runs of its text on the model's script site. Each closes the
// running engine first, so the editor always works on a new engine; the program segment then
// holds what the editor gave it until the script program is next rebuilt. The editor sees what
// a run left behind through the result, not the site's host.

#include "platform/text/text.h"

class CEvalError;
class CScriptSiteHost;
class CScriptSite;

// The variable an evaluated statement is assigned to; its value becomes the host's answer text.
inline constexpr TextView kEditorAnswerPrefix = u"VBRunAns7865434jklmn = ";

// A syntax check of the code, nothing run: the code goes to the engine as the command, after
// the preamble and the constants, so an error's line is its line in the code.
bool CompileProgramText(CScriptSite& site, TextView code, CEvalError& errors);

// What a statement's run left behind for the editor.
struct EditorRun {
    bool succeeded = false;
    Text debugMemories; // DebugMemoryLines of the host
    Text output;        // the lines the run wrote, each ending in CR LF
    Text answer;        // the text of the evaluated statement's value
};

// The code as the program and the statement run after it; with `evaluate` the statement is
// assigned to the answer variable. An error in the statement is flagged as in the command, its
// position counted from the start of the statement as the engine saw it (prefix included).
EditorRun RunEditorStatement(CScriptSite& site, TextView code, TextView statement, bool evaluate,
                             CEvalError& errors);

// "DM%d: %s\r\n" for every debug memory that holds a text, in index order.
Text DebugMemoryLines(const CScriptSiteHost& host);
