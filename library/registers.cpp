// The registers scripts reach: answers, memories, Val, RCnt, the error flag and the receiver of
// a command's value.

#include "calculation/value_rules.h"
#include "library/environment_model.h"
#include "library/memory_names.h"
#include "library/olvane_environment.h"
#include "library/result_check.h"
#include "library/variant_text.h"
#include "platform/text/format.h"

#include <utility>

namespace {

constexpr int kAnswerCount = CEnvironmentModel::kAnswers;
constexpr int kMemoryCount = CEnvironmentModel::kMemories;

bool IsMemoryNumber(int i) {
    return i >= 1 && i <= kMemoryCount;
}

void ReportMemoryNumber(CEvalError& record, int i) {
    ReportError(record, FormatText(u"ERROR: M(%d) max: %d", i, kMemoryCount));
}

} // namespace

// Answers can be read but not changed: an assignment is accepted and has no effect.
#define CALC_REGISTER_ACCESSORS(n)                                                                 \
    double COlvaneironment::GetA##n() {                                                            \
        return model_.AnswerValue(n);                                                              \
    }                                                                                              \
    void COlvaneironment::PutA##n(double) {}                                                       \
    double COlvaneironment::GetM##n() {                                                            \
        return model_.MemoryValue(n - 1);                                                          \
    }                                                                                              \
    void COlvaneironment::PutM##n(double value) {                                                  \
        StoreMemory(n, value);                                                                     \
    }
CALC_NUMBERED_REGISTERS(CALC_REGISTER_ACCESSORS)
#undef CALC_REGISTER_ACCESSORS

double COlvaneironment::A(double which) {
    const int k = ToIndex(which);
    if (k < 1 || k > kAnswerCount) {
        ReportError(Errors(), FormatText(u"ERROR A(%0.0f) max: %d", which, kAnswerCount));
        return ERROR_VALUE;
    }
    return model_.AnswerValue(k);
}

double COlvaneironment::GetM(double index) {
    const int i = ToIndex(index);
    if (!IsMemoryNumber(i)) {
        ReportMemoryNumber(Errors(), i);
        return ERROR_VALUE;
    }
    return model_.MemoryValue(i - 1);
}

void COlvaneironment::PutM(double index, double value) {
    const int i = ToIndex(index);
    if (!IsMemoryNumber(i)) {
        ReportMemoryNumber(Errors(), i);
        return;
    }
    StoreMemory(i, value);
}

void COlvaneironment::StoreMemory(int i, double value) {
    model_.StoreMemory(i - 1, value);
}

// The range is tested on the unrounded number: 0.6 and 100.4 are both outside it, and so is NaN.
void COlvaneironment::NMem(double which, const VARIANT& name) {
    Text text = TextOfValue(name);
    if (!(which >= 1.0 && which <= static_cast<double>(kMemoryCount))) {
        ReportError(Errors(), FormatText(u"ERROR: NMem(%d) max: %d", ToIndex(which), kMemoryCount));
        return;
    }
    if (!IsMemoryName(text)) {
        ReportError(Errors(), u"ERROR: NMem: " + Text(kMemoryNameRule));
        return;
    }
    model_.NameMemory(ToIndex(which) - 1, std::move(text));
}

double COlvaneironment::Val() {
    return model_.ValOfCurrent();
}

double COlvaneironment::RCnt() {
    return static_cast<double>(model_.RepeatCount());
}

double COlvaneironment::IsExecErrSet() {
    return ToVBBool(Errors().HasError());
}

void COlvaneironment::PutVXH8AJCPG4RZDCZ5TB7RUE(double value) {
    const double checked = CheckResult(Errors(), value, u"In Evaluation");
    if (!IsErrorValue(checked)) {
        model_.SetCurrentAnswer(checked);
    }
}
