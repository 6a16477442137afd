#include "platform/vbscript/code_builder.h"

#include <algorithm>
#include <cassert>

uint32_t VbsCodeBuilder::Emit(VbsOp op, VbsPos pos, int effect, int32_t a, uint8_t b, uint16_t c) {
    const uint32_t at = Here();
    code_.code.push_back(VbsInstr{op, b, c, a});
    code_.positions.push_back(pos);
    depth_ += effect;
    assert(abandoned_ || depth_ >= 0);
    code_.maxStack = std::max(code_.maxStack, static_cast<uint32_t>(std::max(depth_, 0)));
    return at;
}

void VbsCodeBuilder::NeedRoom(int extra) {
    code_.maxStack = std::max(code_.maxStack, static_cast<uint32_t>(std::max(depth_ + extra, 0)));
}

void VbsCodeBuilder::DropLast(int effect) {
    code_.code.pop_back();
    code_.positions.pop_back();
    depth_ -= effect;
}

void VbsCodeBuilder::EmitExtra(VbsPos pos, int32_t a, uint16_t c) {
    Emit(VbsOp::Extra, pos, 0, a, 0, c);
}

uint32_t VbsCodeBuilder::Constant(CVariant value) {
    code_.constants.push_back(std::move(value));
    return static_cast<uint32_t>(code_.constants.size() - 1);
}

uint32_t VbsCodeBuilder::NameConstant(TextView name) {
    const auto [found, added] =
        names_.try_emplace(Text(name), static_cast<uint32_t>(code_.constants.size()));
    if (added) {
        code_.constants.emplace_back(name);
        code_.constants.emplace_back(TextView(TextToLower(name)));
        code_.memberHints.resize(code_.constants.size());
    }
    return found->second;
}

uint32_t VbsCodeBuilder::EndStatement(uint32_t start) {
    assert(abandoned_ || depth_ == 0); // a statement leaves nothing on the stack
    if (Here() == start) {
        return kNoRange;
    }
    code_.resume.push_back(VbsResumeRange{start, Here(), Here()});
    return static_cast<uint32_t>(code_.resume.size() - 1);
}
