#include "engine/func_record.h"
#include "engine/key_source.h"
#include "persistence/component_lines.h"
#include "platform/text/format.h"
#include "platform/text/scan.h"

std::vector<Text> ConstantLines(CCalcEng& model) {
    std::vector<Text> lines;
    for (int32_t c = kSourceMony; c <= kSourceMisc; ++c) {
        const CFuncDefArray& constants = model.Category(c).Constants();
        for (std::size_t i = 0; i < constants.Count(); ++i) {
            lines.push_back(FormatFuncRecord(c, constants[i]));
        }
    }
    return lines;
}

namespace {

bool IsAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A name the constant's declaration can carry: a letter, then letters, digits or underscores.
bool IsScriptName(TextView name) {
    if (name.empty() || !IsAsciiLetter(name.front())) {
        return false;
    }
    for (const char16_t c : name) {
        if (!IsAsciiLetter(c) && !(c >= u'0' && c <= u'9') && c != u'_') {
            return false;
        }
    }
    return true;
}

} // namespace

// Every line that begins with a number holds a constant of that category; a number outside the
// categories means Misc. A line whose record gives no constant a declaration could name is
// skipped, so that it cannot break the program; a message box names such lines.
void AcceptConstantLines(ComponentTarget target, std::span<const Text> lines) {
    for (int32_t c = kSourceMony; c <= kSourceMisc; ++c) {
        target.model.Category(c).Constants().Clear();
    }
    Text skipped;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int32_t category = 0;
        if (ScanText(lines[i], u"%d", &category) != 1) {
            continue;
        }
        if (category < kSourceMony || category > kSourceMisc) {
            category = kSourceMisc;
        }
        CFuncDef constant = ParseFuncRecord(lines[i]);
        if (!IsScriptName(constant.name)) {
            skipped += FormatText(u"\nline %d", static_cast<int32_t>(i + 1));
            continue;
        }
        target.model.Category(category).Constants().Add(std::move(constant));
    }
    target.host.RebuildScriptProgram();
    if (!skipped.empty()) {
        target.model.Dialogs().ShowMessageBox(u"No constant read, skipped:" + skipped);
    }
}
