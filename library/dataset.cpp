// The data set as scripts reach it: items by index, the count, emptying, and filling it from
// arrays (DApp, DSet and the receiver of the data-input key's command).

#include "calculation/value_rules.h"
#include "library/environment_model.h"
#include "library/olvane_environment.h"
#include "library/result_check.h"
#include "platform/com/cvariant.h"
#include "platform/com/safearray.h"
#include "platform/com/variant.h"
#include "platform/text/format.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace {

// Data stores at indexes 1 to kMaxItems; an append must leave the set below it.
constexpr int32_t kMaxItems = 1000;

void ReportAppendFailure(CEvalError& errors, Text detail) {
    errors.SetMessages({u"DApp Failed", std::move(detail)});
    errors.SetPosition(0);
}

// Subscripts of element `index` along the first dimension; further dimensions stay at their
// lower bounds, so a many-dimensional array gives the first column of values.
std::vector<int32_t> FirstDimensionIndices(const SAFEARRAY* array, int32_t index) {
    std::vector<int32_t> indices(SafeArrayGetDim(array));
    indices[0] = index;
    for (unsigned dim = 2; dim <= indices.size(); ++dim) {
        SafeArrayGetLBound(array, dim, &indices[dim - 1]);
    }
    return indices;
}

// The values of the array `input` holds (references already followed), in order from its
// lower bound; nothing when it is not an array of numbers, with the reason recorded.
std::optional<std::vector<double>> ReadNewValues(CEvalError& errors, const VARIANT& input,
                                                 int32_t firstItem) {
    if ((input.vt & VT_ARRAY) == 0) {
        ReportAppendFailure(errors, u"input isn't an array");
        return std::nullopt;
    }
    SAFEARRAY* array = input.parray;
    int32_t lower = 0;
    int32_t upper = 0;
    if (FAILED(SafeArrayGetLBound(array, 1, &lower))) {
        ReportAppendFailure(errors, u"getting lower bound");
        return std::nullopt;
    }
    if (FAILED(SafeArrayGetUBound(array, 1, &upper))) {
        ReportAppendFailure(errors, u"getting upper bound");
        return std::nullopt;
    }
    VARTYPE elementType = VT_EMPTY;
    if (FAILED(SafeArrayGetVartype(array, &elementType)) || elementType != VT_VARIANT) {
        ReportAppendFailure(errors, u"array not variants");
        return std::nullopt;
    }
    if (int64_t{upper} - lower + 1 > kMaxItems) {
        ReportAppendFailure(errors, u"too many values to append");
        return std::nullopt;
    }
    std::vector<double> values;
    for (int32_t index = lower; index <= upper; ++index) {
        CVariant element;
        if (FAILED(SafeArrayGetElement(array, FirstDimensionIndices(array, index).data(),
                                       element.Put()))) {
            ReportAppendFailure(errors, FormatText(u"On item: %d", index));
            return std::nullopt;
        }
        if (FAILED(element.ChangeType(VT_R8))) {
            ReportAppendFailure(
                errors, FormatText(u"item %d is not a number", firstItem + (index - lower)));
            return std::nullopt;
        }
        const double position = static_cast<double>(firstItem) + static_cast<double>(values.size());
        const double value =
            CheckResult(errors, element.Get().dblVal, u"evaluating element:", {position});
        if (value == ERROR_VALUE) {
            return std::nullopt;
        }
        values.push_back(value);
    }
    return values;
}

} // namespace

double COlvaneironment::GetData(double which) {
    const CDataArray& data = model_.DataSet();
    const int32_t i = ToIndex(which);
    if (i < 1 || i > data.GetSize()) {
        ReportError(Errors(),
                    FormatText(u"Data(%0.0f) outside data range: %d", which, data.GetSize()));
        return ERROR_VALUE;
    }
    return data.GetAt(i - 1);
}

void COlvaneironment::PutData(double which, double value) {
    CDataArray& data = model_.DataSet();
    const int32_t i = ToIndex(which);
    if (i < 1 || i > kMaxItems) {
        ReportError(Errors(), FormatText(u"ERROR: Data(%0.0f) max 1000", which));
        return;
    }
    if (data.GetSize() < i) {
        data.SetSize(i);
    }
    data.SetAt(i - 1, value);
}

double COlvaneironment::DCnt() {
    return static_cast<double>(model_.DataSet().GetSize());
}

void COlvaneironment::DDel() {
    model_.DataSet().RemoveAll();
}

std::optional<std::vector<double>> COlvaneironment::ValuesOfArray(const VARIANT& newValue,
                                                                  int32_t firstItem) {
    VARIANT view{};
    if (FAILED(VariantDereference(newValue, view))) {
        ReportAppendFailure(Errors(), u"input isn't an array");
        return std::nullopt;
    }
    if (view.vt == VT_EMPTY) {
        return std::vector<double>();
    }
    return ReadNewValues(Errors(), view, firstItem);
}

void COlvaneironment::DApp(const VARIANT& newValue) {
    const std::optional<std::vector<double>> values = ValuesOfArray(newValue, 1);
    if (!values) {
        return;
    }
    CDataArray& data = model_.DataSet();
    if (static_cast<std::size_t>(data.GetSize()) + values->size() >=
        static_cast<std::size_t>(kMaxItems)) {
        ReportAppendFailure(Errors(), u"too many values to append");
        return;
    }
    for (const double value : *values) {
        data.Add(value);
    }
}

void COlvaneironment::PutDSet(const VARIANT& value) {
    DDel();
    DApp(value);
}

// The error marker has no number a script could hold; it reads back as Empty.
VARIANT COlvaneironment::GetDSet() {
    const CDataArray& data = model_.DataSet();
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<uint32_t>(data.GetSize()));
    for (int32_t i = 0; i < data.GetSize(); ++i) {
        const CVariant element =
            data.GetAt(i) == ERROR_VALUE ? CVariant() : CVariant(data.GetAt(i));
        SafeArrayPutElement(array, &i, &element.Get());
    }
    VARIANT result{};
    result.vt = static_cast<VARTYPE>(VT_ARRAY | VT_VARIANT);
    result.parray = array;
    return result;
}

void COlvaneironment::PutV7HNSXESGH0BV9T2QUAXPJ(const VARIANT& value) {
    const std::optional<std::vector<double>> values =
        ValuesOfArray(value, static_cast<int32_t>(dataInput_.size()) + 1);
    if (!values) {
        return;
    }
    if (dataInput_.size() + values->size() > static_cast<std::size_t>(kMaxItems)) {
        ReportAppendFailure(Errors(), u"too many values to append");
        return;
    }
    dataInput_.insert(dataInput_.end(), values->begin(), values->end());
}

// An append leaves the set below its last index, as DApp does; a new list may fill it.
bool COlvaneironment::CommitDataInput(bool replace) {
    std::vector<double> values = std::move(dataInput_);
    dataInput_.clear();
    if (values.empty() && !replace) {
        return true;
    }
    CDataArray& data = model_.DataSet();
    const std::size_t kept = replace ? 0 : static_cast<std::size_t>(data.GetSize());
    const std::size_t limit = static_cast<std::size_t>(replace ? kMaxItems : kMaxItems - 1);
    if (kept + values.size() > limit) {
        ReportAppendFailure(Errors(), u"too many values to append");
        return false;
    }
    if (replace) {
        data.RemoveAll();
    }
    for (const double value : values) {
        data.Add(value);
    }
    return true;
}
