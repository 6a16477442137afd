#pragma once
// The program editor's fourteen insertion lists: User (every procedure the code marks), the
// seven function categories Mony to Misc (the procedures the code puts under each, then its
// built-in functions, as the keypad lists them) and the six snippet tables.

#include "engine/func_def.h"
#include "platform/text/text.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class CCalcEng;

enum InsertionList : int32_t {
    kListUser = 0,
    kListMony = 1, // to kListMisc: the categories by their source codes
    kListMisc = 7,
    kListStmts = 8,
    kListFile = 9,
    kListMsg = 10,
    kListTypes = 11,
    kListDate = 12,
    kListStr = 13,
};
inline constexpr int32_t kInsertionListCount = 14;

class CInsertionLists {
public:
    // The built-in entries of the model's seven categories are copied; no procedure yet.
    explicit CInsertionLists(const CCalcEng& model);

    // Every procedure dropped, then each one a "'{A}" marker of the code describes added to User
    // and, for a category from Mony to Misc, to that category.
    void ReadProcedures(TextView code);
    // List 0 to 13; nothing for any other index.
    std::span<const CFuncDef> Entries(int32_t list) const;

private:
    static constexpr std::size_t kCategories = kListMisc;

    std::array<std::vector<CFuncDef>, kCategories> builtins_;
    std::array<std::vector<CFuncDef>, kListMisc + 1> functions_; // User, then Mony to Misc
};

// What picking an entry puts into the text: its template, with "( )" after it for a function
// wrapping its argument (the caret between the parentheses) or a line break after it for the
// actions beyond (the caret at the end); otherwise the entry's caret offset counts back from
// the end of the template.
struct Insertion {
    Text text;
    int32_t caret; // within text
};
Insertion InsertionOf(const CFuncDef& entry);
