#include "console/completion.h"

#include "console/command_words.h"
#include "engine/calc_eng.h"
#include "platform/vbscript/runtime/builtin_list.h"

#include <algorithm>
#include <array>
#include <set>

namespace {

// The runtime's functions and the engine's own (Eval, Execute, ...), by their documented names.
#define CALC_BUILTIN_NAME(name, fewest, most, use) #name,
constexpr std::array kScriptFunctions = {
    VBS_BUILTIN_LIST(CALC_BUILTIN_NAME) "CreateObject",
    "Eval",
    "Execute",
    "ExecuteGlobal",
    "GetObject",
    "GetRef",
    "TypeName",
};
#undef CALC_BUILTIN_NAME

bool IsWordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The longest start that every name shares, in any case; spelled as the first name.
std::string CommonStart(std::span<const std::string> names) {
    std::string common = names.front();
    for (const std::string& name : names.subspan(1)) {
        std::size_t same = 0;
        while (same < common.size() && same < name.size() &&
               EqualNoCase(common.substr(same, 1), name.substr(same, 1))) {
            ++same;
        }
        common.resize(same);
    }
    return common;
}

Completion CompleteFrom(std::string_view word, std::vector<std::string> fits,
                        std::string_view after) {
    Completion completion;
    if (fits.empty()) {
        return completion;
    }
    std::ranges::sort(fits);
    fits.erase(std::unique(fits.begin(), fits.end()), fits.end());
    completion.erase = word.size();
    if (fits.size() == 1) {
        completion.insert = fits.front() + std::string(after);
        return completion;
    }
    completion.insert = CommonStart(fits);
    if (completion.insert.size() <= word.size()) {
        // Nothing to add: the word stays as typed, the choices show.
        completion.insert = word;
        completion.choices = std::move(fits);
    }
    return completion;
}

// The Functions and Subs the program declares, on the keys or not.
std::vector<std::string> ProcedureNames(TextView code) {
    std::vector<std::string> names;
    const std::string text = TextToUtf8(code);
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        std::string_view word = TakeWord(line);
        if (EqualNoCase(word, "Public") || EqualNoCase(word, "Private")) {
            word = TakeWord(line);
        }
        if (!EqualNoCase(word, "Function") && !EqualNoCase(word, "Sub")) {
            continue;
        }
        line = TrimBlanks(line);
        std::size_t length = 0;
        while (length < line.size() && IsWordCharacter(line[length])) {
            ++length;
        }
        if (length > 0) {
            names.emplace_back(line.substr(0, length));
        }
    }
    return names;
}

} // namespace

Completion CompleteWord(std::string_view before, std::span<const std::string> names,
                        std::span<const std::string_view> commands) {
    if (before.starts_with(':') && before.find_first_of(" \t") == std::string_view::npos) {
        std::vector<std::string> fits;
        for (const std::string_view command : commands) {
            if (StartsWithNoCase(command, before.substr(1))) {
                fits.push_back(":" + std::string(command));
            }
        }
        return CompleteFrom(before, std::move(fits), " ");
    }
    std::size_t start = before.size();
    while (start > 0 && IsWordCharacter(before[start - 1])) {
        --start;
    }
    const std::string_view word = before.substr(start);
    // A number is not a name.
    if (word.empty() || (word.front() >= '0' && word.front() <= '9')) {
        return {};
    }
    std::vector<std::string> fits;
    for (const std::string& name : names) {
        if (StartsWithNoCase(name, word)) {
            fits.push_back(name);
        }
    }
    return CompleteFrom(word, std::move(fits), "");
}

std::vector<std::string> CompletionNames(const CCalcEng& model) {
    std::set<std::string> names(kScriptFunctions.begin(), kScriptFunctions.end());
    for (int32_t code = 0; code < kCategoryCount; ++code) {
        const CFuncCategory& category = model.Category(code);
        for (int32_t item = 0; item < category.ItemCount(); ++item) {
            if (const Text name = category.NameOf(item); !name.empty()) {
                names.insert(TextToUtf8(name));
            }
        }
    }
    for (std::string& name : ProcedureNames(model.ProgramCode())) {
        names.insert(std::move(name));
    }
    for (int i = 1; i <= CCalcEng::kMemories; ++i) {
        names.insert("M" + std::to_string(i));
    }
    return {names.begin(), names.end()};
}
