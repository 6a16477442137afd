// Units, declarations, procedures and classes: the parts of compiling that bind names.

#include "platform/oledate/oledate.h"
#include "platform/vbscript/compiler_impl.h"
#include "platform/vbscript/context.h"

namespace {

VbsCodeKind CodeKindOf(VbsProcKind kind) {
    switch (kind) {
    case VbsProcKind::Sub:
        return VbsCodeKind::Sub;
    case VbsProcKind::Function:
        return VbsCodeKind::Function;
    case VbsProcKind::PropertyGet:
        return VbsCodeKind::PropertyGet;
    case VbsProcKind::PropertyLet:
        return VbsCodeKind::PropertyLet;
    case VbsProcKind::PropertySet:
        return VbsCodeKind::PropertySet;
    }
    return VbsCodeKind::Sub;
}

// Builds an integer constant with an exact type tag. VT_I2 keeps only the low 16 bits of value, so
// the caller must pass one in Integer range; any other type goes into the 32-bit lVal.
CVariant TypedValue(VARTYPE vt, int32_t value) {
    VARIANT v{};
    v.vt = vt;
    if (vt == VT_I2) {
        v.iVal = static_cast<int16_t>(value);
    } else {
        v.lVal = value;
    }
    return CVariant::Attach(v);
}

CVariant SpecialValue(VARTYPE vt) {
    VARIANT v{};
    v.vt = vt;
    return CVariant::Attach(v);
}

} // namespace

VbsCompiler::VbsCompiler(VbsContext& context, const VbsNameTable& names,
                         std::shared_ptr<const VbsSource> source, const VbsScope* scope)
    : context_(context), names_(names), source_(std::move(source)), scope_(scope) {}

// Keeps the first error, since later ones may just follow from it, but does not stop the compile:
// callers test Failed() where going on would break something. Each Proc takes failed_ by
// reference, so its builder is handed the live flag.
void VbsCompiler::Fail(VbsError error, VbsPos pos) {
    failed_ = true;
    if (!error_) {
        error_ = VbsSyntaxError{error, Text(VbsErrorDescription(error)), pos,
                                VbsLineText(source_->text, pos)};
    }
}

// Walks nested blocks as well, because a declaration counts for the whole procedure wherever it
// stands: a Dim inside a For body gets its slot before the first statement is compiled. The lists
// keep source order and hold pointers into the tree, so the tree must outlive them.
void VbsCompiler::Collect(const VbsBlock& block, Collected& out) {
    for (const VbsStmtPtr& stmt : block) {
        switch (stmt->kind) {
        case VbsStmtKind::Dim:
            for (const VbsVarDecl& var : stmt->As<VbsDimStmt>().vars) {
                out.vars.push_back(&var);
            }
            break;
        case VbsStmtKind::Const:
            for (const VbsConstDecl& decl : stmt->As<VbsConstStmt>().consts) {
                out.consts.push_back(&decl);
            }
            break;
        case VbsStmtKind::ReDim:
            for (const VbsReDimItem& item : stmt->As<VbsReDimStmt>().arrays) {
                out.redims.push_back(&item);
            }
            break;
        case VbsStmtKind::If: {
            const auto& s = stmt->As<VbsIfStmt>();
            for (const VbsIfBranch& branch : s.branches) {
                Collect(branch.body, out);
            }
            Collect(s.elseBody, out);
            break;
        }
        case VbsStmtKind::Select: {
            const auto& s = stmt->As<VbsSelectStmt>();
            for (const VbsCaseClause& clause : s.cases) {
                Collect(clause.body, out);
            }
            Collect(s.elseBody, out);
            break;
        }
        case VbsStmtKind::For:
            Collect(stmt->As<VbsForStmt>().body, out);
            break;
        case VbsStmtKind::ForEach:
            Collect(stmt->As<VbsForEachStmt>().body, out);
            break;
        case VbsStmtKind::Do:
            Collect(stmt->As<VbsDoStmt>().body, out);
            break;
        case VbsStmtKind::While:
            Collect(stmt->As<VbsWhileStmt>().body, out);
            break;
        case VbsStmtKind::With:
            Collect(stmt->As<VbsWithStmt>().body, out);
            break;
        default:
            break;
        }
    }
}

CVariant VbsCompiler::LiteralValue(const VbsLiteralExpr& literal) {
    switch (literal.literal) {
    case VbsLiteralKind::Integer:
        return TypedValue(VT_I2, literal.integer);
    case VbsLiteralKind::Long:
        return TypedValue(VT_I4, literal.integer);
    case VbsLiteralKind::Double:
        return CVariant(literal.real);
    case VbsLiteralKind::String:
        return CVariant(TextView(literal.text));
    case VbsLiteralKind::Date:
        if (const std::optional<double> date = DateFromText(literal.text)) {
            return CVariant::Date(*date);
        }
        Fail(VbsError::SyntaxError, literal.pos);
        return CVariant();
    case VbsLiteralKind::True:
        return CVariant(true);
    case VbsLiteralKind::False:
        return CVariant(false);
    case VbsLiteralKind::Empty:
        return CVariant();
    case VbsLiteralKind::Null:
        return SpecialValue(VT_NULL);
    case VbsLiteralKind::Nothing:
        return SpecialValue(VT_DISPATCH);
    }
    return CVariant();
}

// A Const's value: a literal, or a sign applied to a numeric literal.
CVariant VbsCompiler::ConstantValue(const VbsExpr& value) {
    if (value.kind == VbsExprKind::Literal) {
        return LiteralValue(value.As<VbsLiteralExpr>());
    }
    const auto& sign = value.As<VbsUnaryExpr>();
    const auto& literal = sign.operand->As<VbsLiteralExpr>();
    if (sign.op != VbsUnaryOp::Negate) {
        return LiteralValue(literal);
    }
    // The sign is folded into the value and the type stays that of the literal: Integer 5 becomes
    // VT_I2 -5. The default case reads real, so it is meant for a Double.
    switch (literal.literal) {
    case VbsLiteralKind::Integer:
        return TypedValue(VT_I2, -literal.integer);
    case VbsLiteralKind::Long:
        return TypedValue(VT_I4, -literal.integer);
    default:
        return CVariant(-literal.real);
    }
}

// A Sub or Function replaces one of its name, of this text or an earlier one: the last stands.
void VbsCompiler::DeclareUnitName(VbsNameId name, VbsPos pos, VbsBindKind kind) {
    const uint32_t binding = context_.Globals().Intern(Folded(name));
    const VbsGlobal& global = context_.Globals()[binding];
    const bool replaces = kind == VbsBindKind::Procedure && global.kind == VbsBindKind::Procedure;
    if (global.declared && !replaces) {
        Fail(VbsError::NameRedefined, pos);
        return;
    }
    if (unitNames_.empty()) {
        unitNames_.resize(names_.Size());
    }
    if (const UnitName* own = FindUnitName(name);
        own != nullptr && declarations_[own->declaration].kind == kind) {
        return; // the parser let only a procedure be declared twice
    }
    unitNames_[name] = UnitName{true, binding, nullptr, declarations_.size()};
    VbsDeclaration& decl = declarations_.emplace_back();
    decl.binding = binding;
    decl.kind = kind;
    decl.pos = pos;
}

const VbsCompiler::UnitName* VbsCompiler::FindUnitName(VbsNameId name) const {
    return name < unitNames_.size() && unitNames_[name].declared ? &unitNames_[name] : nullptr;
}

void VbsCompiler::DeclareUnitNames(const VbsProgram& program, const Collected& top) {
    // Constants point into declarations_, so it is made as large as it will get; every global
    // the unit brings in is one of its names.
    declarations_.reserve(top.vars.size() + top.consts.size() + top.redims.size() +
                          program.procedures.size() + program.classes.size());
    context_.Globals().Reserve(names_.Size());
    if (scope_ == nullptr) {
        for (const VbsVarDecl* var : top.vars) {
            DeclareUnitName(var->name, var->pos, VbsBindKind::Variable);
        }
        for (const VbsConstDecl* decl : top.consts) {
            DeclareUnitName(decl->name, decl->pos, VbsBindKind::Constant);
            if (Failed()) {
                return;
            }
            CVariant& value = declarations_.back().value;
            value = ConstantValue(*decl->value);
            unitNames_[decl->name].constant = &value;
        }
        // ReDim declares an array when the name means nothing else, as inside a procedure.
        for (const VbsReDimItem* item : top.redims) {
            if (FindUnitName(item->name) == nullptr &&
                context_.Globals()[context_.Bind(Folded(item->name))].kind ==
                    VbsBindKind::Unresolved) {
                DeclareUnitName(item->name, item->pos, VbsBindKind::Variable);
            }
        }
    }
    for (const VbsProcedure& proc : program.procedures) {
        DeclareUnitName(proc.name, proc.namePos, VbsBindKind::Procedure);
    }
    for (const VbsClass& cls : program.classes) {
        DeclareUnitName(cls.name, cls.namePos, VbsBindKind::Class);
    }
}

void VbsCompiler::StartCode(VbsCode& code, VbsCodeKind kind, TextView name) {
    // A short command's code fits without growing.
    constexpr size_t kShortCode = 16;
    code.code.reserve(kShortCode);
    code.positions.reserve(kShortCode);
    code.kind = kind;
    code.name = Text(name);
    code.optionExplicit = optionExplicit_;
    code.source = source_;
}

// Hands out a slot for a value the script cannot name, reusing a freed one first. A new slot also
// adds an empty name, because localNames must have one entry per slot; OpenScopeParams recognizes
// hidden slots by that empty name.
uint32_t VbsCompiler::HiddenSlot() {
    if (!proc_->freeSlots.empty()) {
        const uint32_t slot = proc_->freeSlots.back();
        proc_->freeSlots.pop_back();
        return slot;
    }
    proc_->code.localNames.emplace_back();
    return proc_->code.locals++;
}

void VbsCompiler::FreeHidden(uint32_t slot) {
    proc_->freeSlots.push_back(slot);
}

// Two neighbouring slots, known by the first. Freed pairs have their own list, since two freed
// single slots need not be adjacent. With 5 locals in use and no free pair this returns 5, meaning
// slots 5 and 6, and locals becomes 7.
uint32_t VbsCompiler::HiddenPair() {
    if (!proc_->freePairs.empty()) {
        const uint32_t first = proc_->freePairs.back();
        proc_->freePairs.pop_back();
        return first;
    }
    proc_->code.localNames.resize(proc_->code.locals + 2);
    const uint32_t first = proc_->code.locals;
    proc_->code.locals += 2;
    return first;
}

void VbsCompiler::FreePair(uint32_t first) {
    proc_->freePairs.push_back(first);
}

void VbsCompiler::DeclareLocals(Proc& proc, const Collected& found) {
    for (const VbsVarDecl* var : found.vars) {
        if (scope_ != nullptr && proc.slots.count(var->name) != 0) {
            continue; // Dim in Execute of a variable the procedure has: that variable
        }
        proc.slots[var->name] = proc.code.locals++;
        proc.code.localNames.emplace_back(Folded(var->name));
    }
    for (const VbsConstDecl* decl : found.consts) {
        proc.consts[decl->name] = ConstantValue(*decl->value);
    }
    // ReDim declares an array when the name means nothing else.
    for (const VbsReDimItem* item : found.redims) {
        if (proc.slots.count(item->name) != 0 || proc.consts.count(item->name) != 0) {
            continue;
        }
        const NameRef ref = Resolve(item->name, false);
        if (ref.kind == RefKind::Dyn) {
            proc.dynSlots.erase(item->name);
            proc.slots[item->name] = ref.fallback;
            proc.code.localNames[ref.fallback] = Text(Folded(item->name));
        }
    }
}

// Arrays declared with Dim exist from the start of the code they belong to.
void VbsCompiler::EmitArrayPrologue(const std::vector<const VbsVarDecl*>& vars) {
    for (const VbsVarDecl* var : vars) {
        if (!var->isArray) {
            continue;
        }
        VbsLocation kind = VbsLocation::Local;
        uint32_t index = 0;
        uint32_t fallback = 0;
        if (!Location(var->name, var->pos, kind, index, fallback)) {
            continue;
        }
        // The bounds go on the stack from left to right and DimArray takes them off again: Dim
        // a(2, 3) pushes 2 and 3, and the instruction has dims 2 and stack effect -2.
        for (const int32_t bound : var->bounds) {
            PushConstant(TypedValue(VT_I4, bound).Get(), var->pos);
        }
        bool tooMany = false;
        const uint8_t dims = CountOperand(var->bounds.size(), tooMany);
        if (tooMany) {
            Fail(VbsError::SubscriptOutOfRange, var->pos);
            return;
        }
        Emit(VbsOp::DimArray, var->pos, -static_cast<int>(dims), static_cast<int32_t>(index),
             static_cast<uint8_t>(kind), dims);
        // DimArray's own operands are taken up by index, kind and dims, so the fallback slot
        // travels in the extra entry right behind it; nothing may be emitted between the two.
        Out().EmitExtra(var->pos, 0, static_cast<uint16_t>(fallback));
    }
}

uint8_t VbsCompiler::CountOperand(size_t count, bool& tooMany) {
    tooMany = count > kVbsMaxBounds;
    return static_cast<uint8_t>(tooMany ? kVbsMaxBounds : count);
}

// Execute and Eval inside a procedure: the procedure's named slots, then the variables made
// in it by Execute, by reference.
void VbsCompiler::OpenScopeParams(Proc& proc) {
    const VbsCode& code = *scope_->code;
    const auto param = [&](const Text& name) {
        proc.code.byVal.push_back(false);
        proc.code.localNames.push_back(name);
        return proc.code.params++;
    };
    for (uint32_t from = 0; from < code.localNames.size(); ++from) {
        const Text& name = code.localNames[from];
        if (name.empty()) {
            continue;
        }
        const uint32_t slot = param(name);
        const std::optional<VbsNameId> id = names_.Find(name);
        if (!id) {
            continue;
        }
        // A Function's own name is its result only without arguments, as in its body.
        if (code.hasResult && from == code.ResultSlot()) {
            proc.resultName = *id;
            proc.resultSlot = slot;
        } else {
            proc.slots[*id] = slot;
        }
    }
    for (const Text& name : scope_->made) {
        const uint32_t slot = param(name);
        if (const std::optional<VbsNameId> id = names_.Find(name)) {
            proc.slots[*id] = slot;
        }
    }
    proc.code.locals = proc.code.params;
}

void VbsCompiler::FinishCode(Proc& proc) {
    const VbsPos end = proc.code.positions.empty() ? VbsPos{} : proc.code.positions.back();
    for (const uint32_t jump : proc.returns) {
        proc.builder.Patch(jump, proc.builder.Here());
    }
    proc.builder.Emit(VbsOp::Return, end, 0);
    // A jump to the end returns right away.
    for (VbsInstr& in : proc.code.code) {
        if (in.op == VbsOp::Jump &&
            proc.code.code[static_cast<uint32_t>(in.a)].op == VbsOp::Return) {
            in = VbsInstr{VbsOp::Return, 0, 0, 0};
        }
    }
    // Pairs that run as one: `Fib = value` just before the end runs the Return itself, and
    // `Fib(n - 1)` computes its argument and goes straight on to the call.
    for (size_t i = 0; i + 1 < proc.code.code.size(); ++i) {
        VbsInstr& in = proc.code.code[i];
        const VbsOp next = proc.code.code[i + 1].op;
        if (next == VbsOp::Return && in.op == VbsOp::CopyLocal) {
            in.b = kThenReturn;
        } else if (next == VbsOp::Return && in.op == VbsOp::BinaryStore) {
            in.c = kThenReturn;
        } else if (next == VbsOp::CallGlobal && in.op == VbsOp::LocalInt) {
            in.op = VbsOp::LocalIntCall;
        }
    }
    // Slots are named by 16-bit operands; the evaluation stack above them is not.
    if (proc.code.locals > 0xFFFF) {
        Fail(VbsError::CompileOutOfMemory, end);
    }
}

std::unique_ptr<VbsCode> VbsCompiler::CompileProcedure(const VbsProcedure& proc,
                                                       const VbsClassInfo* owner) {
    auto code = std::make_unique<VbsCode>();
    StartCode(*code, CodeKindOf(proc.kind), names_.Spelling(proc.name));
    code->owner = owner;
    Proc state(*code, failed_);
    state.isProcedure = true;
    Proc* outer = proc_;
    proc_ = &state;
    for (const VbsParam& param : proc.params) {
        state.slots[param.name] = code->params++;
        code->byVal.push_back(param.byVal);
        code->hasByVal = code->hasByVal || param.byVal;
        code->localNames.emplace_back(Folded(param.name));
    }
    if (proc.params.size() > kVbsMaxCallArguments) { // no call could pass them all
        Fail(VbsError::WrongArgumentCount, proc.params[kVbsMaxCallArguments].pos);
    }
    code->locals = code->params;
    if (proc.kind == VbsProcKind::Function || proc.kind == VbsProcKind::PropertyGet) {
        code->hasResult = true;
        state.resultName = proc.name;
        state.resultSlot = code->ResultSlot();
        code->localNames.emplace_back(Folded(proc.name));
        ++code->locals;
    }
    Collected found;
    Collect(proc.body, found);
    DeclareLocals(state, found);
    EmitArrayPrologue(found.vars);
    Block(proc.body);
    FinishCode(state);
    proc_ = outer;
    return code;
}

// Lists the members without compiling a method, so that CompileClass can bind a name to a method
// further down. members and folded must grow together, because the position Find returns for a
// folded name is used as the index into members.
std::shared_ptr<VbsClassInfo> VbsCompiler::BuildClass(const VbsClass& cls) {
    auto info = std::make_shared<VbsClassInfo>();
    info->name = Text(names_.Spelling(cls.name));
    for (const VbsField& field : cls.fields) {
        VbsClassMember& member = info->members.emplace_back();
        member.name = Text(names_.Spelling(field.var.name));
        member.kind = VbsMemberKind::Field;
        member.isPublic = field.access != VbsAccess::Private;
        member.field = info->fieldCount++;
        info->folded.emplace_back(Folded(field.var.name));
        if (field.var.isArray) {
            info->arrayFields.push_back(VbsArrayField{member.field, field.var.bounds});
        }
    }
    for (const VbsProcedure& method : cls.methods) {
        const bool isProperty =
            method.kind != VbsProcKind::Sub && method.kind != VbsProcKind::Function;
        // The accessors of one property share a member: after Property Get Size has added it,
        // Property Let Size finds its index and adds none.
        int index = info->Find(Folded(method.name));
        if (index < 0) {
            index = static_cast<int>(info->members.size());
            VbsClassMember& member = info->members.emplace_back();
            member.name = Text(names_.Spelling(method.name));
            member.kind = isProperty ? VbsMemberKind::Property : VbsMemberKind::Method;
            member.isPublic = method.access != VbsAccess::Private;
            info->folded.emplace_back(Folded(method.name));
        } else if (method.access != VbsAccess::Private) {
            info->members[index].isPublic = true;
        }
        if (method.isDefault) {
            info->defaultMember = index;
        }
    }
    return info;
}

// Needs the info that BuildClass made from the same cls, since the lookup below indexes members
// with Find's result directly. class_ is set during the loop so that names in a method can bind to
// the class's members.
void VbsCompiler::CompileClass(const VbsClass& cls, VbsClassInfo& info) {
    const VbsClassInfo* outer = class_;
    class_ = &info;
    for (const VbsProcedure& method : cls.methods) {
        std::unique_ptr<VbsCode> code = CompileProcedure(method, &info);
        const TextView folded = Folded(method.name);
        VbsClassMember& member = info.members[info.Find(folded)];
        switch (method.kind) {
        case VbsProcKind::Sub:
        case VbsProcKind::Function:
            member.method = code.get();
            break;
        case VbsProcKind::PropertyGet:
            member.get = code.get();
            break;
        case VbsProcKind::PropertyLet:
            member.let = code.get();
            break;
        case VbsProcKind::PropertySet:
            member.set = code.get();
            break;
        }
        if (method.kind == VbsProcKind::Sub && folded == u"class_initialize") {
            info.initialize = code.get();
        } else if (method.kind == VbsProcKind::Sub && folded == u"class_terminate") {
            info.terminate = code.get();
        }
        // The pointers stored above are raw. Moving the unique_ptr does not move the code, so they
        // stay valid while info keeps it.
        info.code.push_back(std::move(code));
    }
    class_ = outer;
}

VbsCompileResult VbsCompiler::Finish(std::shared_ptr<VbsUnit> unit) {
    if (error_) {
        return VbsCompileResult{nullptr, std::move(error_)};
    }
    unit->declarations = std::move(declarations_);
    return VbsCompileResult{std::move(unit), std::nullopt};
}

VbsCompileResult VbsCompiler::Program(const VbsProgram& program) {
    optionExplicit_ = program.optionExplicit;
    auto unit = std::make_shared<VbsUnit>();
    unit->source = source_;
    Collected top;
    Collect(program.statements, top);
    DeclareUnitNames(program, top);
    if (Failed()) {
        return Finish(unit);
    }
    for (const VbsClass& cls : program.classes) {
        std::shared_ptr<VbsClassInfo> info = BuildClass(cls);
        CompileClass(cls, *info);
        declarations_[FindUnitName(cls.name)->declaration].cls = info;
        unit->classes.push_back(std::move(info));
    }
    for (const VbsProcedure& proc : program.procedures) {
        std::unique_ptr<VbsCode> code = CompileProcedure(proc, nullptr);
        declarations_[FindUnitName(proc.name)->declaration].procedure = code.get();
        unit->procedures.push_back(std::move(code));
    }
    StartCode(unit->body, VbsCodeKind::Script, u"");
    Proc state(unit->body, failed_);
    proc_ = &state;
    if (scope_ != nullptr) {
        class_ = scope_->code->owner;
        OpenScopeParams(state);
        DeclareLocals(state, top);
    }
    EmitArrayPrologue(top.vars);
    Block(program.statements);
    FinishCode(state);
    proc_ = nullptr;
    return Finish(std::move(unit));
}

VbsCompileResult VbsCompiler::Expression(const VbsExpr& expression) {
    auto unit = std::make_shared<VbsUnit>();
    unit->source = source_;
    StartCode(unit->body, VbsCodeKind::Script, u"");
    Proc state(unit->body, failed_);
    proc_ = &state;
    if (scope_ != nullptr) {
        class_ = scope_->code->owner;
        OpenScopeParams(state);
    }
    state.code.hasResult = true;
    state.code.localNames.emplace_back();
    ++state.code.locals;
    Expr(expression);
    Emit(VbsOp::StoreLocal, expression.pos, -1, static_cast<int32_t>(state.code.ResultSlot()),
         kStoreRaw);
    FinishCode(state);
    proc_ = nullptr;
    return Finish(std::move(unit));
}

VbsCompileResult VbsCompileProgram(VbsContext& context, const VbsProgram& program,
                                   std::shared_ptr<const VbsSource> source, const VbsScope* scope) {
    return VbsCompiler(context, program.names, std::move(source), scope).Program(program);
}

VbsCompileResult VbsCompileExpression(VbsContext& context, const VbsExpressionResult& parsed,
                                      std::shared_ptr<const VbsSource> source,
                                      const VbsScope* scope) {
    return VbsCompiler(context, parsed.names, std::move(source), scope)
        .Expression(*parsed.expression);
}

VbsCompileResult VbsCompileText(VbsContext& context, std::shared_ptr<const VbsSource> source,
                                bool expression, const VbsScope* scope) {
    if (expression) {
        const VbsExpressionResult parsed = VbsParseExpression(source->text);
        if (parsed.error) {
            return VbsCompileResult{nullptr, parsed.error};
        }
        return VbsCompileExpression(context, parsed, std::move(source), scope);
    }
    const VbsParseResult parsed = VbsParse(source->text);
    if (parsed.error) {
        return VbsCompileResult{nullptr, parsed.error};
    }
    return VbsCompileProgram(context, parsed.program, std::move(source), scope);
}
