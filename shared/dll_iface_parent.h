#pragma once
// The calling contract between calc and libOlvane.so: the library calls each operation by its
// slot in this class's table of virtual functions, so both deliverables build it from the one
// member declaration. Every operation has a default, so a partial implementation still links.

#include "platform/com/types.h"
#include "platform/text/text.h"
#include "shared/functset_members.h"

#include <cstdint>
#include <limits>

// The reserved result of an operation that has recorded an evaluation error. A calculation may
// overflow to +infinity too, so the implementation's IsErrorValue tells the two apart by the
// error record: the marker fails a call only once an error is recorded.
inline constexpr double ERROR_VALUE = std::numeric_limits<double>::infinity();

// C++ types of the member declaration's automation types.
#define CALC_ARG_R8 double
#define CALC_ARG_INT int32_t
#define CALC_ARG_I4 int32_t
#define CALC_ARG_VARIANT const VARIANT&
#define CALC_RESULT_R8 double
#define CALC_RESULT_VARIANT VARIANT
#define CALC_RESULT_BSTR Text
#define CALC_RESULT_None void
#define CALC_DEFAULT_R8 return 0.0;
#define CALC_DEFAULT_VARIANT return VARIANT{};
#define CALC_DEFAULT_BSTR return Text();
#define CALC_DEFAULT_None

// Parameter list of a row: CALC_PARAMS_n p1, ..., pn with each p = (type, name).
#define CALC_PARAM(type, name) [[maybe_unused]] CALC_ARG_##type name
#define CALC_PARAMS_0()
#define CALC_PARAMS_1(a) CALC_PARAM a
#define CALC_PARAMS_2(a, b) CALC_PARAM a, CALC_PARAM b
#define CALC_PARAMS_3(a, b, c) CALC_PARAMS_2(a, b), CALC_PARAM c
#define CALC_PARAMS_4(a, b, c, d) CALC_PARAMS_3(a, b, c), CALC_PARAM d
#define CALC_PARAMS_5(a, b, c, d, e) CALC_PARAMS_4(a, b, c, d), CALC_PARAM e
#define CALC_PARAMS_6(a, b, c, d, e, f) CALC_PARAMS_5(a, b, c, d, e), CALC_PARAM f
#define CALC_PARAMS_7(a, b, c, d, e, f, g) CALC_PARAMS_6(a, b, c, d, e, f), CALC_PARAM g
#define CALC_PARAMS_8(a, b, c, d, e, f, g, h) CALC_PARAMS_7(a, b, c, d, e, f, g), CALC_PARAM h

class CDLLIFaceParent {
public:
    virtual ~CDLLIFaceParent() = default;
    virtual bool IsErrorValue([[maybe_unused]] double value) { return false; }

#define CALC_MEMBER(operation, name, kind, result, count, params)                                  \
    virtual CALC_RESULT_##result operation(CALC_PARAMS_##count params) {                           \
        CALC_DEFAULT_##result                                                                      \
    }
    CALC_FUNCTSET_MEMBERS
#undef CALC_MEMBER
};
