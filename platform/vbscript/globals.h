#pragma once
// The engine's table of global names. Compiled code refers to a global by its index here, so a
// name is looked up once, when it is compiled; what the name stands for may change later (a
// later parse call declares a script global of the name of a built-in), and the machine acts
// on what the entry says when it runs. Entries never move and live until the engine closes.

#include "platform/com/cvariant.h"
#include "platform/com/dispatch.h"
#include "platform/text/text.h"

#include <memory>
#include <optional>
#include <vector>

struct VbsCode;
struct VbsClassInfo;
struct VbsBuiltin;
struct VbsMachineBuiltin;

enum class VbsBindKind : uint8_t {
    Unresolved, // nothing of that name exists (yet)
    Variable,   // a script global variable: `value`
    Constant,   // a script Const or a built-in constant: `value`
    Procedure,  // a script Sub or Function: `procedure`
    Class,      // a script class: `cls`
    NamedItem,  // a visible named item: `item`
    ItemMember, // a member of a named item with global members: `item`, `dispid`
    Builtin,    // a function of the runtime library: `builtin`
    Machine,    // a built-in of the machine itself: `machine`
};

struct VbsGlobal {
    TextView name;                              // folded; kept by the table, NUL after it
    VbsBindKind kind = VbsBindKind::Unresolved; // what the name stands for now
    bool declared = false;                      // a declaration made it (not first use)
    CVariant value;                             // a Variable's or Constant's value
    const VbsCode* procedure = nullptr;         // a Procedure's code
    std::shared_ptr<const VbsClassInfo> cls;    // a Class
    uint32_t item = 0;                          // the named item (index in the engine's list)
    DISPID dispid = DISPID_UNKNOWN;             // an ItemMember's dispatch id
    const VbsBuiltin* builtin = nullptr;        // a Builtin
    const VbsMachineBuiltin* machine = nullptr; // a Machine built-in
    uint32_t triedEpoch = 0;                    // named items seen when last left Unresolved
};

class VbsGlobalTable {
public:
    std::optional<uint32_t> Find(TextView folded) const;
    // The entry of the name, added as Unresolved if it is new.
    uint32_t Intern(TextView folded);
    // Room for `count` more names without growing either the entries or the index.
    void Reserve(size_t count);

    VbsGlobal& operator[](uint32_t index) { return *entries_[index]; }
    const VbsGlobal& operator[](uint32_t index) const { return *entries_[index]; }
    size_t Size() const { return entries_.size(); }
    void Clear();

private:
    // One place of the open-addressed index: the entry's index + 1 (0 for an empty place) and
    // the hash of its name.
    struct Bucket {
        uint32_t entry = 0;
        uint32_t hash = 0;
    };

    static uint32_t Hash(TextView folded);
    // The place that holds the name, or the empty one where it would go.
    size_t Locate(TextView folded, uint32_t hash) const;
    void Rehash(size_t buckets);
    // A copy of the name, followed by a NUL, in the table's own storage.
    TextView Keep(TextView folded);

    // By index, each pointing into a block of blocks_, so entries stay in place and indexing
    // is one load.
    std::vector<VbsGlobal*> entries_;
    std::vector<std::unique_ptr<VbsGlobal[]>> blocks_; // the entries, allocated in blocks
    size_t blockSize_ = 0;                             // entries the last block holds
    size_t blockUsed_ = 0;                             // of which in use
    std::vector<Bucket> buckets_;                      // folded name to index; a power of two
    std::vector<std::unique_ptr<char16_t[]>> texts_;   // the names, many to a block
    char16_t* textNext_ = nullptr;                     // where the next name goes in the last one
    size_t textFree_ = 0;                              // characters left there
};
