#pragma once
// The syntax tree of one parse call. Expressions and statements are tagged structs: switch on
// `kind`, then `As<T>()` gives the struct of that kind. Every node links to its children and
// knows the position of its first character. Names are ids into the program's VbsNameTable.
// All nodes, lists and literal texts live in the program's arena and go with it at once.

#include "platform/text/text.h"
#include "platform/vbscript/ast_arena.h"
#include "platform/vbscript/names.h"
#include "platform/vbscript/position.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

// A link to a node of the tree, or none. The arena owns the node. Links convert as the
// pointers they hold do, so a new node of any kind is linked where its base is expected.
template <class T>
class VbsLink {
public:
    VbsLink() = default;
    VbsLink(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> VbsLink(U* node) : node_(node) {}

    T* get() const { return node_; }
    T* operator->() const { return node_; }
    T& operator*() const { return *node_; }
    explicit operator bool() const { return node_ != nullptr; }
    void reset() { node_ = nullptr; }

private:
    T* node_ = nullptr; // the node linked to
};

// ---- Expressions ----

enum class VbsExprKind : uint8_t {
    Literal, // a constant value
    Name,    // a bare name: variable, constant, or procedure called without arguments
    Me,      // the object a class member runs for
    Member,  // object.member, or .member inside With
    Call,    // callee(arguments): a call, an array element or a default member
    Missing, // an argument left out, as in f(1, , 3)
    Paren,   // (expression): kept because a parenthesised argument is passed by value
    Unary,   // -x, +x, Not x
    Binary,  // x op y
    New,     // New ClassName
};

enum class VbsLiteralKind : uint8_t {
    Integer,
    Long,
    Double,
    String,
    Date,
    True,
    False,
    Empty,
    Null,
    Nothing
};

enum class VbsUnaryOp : uint8_t { Negate, Plus, Not };

enum class VbsBinaryOperator : uint8_t {
    Power,
    Multiply,
    Divide,
    IntDivide,
    Mod,
    Add,
    Subtract,
    Concat,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    Is,
    And,
    Or,
    Xor,
    Eqv,
    Imp,
};

struct VbsExpr {
    VbsExpr(VbsExprKind k, VbsPos p) : kind(k), pos(p) {}
    VbsExpr(const VbsExpr&) = delete;
    VbsExpr& operator=(const VbsExpr&) = delete;

    template <class T>
    const T& As() const {
        assert(kind == T::kKind);
        return static_cast<const T&>(*this);
    }
    template <class T>
    T& As() {
        assert(kind == T::kKind);
        return static_cast<T&>(*this);
    }

    const VbsExprKind kind; // which struct this node is
    VbsPos pos;             // first character of the expression

protected:
    ~VbsExpr() = default; // the arena destroys each node as the struct it is
};

using VbsExprPtr = VbsLink<VbsExpr>;
using VbsExprList = VbsList<VbsExprPtr>;

template <VbsExprKind K>
struct VbsExprOf : VbsExpr {
    static constexpr VbsExprKind kKind = K;
    explicit VbsExprOf(VbsPos p) : VbsExpr(K, p) {}
};

struct VbsLiteralExpr : VbsExprOf<VbsExprKind::Literal> {
    using VbsExprOf::VbsExprOf;
    VbsLiteralKind literal = VbsLiteralKind::Empty; // which kind of value
    int32_t integer = 0;                            // value of an Integer or Long
    double real = 0.0;                              // value of a Double
    TextView text; // a String's value; a Date's text between '#'; held in the arena
};

struct VbsNameExpr : VbsExprOf<VbsExprKind::Name> {
    using VbsExprOf::VbsExprOf;
    VbsNameId name = 0; // the name referred to
};

struct VbsMeExpr : VbsExprOf<VbsExprKind::Me> {
    using VbsExprOf::VbsExprOf;
};

struct VbsMemberExpr : VbsExprOf<VbsExprKind::Member> {
    using VbsExprOf::VbsExprOf;
    VbsExprPtr object;    // the object; null for ".member", which means the innermost With object
    VbsNameId member = 0; // the member's name
    VbsPos memberPos;     // first character of the member's name
};

struct VbsCallExpr : VbsExprOf<VbsExprKind::Call> {
    using VbsExprOf::VbsExprOf;
    VbsExprPtr callee; // what is called or indexed
    VbsPos argsPos;    // the '(' opening the arguments
    VbsExprList args;  // the arguments in order; Missing for one left out
};

struct VbsMissingExpr : VbsExprOf<VbsExprKind::Missing> {
    using VbsExprOf::VbsExprOf;
};

struct VbsParenExpr : VbsExprOf<VbsExprKind::Paren> {
    using VbsExprOf::VbsExprOf;
    VbsExprPtr inner; // the expression inside the parentheses
};

struct VbsUnaryExpr : VbsExprOf<VbsExprKind::Unary> {
    using VbsExprOf::VbsExprOf;
    VbsUnaryOp op = VbsUnaryOp::Negate; // the operator
    VbsExprPtr operand;                 // what it applies to
};

struct VbsBinaryExpr : VbsExprOf<VbsExprKind::Binary> {
    using VbsExprOf::VbsExprOf;
    VbsBinaryOperator op = VbsBinaryOperator::Add; // the operator
    VbsPos opPos;                                  // first character of the operator
    VbsExprPtr left;                               // left operand
    VbsExprPtr right;                              // right operand
};

struct VbsNewExpr : VbsExprOf<VbsExprKind::New> {
    using VbsExprOf::VbsExprOf;
    VbsNameId className = 0; // the class to instantiate
    VbsPos namePos;          // first character of the class name
};

// ---- Statements ----

enum class VbsStmtKind : uint8_t {
    Assign,  // target = value, or Set target = value
    Call,    // a Sub call, with or without the Call keyword
    Dim,     // Dim, or Public/Private variables
    ReDim,   // ReDim [Preserve]
    Erase,   // Erase array
    Const,   // [Public|Private] Const
    If,      // block or single-line If
    Select,  // Select Case
    For,     // For counter = from To to [Step step]
    ForEach, // For Each element In group
    Do,      // Do ... Loop, with its test before, after or nowhere
    While,   // While ... Wend
    Exit,    // Exit Do/For/Function/Sub/Property
    OnError, // On Error Resume Next / On Error GoTo 0
    With,    // With object ... End With
};

struct VbsStmt {
    VbsStmt(VbsStmtKind k, VbsPos p) : kind(k), pos(p) {}
    VbsStmt(const VbsStmt&) = delete;
    VbsStmt& operator=(const VbsStmt&) = delete;

    template <class T>
    const T& As() const {
        assert(kind == T::kKind);
        return static_cast<const T&>(*this);
    }
    template <class T>
    T& As() {
        assert(kind == T::kKind);
        return static_cast<T&>(*this);
    }

    const VbsStmtKind kind; // which struct this node is
    VbsPos pos;             // first character of the statement

protected:
    ~VbsStmt() = default; // the arena destroys each node as the struct it is
};

using VbsStmtPtr = VbsLink<VbsStmt>;
using VbsBlock = VbsList<VbsStmtPtr>; // statements run in order

template <VbsStmtKind K>
struct VbsStmtOf : VbsStmt {
    static constexpr VbsStmtKind kKind = K;
    explicit VbsStmtOf(VbsPos p) : VbsStmt(K, p) {}
};

// Which declaration word introduced a name; Implicit when none did (Dim, a bare Sub).
enum class VbsAccess : uint8_t { Implicit, Public, Private };

struct VbsAssignStmt : VbsStmtOf<VbsStmtKind::Assign> {
    using VbsStmtOf::VbsStmtOf;
    bool isSet = false; // Set: assigns an object reference
    VbsExprPtr target;  // Name, Member or Call: what is assigned to
    VbsExprPtr value;   // the value assigned
};

struct VbsCallStmt : VbsStmtOf<VbsStmtKind::Call> {
    using VbsStmtOf::VbsStmtOf;
    VbsExprPtr callee; // Name, Member or Call naming what is called
    VbsExprList args;  // arguments; "Foo (x)" passes one Paren argument
};

struct VbsVarDecl {
    VbsNameId name = 0;          // the variable
    VbsPos pos;                  // first character of its name
    bool isArray = false;        // declared with parentheses
    std::vector<int32_t> bounds; // upper bound of each dimension; none for a dynamic array
};

struct VbsDimStmt : VbsStmtOf<VbsStmtKind::Dim> {
    using VbsStmtOf::VbsStmtOf;
    VbsAccess access = VbsAccess::Implicit; // Implicit for Dim
    std::vector<VbsVarDecl> vars;           // the variables, in order
};

struct VbsReDimItem {
    VbsNameId name = 0; // the array variable
    VbsPos pos;         // first character of its name
    VbsExprList bounds; // new upper bound of each dimension
};

struct VbsReDimStmt : VbsStmtOf<VbsStmtKind::ReDim> {
    using VbsStmtOf::VbsStmtOf;
    bool preserve = false;            // keep the elements that stay in range
    std::vector<VbsReDimItem> arrays; // the arrays, in order
};

struct VbsEraseStmt : VbsStmtOf<VbsStmtKind::Erase> {
    using VbsStmtOf::VbsStmtOf;
    VbsNameId name = 0; // the array variable
    VbsPos namePos;     // first character of its name
};

struct VbsConstDecl {
    VbsNameId name = 0; // the constant
    VbsPos pos;         // first character of its name
    VbsExprPtr value;   // a Literal, or a Unary sign applied to a numeric Literal
};

struct VbsConstStmt : VbsStmtOf<VbsStmtKind::Const> {
    using VbsStmtOf::VbsStmtOf;
    VbsAccess access = VbsAccess::Implicit; // Public/Private given at script level
    VbsList<VbsConstDecl> consts;           // the constants, in order
};

struct VbsIfBranch {
    VbsPos pos;           // the If or ElseIf keyword
    VbsExprPtr condition; // tested in order; the first true one runs
    VbsBlock body;        // what runs when it is true
};

struct VbsIfStmt : VbsStmtOf<VbsStmtKind::If> {
    using VbsStmtOf::VbsStmtOf;
    std::vector<VbsIfBranch> branches; // If, then each ElseIf
    bool hasElse = false;              // an Else part was written
    VbsBlock elseBody;                 // runs when no condition is true
};

enum class VbsCaseTestKind : uint8_t {
    Value,   // Case value: equal to it
    Range,   // Case low To high: between both, inclusive
    Compare, // Case Is op value
};

struct VbsCaseTest {
    VbsCaseTestKind kind = VbsCaseTestKind::Value;        // which form
    VbsBinaryOperator compare = VbsBinaryOperator::Equal; // the comparison of a Compare test
    VbsExprPtr value;                                     // the value, or the low end of a Range
    VbsExprPtr upper;                                     // the high end of a Range
};

struct VbsCaseClause {
    VbsPos pos;                     // the Case keyword
    std::vector<VbsCaseTest> tests; // any of them matching selects this clause
    VbsBlock body;                  // what runs when selected
};

struct VbsSelectStmt : VbsStmtOf<VbsStmtKind::Select> {
    using VbsStmtOf::VbsStmtOf;
    VbsExprPtr subject;               // evaluated once, compared with the tests
    std::vector<VbsCaseClause> cases; // in order; the first match runs
    bool hasElse = false;             // a Case Else was written
    VbsBlock elseBody;                // runs when no clause matches
};

struct VbsForStmt : VbsStmtOf<VbsStmtKind::For> {
    using VbsStmtOf::VbsStmtOf;
    VbsNameId counter = 0; // the control variable
    VbsPos counterPos;     // first character of its name
    VbsExprPtr from;       // first value
    VbsExprPtr to;         // last value
    VbsExprPtr step;       // increment; null when not written (1)
    VbsBlock body;         // the loop body
};

struct VbsForEachStmt : VbsStmtOf<VbsStmtKind::ForEach> {
    using VbsStmtOf::VbsStmtOf;
    VbsNameId element = 0; // the control variable
    VbsPos elementPos;     // first character of its name
    VbsExprPtr group;      // the array or collection
    VbsBlock body;         // the loop body
};

enum class VbsDoTest : uint8_t { None, WhileBefore, UntilBefore, WhileAfter, UntilAfter };

struct VbsDoStmt : VbsStmtOf<VbsStmtKind::Do> {
    using VbsStmtOf::VbsStmtOf;
    VbsDoTest test = VbsDoTest::None; // where the condition stands and how it is read
    VbsExprPtr condition;             // null when test is None
    VbsBlock body;                    // the loop body
};

struct VbsWhileStmt : VbsStmtOf<VbsStmtKind::While> {
    using VbsStmtOf::VbsStmtOf;
    VbsExprPtr condition; // tested before each pass
    VbsBlock body;        // the loop body
};

enum class VbsExitKind : uint8_t { Do, For, Function, Sub, Property };

struct VbsExitStmt : VbsStmtOf<VbsStmtKind::Exit> {
    using VbsStmtOf::VbsStmtOf;
    VbsExitKind what = VbsExitKind::Do; // what it leaves
};

struct VbsOnErrorStmt : VbsStmtOf<VbsStmtKind::OnError> {
    using VbsStmtOf::VbsStmtOf;
    bool resumeNext = false; // Resume Next; false for GoTo 0
};

struct VbsWithStmt : VbsStmtOf<VbsStmtKind::With> {
    using VbsStmtOf::VbsStmtOf;
    VbsExprPtr object; // what ".member" refers to inside the body
    VbsBlock body;     // the statements
};

// ---- Procedures, classes, program ----

enum class VbsProcKind : uint8_t { Sub, Function, PropertyGet, PropertyLet, PropertySet };

struct VbsParam {
    VbsNameId name = 0;   // the parameter
    VbsPos pos;           // first character of its name
    bool byVal = false;   // ByVal; ByRef (the default) otherwise
    bool isArray = false; // written with "()"
};

struct VbsProcedure {
    VbsProcKind kind = VbsProcKind::Sub;    // what was declared
    VbsAccess access = VbsAccess::Implicit; // Public/Private as written
    bool isDefault = false;                 // the class's Default member
    VbsNameId name = 0;                     // the procedure's name
    VbsPos pos;                             // first character of the declaration
    VbsPos namePos;                         // first character of the name
    std::vector<VbsParam> params;           // parameters in order
    std::vector<VbsNameId> locals;          // names declared by Dim and Const in the body, in order
    VbsBlock body;                          // the statements
    VbsPos endPos;                          // the End of its "End Sub" (or Function, Property)
};

struct VbsField {
    VbsAccess access = VbsAccess::Implicit; // Implicit for Dim, which is public
    VbsVarDecl var;                         // the variable
};

struct VbsClass {
    VbsNameId name = 0;                // the class's name
    VbsPos pos;                        // the Class keyword
    VbsPos namePos;                    // first character of the name
    std::vector<VbsField> fields;      // member variables in order
    std::vector<VbsProcedure> methods; // Subs, Functions and Property procedures in order
};

struct VbsProgram {
    VbsArena nodes;                       // holds every node of the tree
    VbsNameTable names;                   // every name the tree refers to
    bool optionExplicit = false;          // Option Explicit was given
    std::vector<VbsNameId> globals;       // names declared by script-level Dim, Public, Private
                                          // and Const, in order (procedures' locals excluded)
    std::vector<VbsProcedure> procedures; // script-level Subs and Functions, in order
    std::vector<VbsClass> classes;        // classes, in order
    VbsBlock statements;                  // script-level statements, run in order
};
