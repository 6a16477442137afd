// Expressions, calls, arguments and the targets of assignments; name binding.

#include "platform/vbscript/compiler_impl.h"
#include "platform/vbscript/context.h"
#include "platform/vbscript/runtime/operators.h"
#include "platform/vbscript/status.h"

#include <algorithm>
#include <array>

namespace {

struct OperatorCode {
    VbsBinaryOperator written; // as the syntax tree has it
    VbsBinaryOp machine;       // as the runtime library numbers it
};

constexpr std::array kOperatorCodes{
    OperatorCode{VbsBinaryOperator::Power, VbsBinaryOp::Power},
    OperatorCode{VbsBinaryOperator::Multiply, VbsBinaryOp::Multiply},
    OperatorCode{VbsBinaryOperator::Divide, VbsBinaryOp::Divide},
    OperatorCode{VbsBinaryOperator::IntDivide, VbsBinaryOp::IntDivide},
    OperatorCode{VbsBinaryOperator::Mod, VbsBinaryOp::Mod},
    OperatorCode{VbsBinaryOperator::Add, VbsBinaryOp::Add},
    OperatorCode{VbsBinaryOperator::Subtract, VbsBinaryOp::Subtract},
    OperatorCode{VbsBinaryOperator::Concat, VbsBinaryOp::Concat},
    OperatorCode{VbsBinaryOperator::Equal, VbsBinaryOp::Equal},
    OperatorCode{VbsBinaryOperator::NotEqual, VbsBinaryOp::NotEqual},
    OperatorCode{VbsBinaryOperator::Less, VbsBinaryOp::Less},
    OperatorCode{VbsBinaryOperator::Greater, VbsBinaryOp::Greater},
    OperatorCode{VbsBinaryOperator::LessEqual, VbsBinaryOp::LessEqual},
    OperatorCode{VbsBinaryOperator::GreaterEqual, VbsBinaryOp::GreaterEqual},
    OperatorCode{VbsBinaryOperator::Is, VbsBinaryOp::Is},
    OperatorCode{VbsBinaryOperator::And, VbsBinaryOp::And},
    OperatorCode{VbsBinaryOperator::Or, VbsBinaryOp::Or},
    OperatorCode{VbsBinaryOperator::Xor, VbsBinaryOp::Xor},
    OperatorCode{VbsBinaryOperator::Eqv, VbsBinaryOp::Eqv},
    OperatorCode{VbsBinaryOperator::Imp, VbsBinaryOp::Imp},
};

bool FitsInteger(int64_t value) {
    return value >= INT16_MIN && value <= INT16_MAX;
}

int WantResult(uint8_t flags) {
    return (flags & kCallWantResult) != 0 ? 1 : 0;
}

} // namespace

// A chain such as a + b - c ... nests to the left as deep as it is long, so its operators are
// compiled from the innermost out along that side, without recursing down it.
void VbsCompiler::BinaryChain(const VbsBinaryExpr& outer) {
    const uint32_t leftStart = Out().Here();
    if (outer.left->kind != VbsExprKind::Binary) {
        Expr(*outer.left);
        RightOperand(leftStart, *outer.right, outer.op, outer.opPos);
        return;
    }
    std::vector<const VbsBinaryExpr*> spine;
    const VbsExpr* leftmost = &outer;
    while (leftmost->kind == VbsExprKind::Binary) {
        spine.push_back(&leftmost->As<VbsBinaryExpr>());
        leftmost = spine.back()->left.get();
    }
    Expr(*leftmost);
    for (auto link = spine.rbegin(); link != spine.rend() && !Failed(); ++link) {
        RightOperand(leftStart, *(*link)->right, (*link)->op, (*link)->opPos);
    }
}

// The right operand and the operator, the left operand's code having started at `leftStart`.
// A right operand that is an Integer, another constant or a local variable is folded into the
// operator's instruction.
void VbsCompiler::RightOperand(uint32_t leftStart, const VbsExpr& right, VbsBinaryOperator op,
                               VbsPos pos) {
    const uint32_t start = Out().Here();
    Expr(right);
    const auto code = std::find_if(kOperatorCodes.begin(), kOperatorCodes.end(),
                                   [op](const OperatorCode& c) { return c.written == op; });
    const auto machine = static_cast<uint8_t>(code->machine);
    if (!Failed() && Out().Here() == start + 1 && Out().Last().op == VbsOp::LoadGlobal &&
        op != VbsBinaryOperator::Concat) {
        // A script global: its load tries the operator first and, when the quick rules apply,
        // passes over the Binary, which stays for the general case with its own position. The
        // quick rules never join texts.
        const VbsInstr load = Out().Last();
        const VbsPos at = Out().LastPos();
        Out().DropLast();
        if (start == leftStart + 1 && Out().Last().op == VbsOp::LoadGlobal && load.a <= 0xFFFF) {
            // Both operands script globals: the left one's load tries the operator on both.
            Out().Rewrite(VbsOp::GlobalGlobal);
            Out().SetLastOperands(machine, static_cast<uint16_t>(load.a));
        }
        Emit(VbsOp::BinaryGlobal, at, 1, load.a, machine);
        EmitBinary(op, pos);
        return;
    }
    if (Failed() || Out().Here() != start + 1 ||
        (Out().Last().op != VbsOp::PushInt && Out().Last().op != VbsOp::LoadLocal &&
         Out().Last().op != VbsOp::PushConst)) {
        EmitBinary(op, pos);
        return;
    }
    const VbsInstr operand = Out().Last();
    Out().DropLast();
    const bool localLeft = start == leftStart + 1 && Out().Last().op == VbsOp::LoadLocal &&
                           operand.op != VbsOp::PushConst;
    if (localLeft && operand.a <= 0xFFFF && operand.a >= INT16_MIN) {
        // Both operands come straight from the frame: one instruction for the three.
        const int32_t slot = Out().Last().a;
        Out().DropLast();
        Emit(operand.op == VbsOp::PushInt ? VbsOp::LocalInt : VbsOp::LocalLocal, pos, 1, slot,
             machine, static_cast<uint16_t>(operand.a));
        return;
    }
    // The dropped operand's push is undone already: the operator replaces the left operand.
    const VbsOp folded = operand.op == VbsOp::PushInt     ? VbsOp::BinaryInt
                         : operand.op == VbsOp::PushConst ? VbsOp::BinaryConst
                                                          : VbsOp::BinaryLocal;
    Emit(folded, pos, 0, operand.a, machine);
}

// x = x op expression on a local, the expression not able to change x: one instruction for
// the operator and the store, x read where it is changed (accumulators, counters).
bool VbsCompiler::UpdateLocal(VbsNameId name, const VbsExpr& value, uint32_t slot) {
    if (value.kind != VbsExprKind::Binary) {
        return false;
    }
    const auto& binary = value.As<VbsBinaryExpr>();
    if (binary.op == VbsBinaryOperator::Concat || binary.op == VbsBinaryOperator::Is ||
        binary.left->kind != VbsExprKind::Name || binary.left->As<VbsNameExpr>().name != name ||
        binary.right->kind == VbsExprKind::Literal || !Pure(*binary.right)) {
        return false; // & is Append's; x op constant folds into one instruction already
    }
    Expr(*binary.right);
    const auto code = std::find_if(kOperatorCodes.begin(), kOperatorCodes.end(),
                                   [&](const OperatorCode& c) { return c.written == binary.op; });
    Out().NeedRoom(1); // the variable's value goes under the operand when the quick path fails
    Emit(VbsOp::UpdateLocal, binary.opPos, -1, static_cast<int32_t>(slot),
         static_cast<uint8_t>(code->machine));
    return true;
}

void VbsCompiler::EmitBinary(VbsBinaryOperator op, VbsPos pos) {
    const auto code = std::find_if(kOperatorCodes.begin(), kOperatorCodes.end(),
                                   [op](const OperatorCode& c) { return c.written == op; });
    Emit(VbsOp::Binary, pos, -1, 0, static_cast<uint8_t>(code->machine));
}

VbsCompiler::NameRef VbsCompiler::Resolve(VbsNameId name, bool withArgs) {
    if (proc_ != nullptr) {
        if (!withArgs && proc_->resultName == name) {
            return NameRef{RefKind::Local, proc_->resultSlot};
        }
        if (const auto slot = proc_->slots.find(name); slot != proc_->slots.end()) {
            return NameRef{RefKind::Local, slot->second};
        }
        if (const auto value = proc_->consts.find(name); value != proc_->consts.end()) {
            return NameRef{RefKind::Constant, 0, 0, &value->second.Get()};
        }
    }
    if (class_ != nullptr) {
        if (const int member = class_->Find(Folded(name)); member >= 0) {
            const VbsClassMember& m = class_->members[member];
            return m.kind == VbsMemberKind::Field
                       ? NameRef{RefKind::Field, m.field}
                       : NameRef{RefKind::Member, static_cast<uint32_t>(member)};
        }
    }
    if (const UnitName* unit = FindUnitName(name)) {
        if (unit->constant != nullptr) {
            return NameRef{RefKind::Constant, 0, 0, &unit->constant->Get()};
        }
        return NameRef{RefKind::Global, unit->binding};
    }
    const uint32_t binding = context_.Bind(Folded(name));
    const VbsGlobal& global = context_.Globals()[binding];
    if (global.kind == VbsBindKind::Constant) {
        return NameRef{RefKind::Constant, binding, 0, &global.value.Get()};
    }
    const bool ownVariables = proc_ != nullptr && (proc_->isProcedure || scope_ != nullptr);
    if (global.kind == VbsBindKind::Unresolved && ownVariables) {
        auto [slot, added] = proc_->dynSlots.try_emplace(name, proc_->code.locals);
        if (added) {
            ++proc_->code.locals;
            proc_->code.localNames.emplace_back(Folded(name));
        }
        return NameRef{RefKind::Dyn, binding, slot->second};
    }
    return NameRef{RefKind::Global, binding};
}

bool VbsCompiler::IsBuiltin(const NameRef& ref) const {
    if (ref.kind != RefKind::Global) {
        return false;
    }
    const VbsBindKind kind = context_.Globals()[ref.index].kind;
    return kind == VbsBindKind::Builtin || kind == VbsBindKind::Machine;
}

void VbsCompiler::PushConstant(const VARIANT& value, VbsPos pos) {
    if (value.vt == VT_I2) {
        Emit(VbsOp::PushInt, pos, 1, value.iVal);
        return;
    }
    Emit(VbsOp::PushConst, pos, 1, static_cast<int32_t>(Out().Constant(CVariant::Copy(value))));
}

void VbsCompiler::Literal(const VbsLiteralExpr& literal) {
    const CVariant value = LiteralValue(literal);
    PushConstant(value.Get(), literal.pos);
}

void VbsCompiler::Expr(const VbsExpr& expr) {
    if (Failed()) {
        return;
    }
    switch (expr.kind) {
    case VbsExprKind::Literal:
        Literal(expr.As<VbsLiteralExpr>());
        break;
    case VbsExprKind::Name:
        LoadName(expr.As<VbsNameExpr>());
        break;
    case VbsExprKind::Me: // outside a class, the script's global object
        Emit(VbsOp::PushMe, expr.pos, 1);
        break;
    case VbsExprKind::Member:
        MemberAccess(expr.As<VbsMemberExpr>(), nullptr, kCallWantResult);
        break;
    case VbsExprKind::Call: {
        const auto& call = expr.As<VbsCallExpr>();
        Call(*call.callee, call.args, kCallWantResult, call.pos);
        break;
    }
    case VbsExprKind::Missing:
        Emit(VbsOp::PushMissing, expr.pos, 1);
        break;
    case VbsExprKind::Paren:
        Expr(*expr.As<VbsParenExpr>().inner);
        break;
    case VbsExprKind::Unary: {
        const auto& unary = expr.As<VbsUnaryExpr>();
        if (unary.op == VbsUnaryOp::Negate && unary.operand->kind == VbsExprKind::Literal) {
            const auto& literal = unary.operand->As<VbsLiteralExpr>();
            if (literal.literal == VbsLiteralKind::Integer &&
                FitsInteger(-int64_t{literal.integer})) {
                Emit(VbsOp::PushInt, expr.pos, 1, -literal.integer);
                return;
            }
        }
        Expr(*unary.operand);
        if (unary.op != VbsUnaryOp::Plus) { // a unary + leaves its operand as it is
            Emit(VbsOp::Unary, expr.pos, 0, 0, static_cast<uint8_t>(unary.op));
        }
        break;
    }
    case VbsExprKind::Binary:
        BinaryChain(expr.As<VbsBinaryExpr>());
        break;
    case VbsExprKind::New: {
        const auto& created = expr.As<VbsNewExpr>();
        const UnitName* unit = FindUnitName(created.className);
        const uint32_t binding =
            unit != nullptr ? unit->binding : context_.Bind(Folded(created.className));
        Emit(VbsOp::New, created.namePos, 1, static_cast<int32_t>(binding));
        break;
    }
    }
}

void VbsCompiler::LoadName(const VbsNameExpr& name) {
    const NameRef ref = Resolve(name.name, false);
    const auto index = static_cast<int32_t>(ref.index);
    switch (ref.kind) {
    case RefKind::Local:
        Emit(VbsOp::LoadLocal, name.pos, 1, index);
        break;
    case RefKind::Field:
        Emit(VbsOp::LoadField, name.pos, 1, index);
        break;
    case RefKind::Member:
        Emit(VbsOp::CallMe, name.pos, 1, index, kCallWantResult);
        break;
    case RefKind::Global:
        Emit(VbsOp::LoadGlobal, name.pos, 1, index);
        break;
    case RefKind::Dyn:
        Emit(VbsOp::LoadDyn, name.pos, 1, index, 0, static_cast<uint16_t>(ref.fallback));
        break;
    case RefKind::Constant:
        PushConstant(*ref.constant, name.pos);
        break;
    }
}

// Me.x inside a class reaches the member directly, Private ones included.
bool VbsCompiler::MemberOfMe(const VbsMemberExpr& member, NameRef& ref) {
    if (class_ == nullptr || !member.object || member.object->kind != VbsExprKind::Me) {
        return false;
    }
    const int index = class_->Find(Folded(member.member));
    if (index < 0) {
        return false;
    }
    const VbsClassMember& m = class_->members[index];
    ref = m.kind == VbsMemberKind::Field ? NameRef{RefKind::Field, m.field}
                                         : NameRef{RefKind::Member, static_cast<uint32_t>(index)};
    return true;
}

// The object of obj.member, or of .member: the innermost With's object.
void VbsCompiler::ObjectOf(const VbsMemberExpr& member) {
    if (member.object) {
        Expr(*member.object);
    } else if (proc_->withSlots.empty()) {
        Emit(VbsOp::RaiseError, member.pos, 1, VbsHresult(VbsError::InvalidReference));
    } else {
        Emit(VbsOp::LoadLocal, member.pos, 1, static_cast<int32_t>(proc_->withSlots.back()));
    }
}

void VbsCompiler::MemberAccess(const VbsMemberExpr& member, const VbsExprList* args,
                               uint8_t flags) {
    static const VbsExprList kNoArgs;
    const VbsExprList& list = args != nullptr ? *args : kNoArgs;
    NameRef ref;
    if (MemberOfMe(member, ref)) {
        if (ref.kind == RefKind::Field) {
            uint8_t ignored = 0;
            const uint16_t argc = Arguments(list, ArgMode::Values, ignored, member.memberPos);
            Emit(argc == 0 ? VbsOp::LoadField : VbsOp::IndexField, member.memberPos, 1 - argc,
                 static_cast<int32_t>(ref.index), 0, argc);
            if (WantResult(flags) == 0) {
                Emit(VbsOp::Pop, member.memberPos, -1);
            }
            return;
        }
        const uint16_t argc = Arguments(list, ArgMode::Refs, flags, member.memberPos);
        Emit(VbsOp::CallMe, member.memberPos, WantResult(flags) - argc,
             static_cast<int32_t>(ref.index), flags, argc);
        return;
    }
    ObjectOf(member);
    const uint16_t argc = Arguments(list, ArgMode::Refs, flags, member.memberPos);
    const uint32_t name = Out().NameConstant(names_.Spelling(member.member));
    Emit(VbsOp::CallMember, member.memberPos, WantResult(flags) - argc - 1,
         static_cast<int32_t>(name), flags, argc);
}

void VbsCompiler::Call(const VbsExpr& callee, const VbsExprList& args, uint8_t flags, VbsPos pos) {
    if (Failed()) {
        return;
    }
    if (callee.kind == VbsExprKind::Member) {
        MemberAccess(callee.As<VbsMemberExpr>(), &args, flags);
        return;
    }
    if (callee.kind != VbsExprKind::Name) {
        Expr(callee);
        const uint16_t argc = Arguments(args, ArgMode::Refs, flags, pos);
        Emit(VbsOp::CallValue, callee.pos, WantResult(flags) - argc - 1, 0, flags, argc);
        return;
    }
    const VbsPos at = callee.pos;
    const NameRef ref = Resolve(callee.As<VbsNameExpr>().name, true);
    const auto index = static_cast<int32_t>(ref.index);
    switch (ref.kind) {
    case RefKind::Local:
    case RefKind::Field: {
        uint8_t ignored = 0;
        const uint16_t argc = Arguments(args, ArgMode::Values, ignored, pos);
        const bool local = ref.kind == RefKind::Local;
        if (local && argc == 1 && Out().Last().op == VbsOp::LoadLocal && Out().Last().a <= 0xFFFF &&
            args[0]->kind == VbsExprKind::Name) {
            // a(i) with i a local: the subscript is read where it lies.
            const auto subscript = static_cast<uint16_t>(Out().Last().a);
            Out().DropLast();
            Emit(VbsOp::IndexByLocal, at, 1, index, 0, subscript);
        } else {
            const VbsOp op = argc == 0 ? (local ? VbsOp::LoadLocal : VbsOp::LoadField)
                                       : (local ? VbsOp::IndexLocal : VbsOp::IndexField);
            Emit(op, at, 1 - argc, index, 0, argc);
            if (argc == 0) {
                // x(): an object's default value, anything else as it is.
                Emit(VbsOp::CallValue, at, 0, 0, kCallWantResult);
            }
        }
        if (WantResult(flags) == 0) {
            Emit(VbsOp::Pop, at, -1);
        }
        return;
    }
    case RefKind::Member: {
        const uint16_t argc = Arguments(args, ArgMode::Refs, flags, pos);
        Emit(VbsOp::CallMe, at, WantResult(flags) - argc, index, flags, argc);
        return;
    }
    case RefKind::Global:
    case RefKind::Dyn: {
        if (args.size() > kVbsMaxCallArguments && IsBuiltin(ref) &&
            Folded(callee.As<VbsNameExpr>().name) == u"array") {
            LongArray(args, flags, at);
            return;
        }
        const uint16_t argc =
            Arguments(args, IsBuiltin(ref) ? ArgMode::NamesByRef : ArgMode::Refs, flags, pos);
        if (ref.kind == RefKind::Dyn) {
            Emit(VbsOp::CallDyn, at, WantResult(flags) - argc, index, flags, argc);
            Out().EmitExtra(at, 0, static_cast<uint16_t>(ref.fallback));
            return;
        }
        Emit(VbsOp::CallGlobal, at, WantResult(flags) - argc, index, flags, argc);
        return;
    }
    case RefKind::Constant: {
        PushConstant(*ref.constant, at);
        const uint16_t argc = Arguments(args, ArgMode::Values, flags, pos);
        Emit(VbsOp::CallValue, at, WantResult(flags) - argc - 1, 0, flags, argc);
        return;
    }
    }
}

// Array(...) with more values than one call passes (a table of 70,000, say): an array of
// that size made as ReDim makes it, then filled value by value, as Array fills it.
void VbsCompiler::LongArray(const VbsExprList& values, uint8_t flags, VbsPos pos) {
    const auto indexValue = [](size_t index) {
        VARIANT v{};
        v.vt = VT_I4;
        v.lVal = static_cast<int32_t>(index);
        return v;
    };
    const uint32_t slot = HiddenSlot();
    const auto local = static_cast<uint8_t>(VbsLocation::Local);
    PushConstant(indexValue(values.size() - 1), pos);
    Emit(VbsOp::ReDim, pos, -1, static_cast<int32_t>(slot), local, 1);
    Out().EmitExtra(pos, 0, 0);
    for (size_t i = 0; i < values.size() && !Failed(); ++i) {
        PushConstant(indexValue(i), values[i]->pos);
        Expr(*values[i]);
        Emit(VbsOp::StoreIndexLocal, values[i]->pos, -2, static_cast<int32_t>(slot), kStoreRaw, 1);
    }
    if (WantResult(flags) != 0) {
        Emit(VbsOp::LoadLocal, pos, 1, static_cast<int32_t>(slot));
    }
    Emit(VbsOp::ClearLocal, pos, 0, static_cast<int32_t>(slot));
    FreeHidden(slot);
}

// An argument naming an array element: passed ByRef through a copy written back after the call.
bool VbsCompiler::PassesElement(const VbsExpr& arg) {
    if (arg.kind != VbsExprKind::Call) {
        return false;
    }
    const auto& call = arg.As<VbsCallExpr>();
    if (call.callee->kind != VbsExprKind::Name || call.args.empty()) {
        return false;
    }
    const VbsNameId name = call.callee->As<VbsNameExpr>().name;
    const NameRef ref = Resolve(name, true);
    if (ref.kind != RefKind::Global) {
        return ref.kind == RefKind::Local || ref.kind == RefKind::Field || ref.kind == RefKind::Dyn;
    }
    // A global that is known to be no variable is called: f(g(y)) passes y to g by reference.
    const UnitName* unit = FindUnitName(name);
    const VbsBindKind kind = unit != nullptr ? declarations_[unit->declaration].kind
                                             : context_.Globals()[ref.index].kind;
    return kind == VbsBindKind::Variable || kind == VbsBindKind::Unresolved;
}

uint16_t VbsCompiler::Arguments(const VbsExprList& args, ArgMode mode, uint8_t& flags, VbsPos pos) {
    if (args.size() > kVbsMaxCallArguments) {
        Fail(VbsError::WrongArgumentCount, args[kVbsMaxCallArguments]->pos);
        return 0;
    }
    const auto argc = static_cast<uint16_t>(args.size());
    if (mode == ArgMode::Refs) {
        for (const VbsExprPtr& arg : args) {
            if (PassesElement(*arg)) {
                Emit(VbsOp::MarkWriteBack, pos, 0);
                flags |= kCallWriteBack;
                break;
            }
        }
    }
    for (const VbsExprPtr& arg : args) {
        Argument(*arg, mode);
    }
    return argc;
}

void VbsCompiler::Argument(const VbsExpr& arg, ArgMode mode) {
    if (mode == ArgMode::Values) {
        Expr(arg);
        return;
    }
    if (arg.kind == VbsExprKind::Name) {
        const NameRef ref = Resolve(arg.As<VbsNameExpr>().name, false);
        const auto index = static_cast<int32_t>(ref.index);
        switch (ref.kind) {
        case RefKind::Local:
            Emit(VbsOp::RefLocal, arg.pos, 1, index);
            return;
        case RefKind::Field:
            Emit(VbsOp::RefField, arg.pos, 1, index);
            return;
        case RefKind::Global:
            Emit(VbsOp::RefGlobal, arg.pos, 1, index);
            return;
        case RefKind::Dyn:
            Emit(VbsOp::RefDyn, arg.pos, 1, index, 0, static_cast<uint16_t>(ref.fallback));
            return;
        case RefKind::Member:
        case RefKind::Constant:
            Expr(arg);
            return;
        }
    }
    if (mode == ArgMode::Refs && PassesElement(arg)) {
        const auto& call = arg.As<VbsCallExpr>();
        const NameRef ref = Resolve(call.callee->As<VbsNameExpr>().name, true);
        uint8_t ignored = 0;
        const uint16_t argc = Arguments(call.args, ArgMode::Values, ignored, call.argsPos);
        const VbsOp op = ref.kind == RefKind::Local   ? VbsOp::RefIndexLocal
                         : ref.kind == RefKind::Field ? VbsOp::RefIndexField
                         : ref.kind == RefKind::Dyn   ? VbsOp::RefIndexDyn
                                                      : VbsOp::RefIndexGlobal;
        Emit(op, call.callee->pos, 1 - argc, static_cast<int32_t>(ref.index), 0, argc);
        if (ref.kind == RefKind::Dyn) {
            Out().EmitExtra(call.callee->pos, 0, static_cast<uint16_t>(ref.fallback));
        }
        return;
    }
    Expr(arg);
}

void VbsCompiler::StoreName(const NameRef& ref, uint8_t flags, VbsPos pos) {
    const auto index = static_cast<int32_t>(ref.index);
    switch (ref.kind) {
    case RefKind::Local:
        Emit(VbsOp::StoreLocal, pos, -1, index, flags);
        break;
    case RefKind::Field:
        Emit(VbsOp::StoreField, pos, -1, index, flags);
        break;
    case RefKind::Global:
        Emit(VbsOp::StoreGlobal, pos, -1, index, flags);
        break;
    case RefKind::Dyn:
        Emit(VbsOp::StoreDyn, pos, -1, index, flags, static_cast<uint16_t>(ref.fallback));
        break;
    case RefKind::Member:
        Emit(VbsOp::PutMe, pos, -1, index, flags);
        break;
    case RefKind::Constant:
        break; // refused before the value was compiled
    }
}

void VbsCompiler::Store(const VbsExpr& target, const VbsExpr& value, bool isSet, VbsPos pos) {
    const uint8_t flags = isSet ? kStoreSet : 0;
    const auto valueThen = [&] {
        Expr(value);
        if (isSet) {
            Emit(VbsOp::CheckObject, value.pos, 0);
        }
    };
    const auto refuse = [&](VbsPos at) {
        Emit(VbsOp::RaiseError, at, 0, VbsHresult(VbsError::IllegalAssignment));
    };
    switch (target.kind) {
    case VbsExprKind::Name: {
        const NameRef ref = Resolve(target.As<VbsNameExpr>().name, false);
        if (ref.kind == RefKind::Constant) {
            refuse(target.pos);
            return;
        }
        if (ref.kind == RefKind::Local && !isSet &&
            UpdateLocal(target.As<VbsNameExpr>().name, value, ref.index)) {
            return;
        }
        const uint32_t start = Out().Here();
        valueThen();
        if (ref.kind == RefKind::Local && !isSet && !Failed() && Out().Here() > start) {
            // A local from another local, or from an operator: one instruction for both.
            const VbsInstr last = Out().Last();
            const auto slot = static_cast<int32_t>(ref.index);
            if (last.op == VbsOp::LoadLocal) {
                Out().DropLast();
                Emit(VbsOp::CopyLocal, target.pos, 0, slot, 0, static_cast<uint16_t>(last.a));
                return;
            }
            if (last.op == VbsOp::Binary) {
                const VbsPos at = Out().LastPos();
                Out().DropLast(-1);
                if (Out().Last().op == VbsOp::BinaryGlobal) {
                    // BinaryStore takes both operands from the stack: the globals loaded plainly.
                    const VbsInstr load = Out().Last();
                    const VbsPos loadAt = Out().LastPos();
                    Out().DropLast();
                    if (Out().Last().op == VbsOp::GlobalGlobal) {
                        Out().Rewrite(VbsOp::LoadGlobal);
                        Out().SetLastOperands(0, 0);
                    }
                    Emit(VbsOp::LoadGlobal, loadAt, 1, load.a);
                }
                Emit(VbsOp::BinaryStore, at, -2, slot, last.b);
                return;
            }
        }
        StoreName(ref, flags, target.pos);
        return;
    }
    case VbsExprKind::Member: {
        const auto& member = target.As<VbsMemberExpr>();
        NameRef ref;
        if (MemberOfMe(member, ref)) {
            valueThen();
            StoreName(ref, flags, member.memberPos);
            return;
        }
        ObjectOf(member);
        valueThen();
        const uint32_t name = Out().NameConstant(names_.Spelling(member.member));
        Emit(VbsOp::PutMember, member.memberPos, -2, static_cast<int32_t>(name), flags);
        return;
    }
    case VbsExprKind::Call:
        break;
    default:
        refuse(target.pos);
        return;
    }
    const auto& call = target.As<VbsCallExpr>();
    uint8_t ignored = 0;
    if (call.callee->kind == VbsExprKind::Member) {
        const auto& member = call.callee->As<VbsMemberExpr>();
        NameRef ref;
        const bool own = MemberOfMe(member, ref);
        if (!own) {
            ObjectOf(member);
        }
        const uint16_t argc = Arguments(call.args, ArgMode::Values, ignored, call.argsPos);
        valueThen();
        if (own && ref.kind == RefKind::Field) {
            Emit(VbsOp::StoreIndexField, member.memberPos, -(argc + 1),
                 static_cast<int32_t>(ref.index), flags, argc);
        } else if (own) {
            Emit(VbsOp::PutMe, member.memberPos, -(argc + 1), static_cast<int32_t>(ref.index),
                 flags, argc);
        } else {
            const uint32_t name = Out().NameConstant(names_.Spelling(member.member));
            Emit(VbsOp::PutMember, member.memberPos, -(argc + 2), static_cast<int32_t>(name), flags,
                 argc);
        }
        return;
    }
    if (call.callee->kind != VbsExprKind::Name) {
        refuse(target.pos);
        return;
    }
    const NameRef ref = Resolve(call.callee->As<VbsNameExpr>().name, true);
    if (ref.kind == RefKind::Constant) {
        refuse(target.pos);
        return;
    }
    if (ref.kind == RefKind::Local && call.args.size() == 1 &&
        call.args[0]->kind == VbsExprKind::Name) {
        const NameRef subscript = Resolve(call.args[0]->As<VbsNameExpr>().name, false);
        if (subscript.kind == RefKind::Local && subscript.index <= 0xFFFF) {
            // a(i) = value with i a local: the subscript is read where it lies.
            valueThen();
            Emit(VbsOp::StoreIndexByLocal, target.pos, -1, static_cast<int32_t>(ref.index), flags,
                 static_cast<uint16_t>(subscript.index));
            return;
        }
    }
    const uint16_t argc = Arguments(call.args, ArgMode::Values, ignored, call.argsPos);
    valueThen();
    const auto index = static_cast<int32_t>(ref.index);
    const int effect = -(argc + 1);
    switch (ref.kind) {
    case RefKind::Local:
        Emit(VbsOp::StoreIndexLocal, target.pos, effect, index, flags, argc);
        break;
    case RefKind::Field:
        Emit(VbsOp::StoreIndexField, target.pos, effect, index, flags, argc);
        break;
    case RefKind::Member:
        Emit(VbsOp::PutMe, target.pos, effect, index, flags, argc);
        break;
    case RefKind::Global:
        Emit(VbsOp::StoreIndexGlobal, target.pos, effect, index, flags, argc);
        break;
    case RefKind::Dyn:
        Emit(VbsOp::StoreIndexDyn, target.pos, effect, index, flags, argc);
        Out().EmitExtra(target.pos, 0, static_cast<uint16_t>(ref.fallback));
        break;
    case RefKind::Constant:
        break;
    }
    (void)pos;
}
