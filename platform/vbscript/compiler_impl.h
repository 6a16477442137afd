#pragma once
// The compiler's working state, shared by the files that compile declarations and units
// (compile_unit.cpp), statements (compile_stmt.cpp) and expressions (compile_expr.cpp).
// Not part of the interface.

#include "platform/vbscript/code_builder.h"
#include "platform/vbscript/compiler.h"

#include <unordered_map>

// The arguments one call or index instruction passes: its count is the 16-bit operand c.
inline constexpr size_t kVbsMaxCallArguments = 0xFFFF;
// The bounds one Dim or ReDim instruction takes (an array has at most 60, which the machine
// checks as the statement runs).
inline constexpr size_t kVbsMaxBounds = 255;

class VbsCompiler {
public:
    VbsCompiler(VbsContext& context, const VbsNameTable& names,
                std::shared_ptr<const VbsSource> source, const VbsScope* scope);

    VbsCompileResult Program(const VbsProgram& program);
    VbsCompileResult Expression(const VbsExpr& expression);

private:
    // How the code being compiled reaches a name.
    enum class RefKind : uint8_t {
        Local,    // a frame slot: `index`
        Field,    // a field of Me: `index`
        Member,   // a method or property of the own class: `index` (member)
        Global,   // a global entry: `index` (binding)
        Dyn,      // a global entry `index` if it exists when the code runs, else slot `fallback`
        Constant, // a value known now: `constant`
    };
    struct NameRef {
        RefKind kind = RefKind::Global;    // how
        uint32_t index = 0;                // slot, field, member or binding
        uint32_t fallback = 0;             // a Dyn name's own slot
        const VARIANT* constant = nullptr; // a Constant's value
    };

    // How arguments are passed: as values (indices), by reference where they name a variable
    // or an array element, or for a built-in, by reference only where they name a variable
    // (so an array reaches UBound without a copy).
    enum class ArgMode : uint8_t { Values, Refs, NamesByRef };

    // A loop that Exit Do or Exit For can leave.
    struct Loop {
        bool isFor = false;           // For or For Each; else Do
        std::vector<uint32_t> exits;  // jumps to patch to the loop's end
        size_t withDepth = 0;         // With blocks open outside the loop
        std::optional<uint32_t> pair; // a For or For Each loop's hidden slots
    };

    // The procedure or script body being compiled.
    struct Proc {
        Proc(VbsCode& c, const bool& failed) : code(c), builder(c, failed) {}
        VbsCode& code;                                    // what is built
        VbsCodeBuilder builder;                           // appends to it
        bool isProcedure = false;                         // a Sub, Function or Property
        std::optional<VbsNameId> resultName;              // names the result slot
        uint32_t resultSlot = 0;                          // the slot resultName stands for
        std::unordered_map<VbsNameId, uint32_t> slots;    // named locals and parameters
        std::unordered_map<VbsNameId, CVariant> consts;   // local Consts
        std::unordered_map<VbsNameId, uint32_t> dynSlots; // own slots of unbound names
        std::vector<uint32_t> withSlots;                  // objects of the open With blocks
        std::vector<Loop> loops;                          // open loops, innermost last
        std::vector<uint32_t> returns;                    // Exit Sub/Function/Property jumps
        std::vector<uint32_t> freeSlots;                  // hidden slots free for reuse
        std::vector<uint32_t> freePairs;                  // pairs of hidden slots free for reuse
    };

    // A script-level name this unit declares.
    struct UnitName {
        bool declared = false;              // the unit declares the name
        uint32_t binding = 0;               // its global entry
        const CVariant* constant = nullptr; // a Const's value (in declarations_)
        size_t declaration = 0;             // its entry in declarations_
    };

    // Declarations found anywhere in a block, nested blocks included.
    struct Collected {
        std::vector<const VbsVarDecl*> vars;     // Dim / Public / Private variables
        std::vector<const VbsConstDecl*> consts; // Consts
        std::vector<const VbsReDimItem*> redims; // ReDim targets (they may declare)
    };

    // ---- units and declarations (compile_unit.cpp) ----
    static void Collect(const VbsBlock& block, Collected& out);
    void DeclareUnitName(VbsNameId name, VbsPos pos, VbsBindKind kind);
    // The unit's own declaration of the name; null when it declares none.
    const UnitName* FindUnitName(VbsNameId name) const;
    void DeclareUnitNames(const VbsProgram& program, const Collected& top);
    std::shared_ptr<VbsClassInfo> BuildClass(const VbsClass& cls);
    void CompileClass(const VbsClass& cls, VbsClassInfo& info);
    std::unique_ptr<VbsCode> CompileProcedure(const VbsProcedure& proc, const VbsClassInfo* owner);
    void DeclareLocals(Proc& proc, const Collected& found);
    void EmitArrayPrologue(const std::vector<const VbsVarDecl*>& vars);
    void StartCode(VbsCode& code, VbsCodeKind kind, TextView name);
    void OpenScopeParams(Proc& proc);
    void FinishCode(Proc& proc);
    VbsCompileResult Finish(std::shared_ptr<VbsUnit> unit);
    CVariant ConstantValue(const VbsExpr& value);
    CVariant LiteralValue(const VbsLiteralExpr& literal);

    // ---- statements (compile_stmt.cpp) ----
    void Block(const VbsBlock& block);
    void Statement(const VbsStmt& stmt);
    void Assign(const VbsAssignStmt& stmt);
    bool AppendTo(const VbsAssignStmt& stmt);
    std::optional<VbsNameId> AppendName(const VbsExpr& expr);
    bool UnitVariable(VbsNameId name) const;
    bool LeavesLocal(const VbsExpr& expr, VbsNameId name);
    bool Pure(const VbsExpr& expr);
    bool UpdateLocal(VbsNameId name, const VbsExpr& value, uint32_t slot);
    void CallStatement(const VbsCallStmt& stmt);
    void ReDim(const VbsReDimStmt& stmt);
    void Erase(const VbsEraseStmt& stmt);
    void If(const VbsIfStmt& stmt);
    void Select(const VbsSelectStmt& stmt);
    void CaseTest(uint32_t subject, const VbsCaseTest& test, VbsPos pos,
                  std::vector<uint32_t>& matched, std::vector<uint32_t>& ranges);
    void For(const VbsForStmt& stmt);
    void ForEach(const VbsForEachStmt& stmt);
    void Do(const VbsDoStmt& stmt);
    void While(const VbsWhileStmt& stmt);
    void Exit(const VbsExitStmt& stmt);
    void With(const VbsWithStmt& stmt);
    void LoopBody(const VbsBlock& body, std::optional<uint32_t> pair, std::vector<uint32_t>& exits);
    uint32_t ConditionalJump(uint32_t conditionStart, bool ifTrue, VbsPos pos, int32_t target = 0);
    // A variable named by a loop or array statement: location kind, index, fallback slot.
    bool Location(VbsNameId name, VbsPos pos, VbsLocation& kind, uint32_t& index,
                  uint32_t& fallback);

    // ---- expressions (compile_expr.cpp) ----
    void Expr(const VbsExpr& expr);
    void Literal(const VbsLiteralExpr& literal);
    void PushConstant(const VARIANT& value, VbsPos pos);
    void EmitBinary(VbsBinaryOperator op, VbsPos pos);
    void BinaryChain(const VbsBinaryExpr& outer);
    void RightOperand(uint32_t leftStart, const VbsExpr& right, VbsBinaryOperator op, VbsPos pos);
    void LoadName(const VbsNameExpr& name);
    void MemberAccess(const VbsMemberExpr& member, const VbsExprList* args, uint8_t flags);
    void Call(const VbsExpr& callee, const VbsExprList& args, uint8_t flags, VbsPos pos);
    bool MemberOfMe(const VbsMemberExpr& member, NameRef& ref);
    void ObjectOf(const VbsMemberExpr& member);
    uint16_t Arguments(const VbsExprList& args, ArgMode mode, uint8_t& flags, VbsPos pos);
    void Argument(const VbsExpr& arg, ArgMode mode);
    bool PassesElement(const VbsExpr& arg);
    void LongArray(const VbsExprList& values, uint8_t flags, VbsPos pos);
    void Store(const VbsExpr& target, const VbsExpr& value, bool isSet, VbsPos pos);
    void StoreName(const NameRef& ref, uint8_t flags, VbsPos pos);
    NameRef Resolve(VbsNameId name, bool withArgs);
    bool IsBuiltin(const NameRef& ref) const;

    // ---- helpers ----
    VbsCodeBuilder& Out() { return proc_->builder; }
    uint32_t Emit(VbsOp op, VbsPos pos, int effect, int32_t a = 0, uint8_t b = 0, uint16_t c = 0) {
        return Out().Emit(op, pos, effect, a, b, c);
    }
    uint32_t HiddenSlot();
    void FreeHidden(uint32_t slot);
    uint32_t HiddenPair();
    void FreePair(uint32_t first);
    void Fail(VbsError error, VbsPos pos);
    bool Failed() const { return failed_; }
    TextView Folded(VbsNameId name) const { return names_.Folded(name); }
    static uint8_t CountOperand(size_t count, bool& tooMany);

    VbsContext& context_;                      // the engine whose globals names bind to
    const VbsNameTable& names_;                // the names of the tree
    std::shared_ptr<const VbsSource> source_;  // the text compiled
    const VbsScope* scope_;                    // Execute/Eval: where it runs
    bool optionExplicit_ = false;              // the text said Option Explicit
    Proc* proc_ = nullptr;                     // the code being compiled now
    const VbsClassInfo* class_ = nullptr;      // the class whose members are in scope
    std::vector<UnitName> unitNames_;          // script-level declarations, by name
    std::vector<VbsDeclaration> declarations_; // to commit; never grows after declaring
    std::optional<VbsSyntaxError> error_;      // the first compile error
    bool failed_ = false;                      // error_ is set
};
