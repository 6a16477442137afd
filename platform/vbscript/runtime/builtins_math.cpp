// Atn Cos Sin Tan Exp Log Sqr, and the random numbers Rnd and Randomize.

#include "platform/vbscript/runtime/builtin_args.h"
#include "platform/vbscript/runtime/builtin_functions.h"
#include "platform/vbscript/runtime/coerce.h"
#include "platform/vbscript/runtime/variant_store.h"

#include <cmath>

namespace {

// A Double function of one Double argument, by its rules.
VbsRtError RealFunction(VbsArgs args, VARIANT& result, const VbsRealFunction& real) {
    double x = 0.0;
    if (const VbsRtError error = VbsArgDouble(args, 0, x); error != VbsRtError::None) {
        return error;
    }
    double y = 0.0;
    if (const VbsRtError error = VbsApplyReal(real, x, y); error != VbsRtError::None) {
        return error;
    }
    VbsStore(result, VbsDoubleValue(y));
    return VbsRtError::None;
}

bool Any(double) {
    return true;
}
bool Positive(double x) {
    return x > 0.0;
}
bool NotNegative(double x) {
    return x >= 0.0;
}

double Atan(double x) {
    return std::atan(x);
}
double Cosine(double x) {
    return std::cos(x);
}
double Sine(double x) {
    return std::sin(x);
}
double Tangent(double x) {
    return std::tan(x);
}
double Exponential(double x) {
    return std::exp(x);
}
double Logarithm(double x) {
    return std::log(x);
}
double SquareRoot(double x) {
    return std::sqrt(x);
}

} // namespace

const VbsRealFunction kVbsRealAtn{Atan, Any};
const VbsRealFunction kVbsRealCos{Cosine, Any};
const VbsRealFunction kVbsRealExp{Exponential, Any};
const VbsRealFunction kVbsRealLog{Logarithm, Positive};
const VbsRealFunction kVbsRealSin{Sine, Any};
const VbsRealFunction kVbsRealSqr{SquareRoot, NotNegative};
const VbsRealFunction kVbsRealTan{Tangent, Any};

VbsRtError VbsFnAtn(VbsRuntimeContext&, VbsArgs args, VARIANT& result) {
    return RealFunction(args, result, kVbsRealAtn);
}

VbsRtError VbsFnCos(VbsRuntimeContext&, VbsArgs args, VARIANT& result) {
    return RealFunction(args, result, kVbsRealCos);
}

VbsRtError VbsFnSin(VbsRuntimeContext&, VbsArgs args, VARIANT& result) {
    return RealFunction(args, result, kVbsRealSin);
}

VbsRtError VbsFnTan(VbsRuntimeContext&, VbsArgs args, VARIANT& result) {
    return RealFunction(args, result, kVbsRealTan);
}

VbsRtError VbsFnExp(VbsRuntimeContext&, VbsArgs args, VARIANT& result) {
    return RealFunction(args, result, kVbsRealExp);
}

VbsRtError VbsFnLog(VbsRuntimeContext&, VbsArgs args, VARIANT& result) {
    return RealFunction(args, result, kVbsRealLog);
}

VbsRtError VbsFnSqr(VbsRuntimeContext&, VbsArgs args, VARIANT& result) {
    return RealFunction(args, result, kVbsRealSqr);
}

VbsRtError VbsFnRnd(VbsRuntimeContext& context, VbsArgs args, VARIANT& result) {
    VARIANT seed = VbsSingleValue(1.0f);
    if (VbsArgGiven(args, 0)) {
        if (const VbsRtError error = VbsConvert(VbsArg(args, 0), VT_R4, seed);
            error != VbsRtError::None) {
            return error;
        }
    }
    float value = 0.0f;
    if (seed.fltVal < 0.0f) {
        value = context.random.Restart(seed.fltVal);
    } else if (seed.fltVal == 0.0f) {
        value = context.random.Last();
    } else {
        value = context.random.Next();
    }
    VbsStore(result, VbsSingleValue(value));
    return VbsRtError::None;
}

VbsRtError VbsFnRandomize(VbsRuntimeContext& context, VbsArgs args, VARIANT& result) {
    double seed = 0.0;
    if (VbsArgGiven(args, 0)) {
        if (const VbsRtError error = VbsArgDouble(args, 0, seed); error != VbsRtError::None) {
            return error;
        }
    } else {
        // The seconds since midnight, as Timer gives them.
        VARIANT timer{};
        if (const VbsRtError error = VbsFnTimer(context, {}, timer); error != VbsRtError::None) {
            return error;
        }
        seed = timer.fltVal;
    }
    context.random.Randomize(seed);
    VbsStore(result, VARIANT{});
    return VbsRtError::None;
}
