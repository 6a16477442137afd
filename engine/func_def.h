#pragma once
// CFuncDef: one catalogue entry. The same record holds the built-in functions, the user's
// procedures and the user's named constants; CFuncDefArray owns a list of them.

#include "platform/text/text.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

inline constexpr std::size_t kMaxHelpLines = 10;

// What choosing an entry does, by its action code. A negative code -k inserts the entry's text
// with the caret k characters before its end: in a call template, on the blank where the first
// argument goes. Codes 2 to 15 run dialogs and data-set or memory commands; 18 opens plotting.
enum FuncAction : int32_t {
    kActInsert = 0,     // the text, caret after it
    kActWrapAnswer = 1, // a function of one argument, wrapping a fresh answer
    kActDateEntry = 2,  // the date dialog's date
    kActDataIn = 3,     // run the line, appending its values to the data set
    kActDataAdd = 4,    // confirmed: add the line's value to every data item
    kActDataMultiply = 5,
    kActDataPower = 6,
    kActDataEdit = 7,   // the data set as a comma-separated line
    kActDataView = 8,   // the data items as a pick list
    kActDataReload = 9, // confirmed: the line's values become the data set
    kActSortAscending = 10,
    kActSortDescending = 11,
    kActDataDelete = 12,
    kActReturnsToBalances = 13,
    kActBalancesToReturns = 14,
    kActNameMemory = 15,
    kActVal = 16,        // shows the current Val, inserts Val
    kActEndOfTable = 17, // reserved: never an item
    kActPlot = 18,       // the command box's text plotted, or the plot view opened without it
    kActNoItem = -997,   // an index outside the items: nothing to insert
};

class CFuncDef {
public:
    Text label;                  // pick list line and help title, "LAmt:  Loan amount"
    Text name;                   // key maps and FindByName refer to it, "LAmt"
    Text insertText;             // what goes into the command box, "LAmt( , , )"
    std::vector<Text> helpLines; // at most kMaxHelpLines
    int32_t action = kActInsert; // a FuncAction code, or the caret offset of a template
    double value = 0.0;          // a named constant's value
};

class CFuncDefArray {
public:
    std::size_t Count() const { return entries_.size(); }
    bool IsEmpty() const { return entries_.empty(); }
    CFuncDef& operator[](std::size_t i) { return *entries_[i]; }
    const CFuncDef& operator[](std::size_t i) const { return *entries_[i]; }

    void Add(CFuncDef entry) { entries_.push_back(std::make_unique<CFuncDef>(std::move(entry))); }
    // Takes over the other array's entries, which leaves it empty.
    void Append(CFuncDefArray&& other) {
        entries_.insert(entries_.end(), std::make_move_iterator(other.entries_.begin()),
                        std::make_move_iterator(other.entries_.end()));
        other.entries_.clear();
    }
    void Clear() { entries_.clear(); }

private:
    std::vector<std::unique_ptr<CFuncDef>> entries_;
};
