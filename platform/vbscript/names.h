#pragma once
// The distinct names of one parse call. VBScript names ignore case, so every spelling of a
// name maps to one id; the syntax tree holds ids, and the compiler binds each id once.
// Looking a name up folds its case on the fly: only a name met for the first time is copied.

#include "platform/text/text.h"

#include <cstdint>
#include <optional>
#include <vector>

using VbsNameId = uint32_t;

class VbsNameTable {
public:
    // Makes room for about `names` names, so a long text does not grow the table step by step.
    void Reserve(size_t names);

    // The id of the name, adding it if it is new.
    VbsNameId Intern(TextView spelling);

    // The id of a name in the table, if it is there.
    std::optional<VbsNameId> Find(TextView spelling) const;

    // The name as first written in the text.
    TextView Spelling(VbsNameId id) const { return Chars(entries_[id].offset, id); }
    // The name folded to lower case: equal for all spellings of one name.
    TextView Folded(VbsNameId id) const {
        return Chars(entries_[id].offset + entries_[id].length, id);
    }
    size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        uint32_t offset; // where its spelling starts in chars_; the folded form follows it
        uint32_t length; // characters of the name
        uint32_t hash;   // hash of the folded form
    };

    TextView Chars(uint32_t offset, VbsNameId id) const {
        return TextView(chars_.data() + offset, entries_[id].length);
    }
    // The slot holding the folded name, or the empty slot where it would go.
    size_t Slot(TextView folded, uint32_t hash) const;
    void Rehash(size_t slotCount);

    std::vector<Entry> entries_;  // by id
    Text chars_;                  // each name's spelling and folded form, back to back
    std::vector<uint32_t> slots_; // open addressing by hash: id + 1, or 0 when empty
};
