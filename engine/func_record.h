#pragma once
// Function records: one line of white-space separated fields that describes a user procedure
// (after a "'{A}" marker in the program code) or a user constant (in a constants file):
//
//   category  caret-offset  value  "name"  "template"  "display text"  "help line" ...
//
// The texts are quoted and hold no quote; the record writers separate fields with TABs.

#include "engine/func_def.h"
#include "platform/text/text.h"

#include <cstdint>
#include <vector>

// The comment that marks a procedure's header line; its record follows it.
inline constexpr TextView kProcedureMarker = u"'{A}";

inline constexpr std::size_t kMaxRecordName = 10;
inline constexpr std::size_t kMaxRecordText = 50; // template, display text and help lines

// The entry a record describes. A record without the five fields up to the display text gives
// an entry with empty texts, which registers nothing. A text longer than its limit ends the
// record there: its first characters are kept and the fields after it are lost.
CFuncDef ParseFuncRecord(TextView text);

// The record of an entry of `category`, as the constants file holds it: fields separated by TABs,
// the value with 18 digits after the point so that it reads back as the same number.
Text FormatFuncRecord(int32_t category, const CFuncDef& entry);

// Lines cut at CR as the program editor's text is: after each line every CR and then every LF
// that follows is skipped, so a blank line survives as an empty line and a final line end
// adds none.
std::vector<Text> CutLinesAtCR(TextView text);

// The call text the procedure dialog proposes: name and a blank, then for a Function "(", one
// "," per comma of the argument list, and ")".
Text ProposedTemplate(TextView name, bool isSub, TextView arguments);

// What a new procedure puts into the program code: its header with the marker and record, a
// return-value line for a Function, its end and an empty line.
struct ProcedureSpec {
    TextView name;
    bool isSub;
    TextView arguments; // as written between the header's parentheses
    TextView callTemplate;
    int32_t category;
    TextView helpText; // lines separated by CR LF; the first is the display text
};
Text ProcedureSkeleton(const ProcedureSpec& procedure);

// A name a record registers: a letter, then letters, digits or "_", at most kMaxRecordName in
// all, so that it is also a VBScript identifier.
bool IsRecordName(TextView name);
