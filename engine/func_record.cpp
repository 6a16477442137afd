#include "engine/func_record.h"

#include "platform/text/format.h"
#include "platform/text/scan.h"
#include "platform/text/text_trim.h"

#include <algorithm>
#include <array>

namespace {

// Category, caret offset and value, then the quoted name, template, display text and help
// lines. A blank matches any white space, none included.
constexpr TextView kRecordFormat =
    u"%d %d %lf \"%10[^\"]\" \"%50[^\"]\" \"%50[^\"]\""
    u" \"%50[^\"]\" \"%50[^\"]\" \"%50[^\"]\" \"%50[^\"]\" \"%50[^\"]\""
    u" \"%50[^\"]\" \"%50[^\"]\" \"%50[^\"]\" \"%50[^\"]\" \"%50[^\"]\"";
constexpr int kFieldsBeforeHelp = 6; // category to display text

// An empty quoted field would stop the scan set that reads it; a blank between the quotes
// reads as an empty text once trimmed.
Text OpenEmptyFields(TextView text) {
    Text opened;
    opened.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        opened += text[i];
        if (text[i] == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
            opened += u" \"";
            ++i;
        }
    }
    return opened;
}

Text Quoted(TextView text) {
    Text quoted = u"\"";
    quoted += text;
    quoted += u'"';
    return quoted;
}

} // namespace

CFuncDef ParseFuncRecord(TextView text) {
    int32_t category = 0;
    int32_t caretOffset = 0;
    double value = 0.0;
    Text name;
    Text callTemplate;
    Text label;
    std::array<Text, kMaxHelpLines> help;
    std::vector<ScanArg> args{&category, &caretOffset, &value, &name, &callTemplate, &label};
    for (Text& line : help) {
        args.emplace_back(&line);
    }
    const int fields = ScanTextArgs(OpenEmptyFields(text), kRecordFormat, args);
    CFuncDef entry;
    if (fields < kFieldsBeforeHelp) {
        return entry;
    }
    entry.action = caretOffset;
    entry.value = value;
    entry.name = TrimStart(name);
    entry.insertText = TrimStart(callTemplate);
    entry.label = TrimStart(label);
    for (int i = 0; i < fields - kFieldsBeforeHelp; ++i) {
        entry.helpLines.emplace_back(TrimEnd(help[static_cast<std::size_t>(i)]));
    }
    return entry;
}

std::vector<Text> CutLinesAtCR(TextView text) {
    std::vector<Text> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(u'\r', at), text.size());
        lines.emplace_back(text.substr(at, end - at));
        at = std::min(text.find_first_not_of(u'\r', end), text.size());
        at = std::min(text.find_first_not_of(u'\n', at), text.size());
    }
    return lines;
}

Text ProposedTemplate(TextView name, bool isSub, TextView arguments) {
    const auto commas =
        static_cast<std::size_t>(std::count(arguments.begin(), arguments.end(), u','));
    Text proposal = Text(name) + u' ';
    if (!isSub) {
        proposal += u'(';
    }
    proposal.append(commas, u',');
    if (!isSub) {
        proposal += u')';
    }
    return proposal;
}

Text ProcedureSkeleton(const ProcedureSpec& procedure) {
    const TextView name = procedure.name;
    const auto caretOffset =
        static_cast<int32_t>(name.size()) - static_cast<int32_t>(procedure.callTemplate.size()) + 2;
    std::vector<Text> help = CutLinesAtCR(procedure.helpText);
    if (help.empty()) {
        help.emplace_back(name);
    }

    Text record = FormatText(u"%d\t%d\t0\t", procedure.category, caretOffset);
    record += Quoted(name) + u'\t' + Quoted(procedure.callTemplate) + u'\t' + Quoted(help[0]);
    for (std::size_t i = 1; i < help.size() && !help[i].empty(); ++i) {
        record += u'\t' + Quoted(help[i]);
    }

    const TextView keyword = procedure.isSub ? u"Sub" : u"Function";
    Text skeleton = Text(keyword) + u' ' + Text(name) + u" (" + Text(procedure.arguments) + u")\t";
    skeleton += kProcedureMarker;
    skeleton += record + u"\r\n";
    if (!procedure.isSub) {
        skeleton += u'\t' + Text(name) + u" = 0\t'return value\r\n";
    }
    skeleton += u"End " + Text(keyword) + u"\r\n\r\n";
    return skeleton;
}

Text FormatFuncRecord(int32_t category, const CFuncDef& entry) {
    Text record = FormatText(u"%d\t%d\t%01.18e\t\"%s\"\t\"%s\"\t\"%s\"", category, entry.action,
                             entry.value, entry.name, entry.insertText, entry.label);
    for (const Text& line : entry.helpLines) {
        record += FormatText(u"\t\"%s\"", line);
    }
    return record;
}

bool IsRecordName(TextView name) {
    const auto letter = [](char16_t c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    };
    const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    return !name.empty() && name.size() <= kMaxRecordName && letter(name.front()) &&
           std::all_of(name.begin(), name.end(),
                       [&](char16_t c) { return letter(c) || digit(c) || c == u'_'; });
}
