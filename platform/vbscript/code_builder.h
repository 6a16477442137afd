#pragma once
// Appends instructions to one VbsCode: keeps the evaluation stack depth (for the frame size),
// the constants (names and strings only once), jump patching and the ranges of statements that
// On Error Resume Next skips to the end of.

#include "platform/vbscript/bytecode.h"

#include <unordered_map>

class VbsCodeBuilder {
public:
    // `abandoned` turns true when compiling has failed: the code is thrown away then, and its
    // stack no longer has to balance.
    VbsCodeBuilder(VbsCode& code, const bool& abandoned) : code_(code), abandoned_(abandoned) {}

    // Appends an instruction that changes the stack depth by `effect`; returns its index.
    uint32_t Emit(VbsOp op, VbsPos pos, int effect, int32_t a = 0, uint8_t b = 0, uint16_t c = 0);
    // Room for `extra` values above the current depth, which the next instruction needs while it
    // runs though it leaves fewer.
    void NeedRoom(int extra);
    // The Extra word after a loop or array instruction.
    void EmitExtra(VbsPos pos, int32_t a, uint16_t c);
    uint32_t Here() const { return static_cast<uint32_t>(code_.code.size()); }
    const VbsInstr& Last() const { return code_.code.back(); }
    VbsPos LastPos() const { return code_.positions.back(); }
    // Drops the last instruction, which changed the stack depth by `effect` (pushed one value,
    // by default), to fold it into the next one.
    void DropLast(int effect = 1);
    // Turns the last instruction into `op`, its operands and stack effect unchanged.
    void Rewrite(VbsOp op) { code_.code.back().op = op; }
    // Sets the small and medium operands of the last instruction.
    void SetLastOperands(uint8_t b, uint16_t c) {
        code_.code.back().b = b;
        code_.code.back().c = c;
    }
    // Points the jump (or the Extra word) at `at` to `target`.
    void Patch(uint32_t at, uint32_t target) { code_.code[at].a = static_cast<int32_t>(target); }

    uint32_t Constant(CVariant value);
    // A member name as a BSTR constant, one per distinct spelling; its folded form is the
    // constant after it (script objects look members up by that).
    uint32_t NameConstant(TextView name);

    // Statements: errors within [start, end of statement) resume at the end. EndStatement
    // returns the range's index (kNoRange when the statement made no code), for ResumeAt.
    static constexpr uint32_t kNoRange = UINT32_MAX;
    uint32_t BeginStatement() const { return Here(); }
    uint32_t EndStatement(uint32_t start);
    // Errors in that statement resume at `next` instead.
    void ResumeAt(uint32_t range, uint32_t next) {
        if (range != kNoRange) {
            code_.resume[range].next = next;
        }
    }

private:
    VbsCode& code_;
    [[maybe_unused]] const bool& abandoned_;   // the compile failed (for asserts)
    int depth_ = 0;                            // values on the stack now
    std::unordered_map<Text, uint32_t> names_; // name constants by spelling
};
