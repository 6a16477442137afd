// Statements: control flow, loops, assignments and calls, arrays.

#include "platform/vbscript/compiler_impl.h"
#include "platform/vbscript/context.h"
#include "platform/vbscript/runtime/operators.h"
#include "platform/vbscript/status.h"

#include <algorithm>
#include <optional>

// Turns statement nodes into bytecode: Block walks a list and Statement hands each node to the
// method for its kind, which emits through Emit and Out(). Expressions go to Expr, while Location
// turns the name being written into instruction operands. Forward jumps are emitted with target 0,
// collected in lists and patched once the destination is reached; backward jumps take a position
// saved earlier. Enclosing constructs are tracked in proc_: open loops for Exit, return jumps, and
// slots holding With objects. These stacks and the hidden slots must be released in the reverse
// order of nesting, after the body is compiled.
void VbsCompiler::Block(const VbsBlock& block) {
    for (const VbsStmtPtr& stmt : block) {
        // Checked before each statement, so a compile failure inside a nested block stops the
        // outer blocks too.
        if (Failed()) {
            return;
        }
        Statement(*stmt);
    }
}

void VbsCompiler::Statement(const VbsStmt& stmt) {
    // Only the simple kinds close this range here. Compound statements and ReDim open ranges of
    // their own, so that one range doesn't enclose a whole body.
    const uint32_t start = Out().BeginStatement();
    switch (stmt.kind) {
    case VbsStmtKind::Assign:
        Assign(stmt.As<VbsAssignStmt>());
        Out().EndStatement(start);
        break;
    case VbsStmtKind::Call:
        CallStatement(stmt.As<VbsCallStmt>());
        Out().EndStatement(start);
        break;
    case VbsStmtKind::Dim:
    case VbsStmtKind::Const:
        break; // declared before the code runs
    case VbsStmtKind::ReDim:
        ReDim(stmt.As<VbsReDimStmt>());
        break;
    case VbsStmtKind::Erase:
        Erase(stmt.As<VbsEraseStmt>());
        Out().EndStatement(start);
        break;
    case VbsStmtKind::If:
        If(stmt.As<VbsIfStmt>());
        break;
    case VbsStmtKind::Select:
        Select(stmt.As<VbsSelectStmt>());
        break;
    case VbsStmtKind::For:
        For(stmt.As<VbsForStmt>());
        break;
    case VbsStmtKind::ForEach:
        ForEach(stmt.As<VbsForEachStmt>());
        break;
    case VbsStmtKind::Do:
        Do(stmt.As<VbsDoStmt>());
        break;
    case VbsStmtKind::While:
        While(stmt.As<VbsWhileStmt>());
        break;
    case VbsStmtKind::Exit:
        Exit(stmt.As<VbsExitStmt>());
        break;
    case VbsStmtKind::OnError:
        Emit(VbsOp::OnError, stmt.pos, 0, 0, stmt.As<VbsOnErrorStmt>().resumeNext ? 1 : 0);
        break;
    case VbsStmtKind::With:
        With(stmt.As<VbsWithStmt>());
        break;
    }
}

void VbsCompiler::Assign(const VbsAssignStmt& stmt) {
    // AppendTo emits its pieces only after its last refusal, so a false result leaves Store to
    // compile the whole assignment.
    if (!stmt.isSet && AppendTo(stmt)) {
        return;
    }
    Store(*stmt.target, *stmt.value, stmt.isSet, stmt.pos);
}

// Whether evaluating the expression can neither run script code nor change a variable: then
// `s = s & expression` may read s after the expression.
bool VbsCompiler::Pure(const VbsExpr& expr) {
    const auto global = [this](const NameRef& ref) {
        const VbsBindKind kind = context_.Globals()[ref.index].kind;
        return kind == VbsBindKind::Variable || kind == VbsBindKind::Constant ||
               kind == VbsBindKind::Builtin;
    };
    switch (expr.kind) {
    case VbsExprKind::Literal:
        return true;
    case VbsExprKind::Paren:
        return Pure(*expr.As<VbsParenExpr>().inner);
    case VbsExprKind::Unary:
        return Pure(*expr.As<VbsUnaryExpr>().operand);
    case VbsExprKind::Binary: {
        // Down the left side without recursing: a chain of operators nests there.
        const VbsExpr* link = &expr;
        for (; link->kind == VbsExprKind::Binary; link = link->As<VbsBinaryExpr>().left.get()) {
            const auto& binary = link->As<VbsBinaryExpr>();
            if (binary.op == VbsBinaryOperator::Is || !Pure(*binary.right)) {
                return false;
            }
        }
        return Pure(*link);
    }
    case VbsExprKind::Name: {
        const VbsNameId name = expr.As<VbsNameExpr>().name;
        const NameRef ref = Resolve(name, false);
        return ref.kind != RefKind::Member &&
               (ref.kind != RefKind::Global || global(ref) || UnitVariable(name));
    }
    case VbsExprKind::Call: {
        const auto& call = expr.As<VbsCallExpr>();
        if (call.callee->kind != VbsExprKind::Name) {
            return false;
        }
        const VbsNameId name = call.callee->As<VbsNameExpr>().name;
        const NameRef ref = Resolve(name, true);
        const bool callee = ref.kind == RefKind::Local || ref.kind == RefKind::Field ||
                            (ref.kind == RefKind::Global && (global(ref) || UnitVariable(name)));
        return callee && std::all_of(call.args.begin(), call.args.end(),
                                     [this](const VbsExprPtr& arg) { return Pure(*arg); });
    }
    default:
        return false;
    }
}

// Whether the unit declares the name as a script-level variable (its global entry is made when
// the unit runs, after it is compiled).
bool VbsCompiler::UnitVariable(VbsNameId name) const {
    const UnitName* unit = FindUnitName(name);
    return unit != nullptr && declarations_[unit->declaration].kind == VbsBindKind::Variable;
}

// The variable an assignment's target or an operand names when `s = s & ...` may extend it: a
// bare name, or Me.field inside a class (which no local of that name hides).
std::optional<VbsNameId> VbsCompiler::AppendName(const VbsExpr& expr) {
    if (expr.kind == VbsExprKind::Name) {
        return expr.As<VbsNameExpr>().name;
    }
    if (expr.kind != VbsExprKind::Member || class_ == nullptr) {
        return std::nullopt;
    }
    const auto& member = expr.As<VbsMemberExpr>();
    if (!member.object || member.object->kind != VbsExprKind::Me) {
        return std::nullopt;
    }
    const int found = class_->Find(Folded(member.member));
    if (found < 0 || class_->members[found].kind != VbsMemberKind::Field ||
        Resolve(member.member, false).kind != RefKind::Field) {
        return std::nullopt;
    }
    return member.member;
}

// Whether the expression may be evaluated before the procedure's own variable `name` is read:
// nothing in it names the variable (a call could take it by reference) or reaches the
// procedure's scope (Execute, Eval and the machine's other built-ins), and no other procedure
// sees the variable.
bool VbsCompiler::LeavesLocal(const VbsExpr& expr, VbsNameId name) {
    const auto own = [&](VbsNameId used, bool withArgs) {
        if (used == name) {
            return false;
        }
        const NameRef ref = Resolve(used, withArgs);
        return ref.kind != RefKind::Global ||
               context_.Globals()[ref.index].kind != VbsBindKind::Machine;
    };
    switch (expr.kind) {
    case VbsExprKind::Literal:
    case VbsExprKind::Me:
    case VbsExprKind::Missing:
    case VbsExprKind::New:
        return true;
    case VbsExprKind::Name:
        return own(expr.As<VbsNameExpr>().name, false);
    case VbsExprKind::Member: {
        const VbsExprPtr& object = expr.As<VbsMemberExpr>().object;
        return !object || LeavesLocal(*object, name);
    }
    case VbsExprKind::Paren:
        return LeavesLocal(*expr.As<VbsParenExpr>().inner, name);
    case VbsExprKind::Unary:
        return LeavesLocal(*expr.As<VbsUnaryExpr>().operand, name);
    case VbsExprKind::Binary: {
        // Down the left side without recursing: a chain of operators nests there.
        const VbsExpr* link = &expr;
        for (; link->kind == VbsExprKind::Binary; link = link->As<VbsBinaryExpr>().left.get()) {
            if (!LeavesLocal(*link->As<VbsBinaryExpr>().right, name)) {
                return false;
            }
        }
        return LeavesLocal(*link, name);
    }
    case VbsExprKind::Call: {
        const auto& call = expr.As<VbsCallExpr>();
        const bool callee = call.callee->kind == VbsExprKind::Name
                                ? own(call.callee->As<VbsNameExpr>().name, true)
                                : LeavesLocal(*call.callee, name);
        return callee &&
               std::all_of(call.args.begin(), call.args.end(),
                           [&](const VbsExprPtr& arg) { return LeavesLocal(*arg, name); });
    }
    }
    return false;
}

// s = s & a & b ... on a variable becomes one Append of a, b, ...: & gives the same text grouped
// either way, and the string grows in place instead of being copied three times. The pieces are
// evaluated first: when a piece might change the variable (it is not pure, and the variable is
// not the procedure's own, a local or a ByVal argument, that the piece leaves alone), the
// variable's value is held first, its text shared rather than copied.
bool VbsCompiler::AppendTo(const VbsAssignStmt& stmt) {
    const std::optional<VbsNameId> name = AppendName(*stmt.target);
    if (!name) {
        return false;
    }
    std::vector<const VbsBinaryExpr*> spine;
    const VbsExpr* leftmost = stmt.value.get();
    while (leftmost->kind == VbsExprKind::Binary &&
           leftmost->As<VbsBinaryExpr>().op == VbsBinaryOperator::Concat) {
        spine.push_back(&leftmost->As<VbsBinaryExpr>());
        leftmost = spine.back()->left.get();
    }
    if (spine.empty() || AppendName(*leftmost) != name) {
        return false;
    }
    const NameRef ref = Resolve(*name, false);
    const bool variable = ref.kind == RefKind::Local || ref.kind == RefKind::Field ||
                          (ref.kind == RefKind::Global && context_.Globals()[ref.index].declared &&
                           context_.Globals()[ref.index].kind == VbsBindKind::Variable) ||
                          (ref.kind == RefKind::Global && UnitVariable(*name));
    const bool own = ref.kind == RefKind::Local && proc_ != nullptr && proc_->isProcedure &&
                     (ref.index >= proc_->code.params || proc_->code.byVal[ref.index]);
    // A name no declaration bound may turn out to be a variable (most often an implicit one)
    // or something else (a named item's member, a later text's procedure) when the statement
    // runs: the join in place is guarded, the general assignment compiled beside it.
    const bool undeclared =
        ref.kind == RefKind::Dyn ||
        (ref.kind == RefKind::Global &&
         context_.Globals()[ref.index].kind == VbsBindKind::Unresolved && !UnitVariable(*name));
    if (!variable && !undeclared) {
        return false;
    }
    uint32_t guard = 0;
    if (!variable) {
        guard =
            Emit(VbsOp::JumpUnlessVariable, stmt.target->pos, 0, static_cast<int32_t>(ref.index));
        Out().EmitExtra(stmt.pos, 0, 0);
    }
    bool pure = true;  // then a local piece may be referred to: nothing changes it before the join
    bool held = false; // a piece may change the variable: its value is read first
    for (const VbsBinaryExpr* link : spine) {
        if (!Pure(*link->right)) {
            pure = false;
            held = held || !own || !LeavesLocal(*link->right, *name);
        }
    }
    VbsLocation kind = VbsLocation::Local;
    uint32_t index = 0;
    uint32_t fallback = 0;
    Location(*name, stmt.target->pos, kind, index, fallback);
    if (held) {
        Emit(VbsOp::AppendHold, stmt.target->pos, 1, static_cast<int32_t>(index),
             static_cast<uint8_t>(kind));
        Out().EmitExtra(stmt.pos, 0, static_cast<uint16_t>(fallback));
    }
    // Each piece is a value of its own, a constant or a local only referred to (nothing runs
    // between reading it and joining it); the pieces past the most one instruction takes are
    // joined into the last.
    uint16_t pieces = 0;
    for (auto link = spine.rbegin(); link != spine.rend(); ++link) {
        Expr(*(*link)->right);
        if (pieces == kVbsMaxJoinPieces) {
            EmitBinary(VbsBinaryOperator::Concat, (*link)->opPos);
            continue;
        }
        ++pieces;
        if (pieces == kVbsMaxJoinPieces && link + 1 != spine.rend()) {
            continue; // what follows is joined to it
        }
        if (Out().Last().op == VbsOp::PushConst) {
            Out().Rewrite(VbsOp::RefConst);
        } else if (pure && Out().Last().op == VbsOp::LoadLocal) {
            Out().Rewrite(VbsOp::RefLocal);
        }
    }
    Emit(held ? VbsOp::AppendHeld : VbsOp::Append, spine.back()->opPos, -pieces - (held ? 1 : 0),
         static_cast<int32_t>(index), static_cast<uint8_t>(kind), pieces);
    Out().EmitExtra(stmt.pos, 0, static_cast<uint16_t>(fallback));
    if (!variable) {
        const uint32_t past = Emit(VbsOp::Jump, stmt.pos, 0);
        Out().Patch(guard + 1, Out().Here());
        Store(*stmt.target, *stmt.value, false, stmt.pos);
        Out().Patch(past, Out().Here());
    }
    return true;
}

void VbsCompiler::CallStatement(const VbsCallStmt& stmt) {
    Call(*stmt.callee, stmt.args, 0, stmt.pos);
}

// Describes where a name is stored, as the operands that ReDim, Erase, the For loops and Append
// put in their instructions. False means that an instruction raising the error has been emitted
// instead, so the caller must leave out its own.
bool VbsCompiler::Location(VbsNameId name, VbsPos pos, VbsLocation& kind, uint32_t& index,
                           uint32_t& fallback) {
    const NameRef ref = Resolve(name, false);
    index = ref.index;
    fallback = ref.fallback;
    switch (ref.kind) {
    case RefKind::Local:
        kind = VbsLocation::Local;
        return true;
    case RefKind::Field:
        kind = VbsLocation::Field;
        return true;
    case RefKind::Global:
        kind = VbsLocation::Global;
        return true;
    case RefKind::Dyn:
        kind = VbsLocation::Dyn;
        return true;
    case RefKind::Member:
    case RefKind::Constant:
        break;
    }
    // The error is raised when this point is executed; compilation itself doesn't fail.
    Emit(VbsOp::RaiseError, pos, 0, VbsHresult(VbsError::IllegalAssignment));
    return false;
}

void VbsCompiler::ReDim(const VbsReDimStmt& stmt) {
    for (const VbsReDimItem& item : stmt.arrays) {
        // Each array gets its own range, so ReDim a(1), b(2) makes two.
        const uint32_t start = Out().BeginStatement();
        VbsLocation kind = VbsLocation::Local;
        uint32_t index = 0;
        uint32_t fallback = 0;
        // For a name that can't be assigned, the bounds are not compiled, and so not evaluated;
        // only the error instruction lies in the range.
        if (Location(item.name, item.pos, kind, index, fallback)) {
            for (const VbsExprPtr& bound : item.bounds) {
                Expr(*bound);
            }
            bool tooMany = false;
            // The count must fit the one-byte operand; a larger one fails the compilation instead
            // of being cut short.
            const uint8_t dims = CountOperand(item.bounds.size(), tooMany);
            if (tooMany) {
                Fail(VbsError::SubscriptOutOfRange, item.pos);
                return;
            }
            // One operand carries both the number of dimensions and the Preserve flag. ReDim a(2,
            // 3) gives dims = 2, and the instruction takes two bounds off the stack.
            const uint16_t operand =
                static_cast<uint16_t>(dims | (stmt.preserve ? kReDimPreserve : 0));
            Emit(VbsOp::ReDim, item.pos, -static_cast<int>(dims), static_cast<int32_t>(index),
                 static_cast<uint8_t>(kind), operand);
            Out().EmitExtra(item.pos, 0, static_cast<uint16_t>(fallback));
        }
        Out().EndStatement(start);
    }
}

void VbsCompiler::Erase(const VbsEraseStmt& stmt) {
    VbsLocation kind = VbsLocation::Local;
    uint32_t index = 0;
    uint32_t fallback = 0;
    // Nothing goes on the stack: the array is named by the operands and the extra word. Statement
    // closes the range around this code.
    if (Location(stmt.name, stmt.namePos, kind, index, fallback)) {
        Emit(VbsOp::Erase, stmt.namePos, 0, static_cast<int32_t>(index),
             static_cast<uint8_t>(kind));
        Out().EmitExtra(stmt.namePos, 0, static_cast<uint16_t>(fallback));
    }
}

// An error in a condition goes on with the statement after it: the first of the block.
void VbsCompiler::If(const VbsIfStmt& stmt) {
    std::vector<uint32_t> ends;
    for (size_t i = 0; i < stmt.branches.size() && !Failed(); ++i) {
        const VbsIfBranch& branch = stmt.branches[i];
        const uint32_t start = Out().BeginStatement();
        Expr(*branch.condition);
        // A false condition jumps to the next branch's test, or to the Else body after the last
        // branch.
        const uint32_t skip = ConditionalJump(start, false, branch.pos);
        Out().EndStatement(start);
        Block(branch.body);
        // A finished body must jump over the remaining branches. The last branch without an Else
        // just falls through, so a lone If ... End If emits no such jump.
        if (i + 1 < stmt.branches.size() || stmt.hasElse) {
            ends.push_back(Emit(VbsOp::Jump, branch.pos, 0));
        }
        // Patched after the jump above has been emitted; a target set earlier would land a false
        // condition on that jump and skip the other branches.
        Out().Patch(skip, Out().Here());
    }
    Block(stmt.elseBody);
    for (const uint32_t jump : ends) {
        Out().Patch(jump, Out().Here());
    }
}

// An error in a Case expression goes on with that Case's block, as one in an If's condition
// does; `ranges` collects the tests' statements, to point them there.
void VbsCompiler::CaseTest(uint32_t subject, const VbsCaseTest& test, VbsPos pos,
                           std::vector<uint32_t>& matched, std::vector<uint32_t>& ranges) {
    const uint32_t start = Out().BeginStatement();
    const auto compare = [&](const VbsExpr& value, VbsBinaryOperator op) {
        Emit(VbsOp::LoadLocal, pos, 1, static_cast<int32_t>(subject));
        Expr(value);
        EmitBinary(op, value.pos);
    };
    switch (test.kind) {
    case VbsCaseTestKind::Value:
        compare(*test.value, VbsBinaryOperator::Equal);
        matched.push_back(Emit(VbsOp::JumpIfTrue, pos, -1));
        break;
    case VbsCaseTestKind::Compare:
        compare(*test.value, test.compare);
        matched.push_back(Emit(VbsOp::JumpIfTrue, pos, -1));
        break;
    case VbsCaseTestKind::Range: {
        compare(*test.value, VbsBinaryOperator::GreaterEqual);
        const uint32_t below = Emit(VbsOp::JumpIfFalse, pos, -1);
        compare(*test.upper, VbsBinaryOperator::LessEqual);
        matched.push_back(Emit(VbsOp::JumpIfTrue, pos, -1));
        Out().Patch(below, Out().Here());
        break;
    }
    }
    ranges.push_back(Out().EndStatement(start));
}

// An error in the selector skips the whole statement. The selector's copy is let go as soon as
// a block is chosen, so a block left by Exit keeps nothing alive.
void VbsCompiler::Select(const VbsSelectStmt& stmt) {
    const uint32_t subject = HiddenSlot();
    const uint32_t start = Out().BeginStatement();
    Expr(*stmt.subject);
    Emit(VbsOp::StoreLocal, stmt.pos, -1, static_cast<int32_t>(subject), kStoreRaw);
    const uint32_t header = Out().EndStatement(start);
    const auto chosen = [&] {
        Emit(VbsOp::ClearLocal, stmt.pos, 0, static_cast<int32_t>(subject));
    };
    std::vector<uint32_t> ends;
    for (const VbsCaseClause& clause : stmt.cases) {
        std::vector<uint32_t> matched;
        std::vector<uint32_t> ranges;
        for (const VbsCaseTest& test : clause.tests) {
            CaseTest(subject, test, clause.pos, matched, ranges);
        }
        const uint32_t next = Emit(VbsOp::Jump, clause.pos, 0);
        for (const uint32_t jump : matched) {
            Out().Patch(jump, Out().Here());
        }
        for (const uint32_t range : ranges) {
            Out().ResumeAt(range, Out().Here());
        }
        chosen();
        Block(clause.body);
        ends.push_back(Emit(VbsOp::Jump, clause.pos, 0));
        Out().Patch(next, Out().Here());
    }
    chosen();
    Block(stmt.elseBody);
    for (const uint32_t jump : ends) {
        Out().Patch(jump, Out().Here());
    }
    Out().ResumeAt(header, Out().Here());
    FreeHidden(subject);
}

// The jump after a condition; returns the word that holds its target. A condition that is a
// comparison of local variables (or of one with an Integer) is folded into the jump.
uint32_t VbsCompiler::ConditionalJump(uint32_t conditionStart, bool ifTrue, VbsPos pos,
                                      int32_t target) {
    // The position check ensures that the last instruction belongs to this condition and not to
    // earlier code. The range test relies on the comparison operators being consecutive from Equal
    // to GreaterEqual.
    if (!Failed() && Out().Here() > conditionStart &&
        (Out().Last().op == VbsOp::LocalInt || Out().Last().op == VbsOp::LocalLocal) &&
        Out().Last().b >= static_cast<uint8_t>(VbsBinaryOp::Equal) &&
        Out().Last().b <= static_cast<uint8_t>(VbsBinaryOp::GreaterEqual)) {
        // The comparison and its position are copied first, because DropLast removes the
        // instruction they come from.
        const VbsInstr compare = Out().Last();
        const VbsPos at = Out().LastPos();
        Out().DropLast();
        // The operator and the jump sense share one operand. The stack effect is 0, as no truth
        // value is pushed or popped.
        Emit(compare.op == VbsOp::LocalInt ? VbsOp::BranchLocalInt : VbsOp::BranchLocalLocal, at, 0,
             compare.a, static_cast<uint8_t>(compare.b | (ifTrue ? kBranchIfTrue : 0)), compare.c);
        Out().EmitExtra(pos, target, 0);
        // In the folded form the target sits in the extra word just emitted, so that word is the
        // one to patch. The plain jump below holds its target itself.
        return Out().Here() - 1;
    }
    return Emit(ifTrue ? VbsOp::JumpIfTrue : VbsOp::JumpIfFalse, pos, -1, target);
}

// `pair`: the hidden slots of a For or For Each loop; a Do or While loop has none.
void VbsCompiler::LoopBody(const VbsBlock& body, std::optional<uint32_t> pair,
                           std::vector<uint32_t>& exits) {
    proc_->loops.push_back(Loop{pair.has_value(), {}, proc_->withSlots.size(), pair});
    Block(body);
    std::vector<uint32_t> own = std::move(proc_->loops.back().exits);
    proc_->loops.pop_back();
    exits.insert(exits.end(), own.begin(), own.end());
}

void VbsCompiler::For(const VbsForStmt& stmt) {
    VbsLocation kind = VbsLocation::Local;
    uint32_t index = 0;
    uint32_t fallback = 0;
    if (!Location(stmt.counter, stmt.counterPos, kind, index, fallback)) {
        return;
    }
    const uint32_t hidden = HiddenPair();
    const uint32_t start = Out().BeginStatement();
    Expr(*stmt.from);
    Expr(*stmt.to);
    if (stmt.step) {
        Expr(*stmt.step);
    } else {
        Emit(VbsOp::PushInt, stmt.pos, 1, 1);
    }
    const uint32_t init = Emit(VbsOp::ForInit, stmt.pos, -3, static_cast<int32_t>(index),
                               static_cast<uint8_t>(kind), static_cast<uint16_t>(hidden));
    Out().EmitExtra(stmt.pos, 0, static_cast<uint16_t>(fallback));
    Out().EndStatement(start);
    const uint32_t body = Out().Here();
    std::vector<uint32_t> exits;
    LoopBody(stmt.body, hidden, exits);
    const uint32_t next = Out().BeginStatement();
    Emit(VbsOp::ForNext, stmt.pos, 0, static_cast<int32_t>(index), static_cast<uint8_t>(kind),
         static_cast<uint16_t>(hidden));
    Out().EmitExtra(stmt.pos, static_cast<int32_t>(body), static_cast<uint16_t>(fallback));
    Out().EndStatement(next);
    Out().Patch(init + 1, Out().Here());
    for (const uint32_t jump : exits) {
        Out().Patch(jump, Out().Here());
    }
    // The limit and step go with the loop: a later loop in the same slots whose start fails
    // must find them empty ("For loop not initialized"), not this loop's.
    Emit(VbsOp::ClearLocal, stmt.pos, 0, static_cast<int32_t>(hidden), 0, 1);
    FreePair(hidden);
}

void VbsCompiler::ForEach(const VbsForEachStmt& stmt) {
    VbsLocation kind = VbsLocation::Local;
    uint32_t index = 0;
    uint32_t fallback = 0;
    if (!Location(stmt.element, stmt.elementPos, kind, index, fallback)) {
        return;
    }
    const uint32_t hidden = HiddenPair();
    const uint32_t start = Out().BeginStatement();
    Expr(*stmt.group);
    const uint32_t init = Emit(VbsOp::ForEachInit, stmt.group->pos, -1, static_cast<int32_t>(index),
                               static_cast<uint8_t>(kind), static_cast<uint16_t>(hidden));
    Out().EmitExtra(stmt.pos, 0, static_cast<uint16_t>(fallback));
    Out().EndStatement(start);
    const uint32_t body = Out().Here();
    std::vector<uint32_t> exits;
    LoopBody(stmt.body, hidden, exits);
    const uint32_t next = Out().BeginStatement();
    Emit(VbsOp::ForEachNext, stmt.pos, 0, static_cast<int32_t>(index), static_cast<uint8_t>(kind),
         static_cast<uint16_t>(hidden));
    Out().EmitExtra(stmt.pos, static_cast<int32_t>(body), static_cast<uint16_t>(fallback));
    Out().EndStatement(next);
    Out().Patch(init + 1, Out().Here());
    for (const uint32_t jump : exits) {
        Out().Patch(jump, Out().Here());
    }
    // The group is a copy: let it go now rather than when the frame ends; its position too, so
    // that a later loop in the same slots whose group fails finds no walk under way.
    Emit(VbsOp::ClearLocal, stmt.pos, 0, static_cast<int32_t>(hidden), 0, 1);
    FreePair(hidden);
}

void VbsCompiler::Do(const VbsDoStmt& stmt) {
    const uint32_t top = Out().Here();
    std::vector<uint32_t> exits;
    const bool before = stmt.test == VbsDoTest::WhileBefore || stmt.test == VbsDoTest::UntilBefore;
    if (before) {
        const uint32_t start = Out().BeginStatement();
        Expr(*stmt.condition);
        exits.push_back(ConditionalJump(start, stmt.test == VbsDoTest::UntilBefore, stmt.pos));
        Out().EndStatement(start);
    }
    LoopBody(stmt.body, std::nullopt, exits);
    if (stmt.test == VbsDoTest::WhileAfter || stmt.test == VbsDoTest::UntilAfter) {
        const uint32_t start = Out().BeginStatement();
        Expr(*stmt.condition);
        ConditionalJump(start, stmt.test == VbsDoTest::WhileAfter, stmt.condition->pos,
                        static_cast<int32_t>(top));
        Out().EndStatement(start);
    } else {
        Emit(VbsOp::Jump, stmt.pos, 0, static_cast<int32_t>(top));
    }
    for (const uint32_t jump : exits) {
        Out().Patch(jump, Out().Here());
    }
}

void VbsCompiler::While(const VbsWhileStmt& stmt) {
    const uint32_t top = Out().Here();
    std::vector<uint32_t> exits;
    const uint32_t start = Out().BeginStatement();
    Expr(*stmt.condition);
    exits.push_back(ConditionalJump(start, false, stmt.pos));
    Out().EndStatement(start);
    LoopBody(stmt.body, std::nullopt, exits);
    Emit(VbsOp::Jump, stmt.pos, 0, static_cast<int32_t>(top));
    for (const uint32_t jump : exits) {
        Out().Patch(jump, Out().Here());
    }
}

void VbsCompiler::Exit(const VbsExitStmt& stmt) {
    if (stmt.what != VbsExitKind::Do && stmt.what != VbsExitKind::For) {
        proc_->returns.push_back(Emit(VbsOp::Jump, stmt.pos, 0));
        return;
    }
    const bool isFor = stmt.what == VbsExitKind::For;
    for (auto loop = proc_->loops.rbegin(); loop != proc_->loops.rend(); ++loop) {
        if (loop->isFor == isFor) {
            // The objects of the With blocks left with the loop are let go as End With would,
            // and the For loops left inside it let go of their limits as their ends would.
            for (size_t i = loop->withDepth; i < proc_->withSlots.size(); ++i) {
                Emit(VbsOp::ClearLocal, stmt.pos, 0, static_cast<int32_t>(proc_->withSlots[i]));
            }
            for (auto inner = proc_->loops.rbegin(); inner != loop; ++inner) {
                if (inner->pair) {
                    Emit(VbsOp::ClearLocal, stmt.pos, 0, static_cast<int32_t>(*inner->pair), 0, 1);
                }
            }
            loop->exits.push_back(Emit(VbsOp::Jump, stmt.pos, 0));
            return;
        }
    }
    Fail(VbsError::InvalidExit, stmt.pos);
}

void VbsCompiler::With(const VbsWithStmt& stmt) {
    const uint32_t slot = HiddenSlot();
    const uint32_t start = Out().BeginStatement();
    Expr(*stmt.object);
    Emit(VbsOp::CheckObject, stmt.pos, 0); // With 42 is Object required, at once
    Emit(VbsOp::StoreLocal, stmt.pos, -1, static_cast<int32_t>(slot), kStoreRaw);
    Out().EndStatement(start);
    proc_->withSlots.push_back(slot);
    Block(stmt.body);
    proc_->withSlots.pop_back();
    Emit(VbsOp::ClearLocal, stmt.pos, 0, static_cast<int32_t>(slot));
    FreeHidden(slot);
}
