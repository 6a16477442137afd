#pragma once
// The program editor's six tables of ready-made VBScript: statements, file access, messages and
// dialogs, type tests and conversions, dates and strings. Each entry is written once, as its
// menu text, its code with an "@" where the cursor goes, and a description.

#include "engine/func_def.h"
#include "platform/text/text.h"

#include <span>

enum class SnippetTable { Stmts, File, Msg, Types, Date, Str };
inline constexpr int kSnippetTableCount = 6;

// The entry shown as `menu`: the code without its first "@" is the template, the caret offset
// counts back from the template's end to where the "@" stood (0: at the end, also when there is
// none), and the description is the one help line.
CFuncDef SnippetEntry(TextView menu, TextView code, TextView description);

// The table's entries in menu order, built on first use.
std::span<const CFuncDef> SnippetEntries(SnippetTable table);
