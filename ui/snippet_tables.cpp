#include "ui/snippet_tables.h"

#include <array>
#include <vector>

namespace {

struct Snippet {
    TextView menu;
    TextView code; // "@" marks the cursor
    TextView description;
};

constexpr Snippet kStmts[] = {
    {u"if...endif", u"If x@ = 0 Then\r\nEnd If\r\n", u"conditional"},
    {u"if...else...endif", u"If x@ = 0 Then\r\nElse\r\nEnd If\r\n", u"conditional with else"},
    {u"else if...", u"ElseIf x@ = 0 Then\r\n", u"further condition"},
    {u"for...next", u"For i = 0 To 1 Step 1\r\n@\r\nNext\r\n", u"for loop"},
    {u"exit for", u"Exit For\r\n@", u"loop stop"},
    {u"for each...next", u"For Each x In a@\r\nNext\r\n", u"loop over the items of an array"},
    {u"do while...loop", u"Do While x@ < 1\r\nLoop\r\n", u"loop, condition tested first"},
    {u"do...loop while", u"Do\r\n@\r\nLoop While x < 1\r\n", u"loop while, tested last"},
    {u"do...loop until", u"Do\r\n@\r\nLoop Until x >= 1\r\n", u"loop until, tested last"},
    {u"exit do", u"Exit Do\r\n@", u"loop stop"},
    {u"select case", u"Select Case x@\r\nCase 1\r\nCase Else\r\nEnd Select\r\n",
     u"choice among values"},
    {u"case", u"Case x@\r\n", u"one value of a select"},
    {u"decl sub", u"Sub Name@ ()\r\nEnd Sub\r\n", u"declare a subroutine"},
    {u"decl funct", u"Function Name@ ()\r\n\tName = 0\r\nEnd Function\r\n", u"declare a function"},
    {u"redim", u"ReDim Preserve a( n@ )\r\n", u"resize an array, keeping its items"},
    {u"exit function", u"Exit Function\r\n@", u"leave the function"},
    {u"exit sub", u"Exit Sub\r\n@", u"leave the subroutine"},
    {u"on error goto 0", u"On Error GoTo 0\r\n@", u"errors stop the script"},
    {u"on error ... next", u"On Error Resume Next\r\n@", u"errors skip their statement"},
    {u"test if error set", u"If Err.Number <> 0 Then\r\n@\r\nEnd If\r\n",
     u"test for a run-time error"},
    {u"err description", u"x = Err.Description@\r\n", u"text of the last run-time error"},
    {u"err clear", u"Err.Clear\r\n@", u"forget the last run-time error"},
    {u"init array", u"a = Array( @ )\r\n", u"array from a list of values"},
    {u"test if array", u"x = IsArray( a@ )\r\n", u"test for an array"},
    {u"get lower bound", u"x = LBound( a@ )\r\n", u"lowest index of an array"},
    {u"get upper bound", u"x = UBound( a@ )\r\n", u"highest index of an array"},
};

constexpr Snippet kFile[] = {
    {u"create file object", u"Set Fo = CreateObject(\"FILECTL.File\")\r\n@",
     u"Create a file object"},
    {u"create file sys object", u"Set Fs = CreateObject(\"FILECTL.FileSystem\")\r\n@",
     u"Create a file system object"},
    {u"open a file", u"Fo.Open ofn, 1 \t' In:1 Out:2 Rand: 4 Append: 8 Bin: 32\r\n@",
     u"Open a file"},
    {u"close a file", u"Fo.Close\r\n@", u"Close the file"},
    {u"get value", u"Fo.Get x@\r\n", u"Read a value from a random or binary file"},
    {u"write value", u"Fo.Put x@\r\n", u"Write a value to a random or binary file"},
    {u"get characters", u"x = Fo.Input( n@ )\r\n", u"Read n characters"},
    {u"get bytes", u"x = Fo.InputB( n@ )\r\n", u"Read n bytes"},
    {u"get fields", u"a = Fo.InputFields( n@ )\r\n", u"Read n comma separated fields"},
    {u"write fields", u"Fo.WriteFields Array( x@ )\r\n", u"Write comma separated fields"},
    {u"read line", u"x = Fo.LineInputString()@\r\n", u"Read a line"},
    {u"write line", u"Fo.LinePrint x@\r\n", u"Write a line"},
    {u"file mode", u"x = Fo.Attr@\r\n", u"Mode the file was opened in"},
    {u"file at end", u"x = Fo.EOF@\r\n", u"Test for the end of the file"},
    {u"file length", u"x = Fo.LOF@\r\n", u"Length of the open file"},
    {u"get file position", u"x = Fo.Loc@\r\n", u"Current position in the file"},
    {u"set file position", u"Fo.Seek n@\r\n", u"Move to a position in the file"},
    {u"get a dir", u"x = Fs.Dir( \"@\" )\r\n", u"First file matching a path"},
    {u"copy a file", u"Fs.FileCopy src@, dest\r\n", u"Copy a file"},
    {u"get file date", u"x = Fs.FileDateTime( fn@ )\r\n", u"Date and time of a file"},
    {u"get file length", u"x = Fs.FileLen( fn@ )\r\n", u"Length of a file"},
    {u"get file attribs", u"x = Fs.GetAttr( fn@ )\r\n", u"Attributes of a file"},
    {u"set file attribs", u"Fs.SetAttr fn@, fsAttrNormal\r\n", u"Set the attributes of a file"},
    {u"delete a file", u"Fs.Kill fn@\r\n", u"Delete a file"},
    {u"make a dir", u"Fs.MkDir dn@\r\n", u"Make a folder"},
    {u"delete a dir", u"Fs.RmDir dn@\r\n", u"Delete a folder"},
    {u"move/rename a file", u"Fs.MoveFile src@, dest\r\n", u"Move or rename a file"},
    {u"fsModeInput", u"fsModeInput", u"open mode: input"},
    {u"fsModeOutput", u"fsModeOutput", u"open mode: output"},
    {u"fsModeRandom", u"fsModeRandom", u"open mode: random"},
    {u"fsModeAppend", u"fsModeAppend", u"open mode: append"},
    {u"fsModeBinary", u"fsModeBinary", u"open mode: binary"},
    {u"fsAccessRead", u"fsAccessRead", u"access: read"},
    {u"fsAccessWrite", u"fsAccessWrite", u"access: write"},
    {u"fsAccessReadWrite", u"fsAccessReadWrite", u"access: read and write"},
    {u"fsLockReadWrite@", u"fsLockReadWrite", u"lock: read and write"},
    {u"fsLockWrite", u"fsLockWrite", u"lock: write"},
    {u"fsLockRead", u"fsLockRead", u"lock: read"},
    {u"fsLockShared", u"fsLockShared", u"lock: shared"},
    {u"fsAttrNormal", u"fsAttrNormal", u"attribute: normal"},
    {u"fsAttrReadOnly", u"fsAttrReadOnly", u"attribute: read only"},
    {u"fsAttrHidden", u"fsAttrHidden", u"attribute: hidden"},
    {u"fsAttrSystem", u"fsAttrSystem", u"attribute: system"},
    {u"fsAttrVolume", u"fsAttrVolume", u"attribute: volume"},
    {u"fsAttrDirectory@", u"fsAttrDirectory", u"attribute: folder"},
    {u"fsAttrArchive", u"fsAttrArchive", u"attribute: archive"},
};

constexpr Snippet kMsg[] = {
    {u"create common dialog", u"Set DCo = CreateObject(\"CEComDlg.CommonDialog\")\r\n@",
     u"Create a common dialog control"},
    {u"select a file to Open",
     u"DCo.Filter = \"@All (*.*)|*.*\"\r\nDCo.ShowOpen\r\nofn = DCo.FileName\r\n",
     u"Ask for a file to open"},
    {u"select a SaveAs file",
     u"DCo.Filter = \"@All (*.*)|*.*\"\r\nDCo.ShowSave\r\nofn = DCo.FileName\r\n",
     u"Ask for a file to save as"},
    {u"prompt user for input", u"x = Prompt( \"@\" )\r\n", u"ask the user for a text"},
    {u"show a message to user", u"MsgBox \"@\"\r\n", u"show a message box"},
    {u"set an info msg", u"InfoMsg(\"@\")\r\n", u"show lines in the info box"},
    {u"set an error", u"ExecErr(\"bad@\")\r\n", u"set an error"},
    {u"test if error set", u"If IsExecErrSet() Then\r\n@\r\nEnd If\r\n",
     u"test if an error was set"},
    {u"clear all debug mems", u"ClearDMs\r\n@", u"clear all debug memories"},
    {u"load a debug memory", u"DM( 1@ ) = x\t' 1 - 100\r\n", u"load a debug memory"},
    {u"clear debug output", u"ClearVBOutput\r\n@", u"clear the debug output"},
    {u"add a line to debug output", u"VBOutputWrite( x@ )\r\n", u"add a line to the output"},
    {u"cdlOFNCreatePrompt", u"cdlOFNCreatePrompt", u"dialog flag: ask to create the file"},
    {u"cdlOFNExtensionDifferent", u"cdlOFNExtensionDifferent",
     u"dialog flag: extension differs from the default"},
    {u"cdlOFNFileMustExist", u"cdlOFNFileMustExist", u"dialog flag: only existing files"},
    {u"cdlOFNLongNames", u"cdlOFNLongNames", u"dialog flag: long file names"},
    {u"cdlOFNNoChangeDir", u"cdlOFNNoChangeDir", u"dialog flag: keep the current folder"},
    {u"cdlOFNNoDereferenceLinks", u"cdlOFNNoDereferenceLinks",
     u"dialog flag: shortcuts are not followed"},
    {u"cdlOFNNoLongNames", u"cdlOFNNoLongNames", u"dialog flag: short file names"},
    {u"cdlOFNOverwritePrompt", u"cdlOFNOverwritePrompt", u"dialog flag: ask to overwrite"},
    {u"cdlOFNPathMustExist", u"cdlOFNPathMustExist", u"dialog flag: only existing paths"},
};

constexpr Snippet kTypes[] = {
    {u"test if Date", u"x = IsDate( y@ )\r\n", u"test for a date"},
    {u"test if empty", u"x = IsEmpty( y@ )\r\n", u"test for an empty variable"},
    {u"test if numeric", u"x = IsNumeric( y@ )\r\n", u"test for a number"},
    {u"test if null", u"x = IsNull( y@ )\r\n", u"test for Null"},
    {u"test if object", u"x = IsObject( y@ )\r\n", u"test for an object"},
    {u"convert to boolean", u"x = CBool( y@ )\r\n", u"force to boolean"},
    {u"convert to byte", u"x = CByte( y@ )\r\n", u"force to byte"},
    {u"convert to currency", u"x = CCur( y@ )\r\n", u"force to currency"},
    {u"convert to date", u"x = CDate( y@ )\r\n", u"force to date"},
    {u"convert to double", u"x = CDbl( y@ )\r\n", u"force to double"},
    {u"convert to int", u"x = CInt( y@ )\r\n", u"force to integer"},
    {u"convert to single", u"x = CSng( y@ )\r\n", u"force to single"},
    {u"convert to string", u"x = CStr( y@ )\r\n", u"force to string"},
    {u"get type name of var", u"x = TypeName( y@ )\r\n", u"name of the variable's type"},
};

constexpr Snippet kDate[] = {
    {u"convert to date", u"x = CDate( y@ )\r\n", u"force to date"},
    {u"test if Date", u"x = IsDate( y@ )\r\n", u"test for a date"},
    {u"current date/time", u"x = Now@\r\n", u"current date and time"},
    {u"current date", u"x = Date@\r\n", u"current date"},
    {u"current time", u"x = Time@\r\n", u"current time"},
    {u"current time", u"x = Time@\r\n", u"current time"},
    {u"time from h,m,s", u"x = TimeSerial( h@, m, s)\r\n", u"time from h,m,s"},
    {u"time from string", u"x = TimeValue( \"@\" )\r\n", u"time from a text"},
    {u"date from y,m,d", u"x = DateSerial( y@, m, d)\r\n", u"date from y,m,d"},
    {u"date from string", u"x = DateValue( \"@\" )\r\n", u"date from a text"},
    {u"add to a date", u"x = DateAdd( \"d@\", n, dt)\r\n", u"date plus an interval"},
    {u"diff between dates", u"x = DateDiff( \"d@\", dt1, dt2)\r\n", u"intervals between two dates"},
    {u"get date part", u"x = DatePart( \"d@\", dt)\r\n", u"one part of a date"},
    {u"get year part", u"x = Year( dt@ )\r\n", u"year of a date"},
    {u"get month part", u"x = Month( dt@ )\r\n", u"month of a date, 1 - 12"},
    {u"get weekday part", u"x = Weekday( dt@ )\r\n", u"day of the week, 1 = Sunday"},
    {u"get day part", u"x = Day( dt@ )\r\n", u"day of the month"},
    {u"get hour part", u"x = Hour( dt@ )\r\n", u"hour of a time"},
    {u"get minute part", u"x = Minute( dt@ )\r\n", u"minute of a time"},
    {u"get second part", u"x = Second( dt@ )\r\n", u"second of a time"},
    {u"get month name", u"x = MonthName( m@ )\r\n", u"name of a month"},
    {u"get weekday name", u"x = WeekdayName( d@ )\r\n", u"name of a day of the week"},
};

constexpr Snippet kStr[] = {
    {u"convert to string", u"x = CStr( y@ )\r\n", u"force to string"},
    {u"get character code", u"x = Asc( s@ )\r\n", u"code of the first character"},
    {u"get char from code", u"x = Chr( n@ )\r\n", u"character of a code"},
    {u"format as currency", u"x = FormatCurrency( y@ )\r\n", u"text as currency"},
    {u"format as date/time", u"x = FormatDateTime( y@ )\r\n", u"text as date and time"},
    {u"format as number", u"x = FormatNumber( y@, 2 )\r\n", u"text with decimals"},
    {u"format as percent", u"x = FormatPercent( y@ )\r\n", u"text as percent"},
    {u"format as octal", u"x = Oct( y@ )\r\n", u"octal text"},
    {u"format as hex", u"x = Hex( y@ )\r\n", u"hexadecimal text"},
    {u"find string", u"x = InStr( s@, find )\r\n", u"position of a text, from the left"},
    {u"find string from right", u"x = InStrRev( s@, find )\r\n",
     u"position of a text, from the right"},
    {u"join substrings", u"x = Join( a@, \",\" )\r\n", u"array items joined into a text"},
    {u"split substrings", u"a = Split( s@, \",\" )\r\n", u"text split into an array"},
    {u"lower case", u"x = LCase( s@ )\r\n", u"lower case"},
    {u"upper case", u"x = UCase( s@ )\r\n", u"upper case"},
    {u"left set of chars", u"x = Left( s@, n )\r\n", u"first n characters"},
    {u"right set of chars", u"x = Right( s@, n )\r\n", u"last n characters"},
    {u"mid set of chars", u"x = Mid( s@, start, n )\r\n", u"n characters from start"},
    {u"length of a string", u"x = Len( s@ )\r\n", u"number of characters"},
    {u"trim left spaces", u"x = LTrim( s@ )\r\n", u"without leading spaces"},
    {u"trim right spaces", u"x = RTrim( s@ )\r\n", u"without trailing spaces"},
    {u"trim ldft & right spaces", u"x = Trim( s@ )\r\n", u"without surrounding spaces"},
    {u"substitute in string", u"x = Replace( s@, find, with )\r\n", u"text with a part replaced"},
    {u"compare strings", u"x = StrComp( s1@, s2 )\r\n", u"-1, 0 or 1 as the texts compare"},
    {u"reverse strings", u"x = StrReverse( s@ )\r\n", u"characters in reverse order"},
    {u"get repeating string", u"x = String( n@, \"*\" )\r\n", u"a character repeated n times"},
};

// In the order of SnippetTable.
constexpr std::array<std::span<const Snippet>, kSnippetTableCount> kTables = {kStmts, kFile, kMsg,
                                                                              kTypes, kDate, kStr};

std::vector<CFuncDef> Build(std::span<const Snippet> snippets) {
    std::vector<CFuncDef> entries;
    entries.reserve(snippets.size());
    for (const Snippet& snippet : snippets) {
        entries.push_back(SnippetEntry(snippet.menu, snippet.code, snippet.description));
    }
    return entries;
}

} // namespace

CFuncDef SnippetEntry(TextView menu, TextView code, TextView description) {
    CFuncDef entry;
    entry.label = menu;
    entry.name = menu;
    entry.insertText = code;
    const std::size_t cursor = code.find(u'@');
    if (cursor != TextView::npos) {
        entry.insertText.erase(cursor, 1);
        entry.action = static_cast<int32_t>(cursor) - static_cast<int32_t>(entry.insertText.size());
    }
    entry.helpLines.emplace_back(description);
    return entry;
}

std::span<const CFuncDef> SnippetEntries(SnippetTable table) {
    static const std::array<std::vector<CFuncDef>, kSnippetTableCount> kEntries = [] {
        std::array<std::vector<CFuncDef>, kSnippetTableCount> built;
        for (std::size_t i = 0; i < built.size(); ++i) {
            built[i] = Build(kTables[i]);
        }
        return built;
    }();
    return kEntries[static_cast<std::size_t>(table)];
}
