#include "platform/vbscript/runtime/builtins.h"

#include "platform/vbscript/runtime/builtin_functions.h"

#include <algorithm>
#include <array>
#include <new>

namespace {

struct NamedReal {
    TextView name;
    const VbsRealFunction* real;
};

constexpr NamedReal kReals[] = {
    {u"Atn", &kVbsRealAtn}, {u"Cos", &kVbsRealCos}, {u"Exp", &kVbsRealExp}, {u"Log", &kVbsRealLog},
    {u"Sin", &kVbsRealSin}, {u"Sqr", &kVbsRealSqr}, {u"Tan", &kVbsRealTan},
};

constexpr const VbsRealFunction* RealOf(TextView name) {
    for (const NamedReal& named : kReals) {
        if (named.name == name) {
            return named.real;
        }
    }
    return nullptr;
}

constexpr std::array kBuiltins{
#define VBS_BUILTIN_ENTRY(name, fewest, most, use)                                                 \
    VbsBuiltin{u"" #name, fewest, most, VbsBuiltinUse::use, VbsFn##name, RealOf(u"" #name)},
    VBS_BUILTIN_LIST(VBS_BUILTIN_ENTRY)
#undef VBS_BUILTIN_ENTRY
};

} // namespace

std::span<const VbsBuiltin> VbsBuiltins() {
    return kBuiltins;
}

const VbsBuiltin* VbsFindBuiltin(TextView name) {
    const auto* found =
        std::find_if(kBuiltins.begin(), kBuiltins.end(),
                     [name](const VbsBuiltin& b) { return TextEqualNoCase(b.name, name); });
    return found == kBuiltins.end() ? nullptr : found;
}

VbsRtError VbsCallBuiltin(const VbsBuiltin& builtin, VbsRuntimeContext& context, VbsArgs args,
                          VARIANT& result, VbsCallValue value) {
    if (args.size() < builtin.minArgs ||
        (builtin.maxArgs != kVbsAnyArgCount && args.size() > builtin.maxArgs)) {
        return VbsRtError::WrongArgumentCount;
    }
    if (builtin.use == VbsBuiltinUse::Statement && value == VbsCallValue::Used) {
        return VbsRtError::TypeMismatch;
    }
    VbsRtError error = VbsRtError::None;
    try {
        error = builtin.call(context, args, result);
    } catch (const std::bad_alloc&) {
        return VbsRtError::OutOfMemory;
    }
    if (error == VbsRtError::None && builtin.use == VbsBuiltinUse::Conversion &&
        value == VbsCallValue::Dropped) {
        return VbsRtError::UnsupportedAutomationType;
    }
    return error;
}
