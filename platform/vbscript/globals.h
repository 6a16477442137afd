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
#include <unordered_map>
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
    Text name;                                  // folded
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

    VbsGlobal& operator[](uint32_t index) { return *entries_[index]; }
    const VbsGlobal& operator[](uint32_t index) const { return *entries_[index]; }
    size_t Size() const { return entries_.size(); }
    void Clear();

private:
    // By index; each allocated on its own, so entries stay in place and indexing is one load.
    std::vector<std::unique_ptr<VbsGlobal>> entries_;
    std::unordered_map<Text, uint32_t> index_; // folded name to index
};
