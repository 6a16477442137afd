#include "engine/program_composition.h"

#include "engine/calc_eng.h"
#include "engine/func_record.h"
#include "platform/text/scan.h"
#include "platform/text/text_trim.h"
#include "scripting/preamble.h"

#include <algorithm>

namespace {

// The categories that hold user procedures and constants.
bool IsUserCategory(int32_t code) {
    return code >= kFirstUserCategory && code <= kLastUserCategory;
}

// The procedure a marked line registers, if any: the record after the marker names a category
// from Mony to Misc and a procedure.
void RegisterMarkedProcedure(CCalcEng& model, TextView line) {
    const std::size_t marker = line.find(kProcedureMarker);
    if (marker == TextView::npos) {
        return;
    }
    const TextView record = Trim(line.substr(marker + kProcedureMarker.size()));
    int32_t category = 0;
    if (ScanText(record, u"%d", &category) != 1 || !IsUserCategory(category)) {
        return;
    }
    CFuncDef entry = ParseFuncRecord(record);
    if (!entry.name.empty()) {
        model.Category(category).AddProcedure(entry);
    }
}

void ComposeAndStart(CCalcEng& model, Text preamble, Text constants, Text program) {
    CScriptSite& site = model.ScriptSite();
    site.SetProgramText(std::move(program));
    site.SetConstantsText(std::move(constants));
    site.SetPreambleText(std::move(preamble));
    site.CloseEngine();
    site.RunScript(u"", model.EvalError(), true);
}

} // namespace

Text ConstantsSegment(const CCalcEng& model) {
    Text constants;
    for (int32_t code = kFirstUserCategory; code <= kLastUserCategory; ++code) {
        constants += model.Category(code).ConstantsScript();
    }
    return constants;
}

void LoadProgramLines(CCalcEng& model, std::span<const Text> lines) {
    if (lines.empty()) {
        return;
    }
    for (int32_t code = kFirstUserCategory; code <= kLastUserCategory; ++code) {
        model.Category(code).Procedures().Clear();
    }
    const auto last = std::find_if(lines.rbegin(), lines.rend(),
                                   [](const Text& line) { return !Trim(line).empty(); });
    Text program;
    for (const Text& line : lines.first(static_cast<std::size_t>(lines.rend() - last))) {
        program += TrimEnd(line);
        program += u"\r\n";
        RegisterMarkedProcedure(model, line);
    }
    model.SetProgramCode(std::move(program));
}

void RebuildScriptProgram(CCalcEng& model) {
    model.ClearInfo();
    Text constants = ConstantsSegment(model);
    CEvalError& errors = model.EvalError();
    errors.Reset();
    ComposeAndStart(model, PreambleText(), std::move(constants), model.ProgramCode());
    if (errors.HasError()) {
        model.ShowLines(errors.Messages(), true);
        errors.Reset();
        ComposeAndStart(model, {}, {}, {});
    }
}

void TakeEditedProgram(CCalcEng& model, TextView code) {
    std::vector<Text> lines = CutLinesAtCR(code);
    // No lines at all would keep the program.
    if (lines.empty()) {
        lines.emplace_back();
    }
    LoadProgramLines(model, lines);
    RebuildScriptProgram(model);
    model.ApplyKeyMap(model.Options().activeKeyMap);
}
