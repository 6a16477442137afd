#pragma once
// A stand-in model whose data set the tests fill directly, and the script's view of its
// operations.

#include "library/olvane_environment.h"
#include "library/tests/stand_in_model.h"
#include "platform/com/cvariant.h"
#include "platform/com/safearray.h"
#include "shared/dll_iface_parent.h"

#include <gtest/gtest.h>
#include <vector>

class DataSetTest : public ::testing::Test {
protected:
    using Lines = std::vector<Text>;

    void Fill(const std::vector<double>& values) {
        model.DataSet().RemoveAll();
        for (const double x : values) {
            model.DataSet().Add(x);
        }
    }
    std::vector<double> DataValues() {
        const auto values = model.DataSet().Values();
        return {values.begin(), values.end()};
    }
    const Lines& Messages() { return model.EvalError().Messages(); }
    void ResetErrors() { model.EvalError().Reset(); }

    StandInModel model;
    COlvaneironment environment{model};
    CDLLIFaceParent& script = environment;
};

// A one-dimensional array of variants holding copies of `elements`, as a variant that owns it.
inline CVariant ArrayOf(const std::vector<CVariant>& elements, int32_t lowerBound = 0) {
    SAFEARRAY* array =
        SafeArrayCreateVector(VT_VARIANT, lowerBound, static_cast<uint32_t>(elements.size()));
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const int32_t index = lowerBound + static_cast<int32_t>(k);
        SafeArrayPutElement(array, &index, &elements[k].Get());
    }
    VARIANT v{};
    v.vt = static_cast<VARTYPE>(VT_ARRAY | VT_VARIANT);
    v.parray = array;
    return CVariant::Attach(v);
}

inline CVariant ArrayOfNumbers(const std::vector<double>& values, int32_t lowerBound = 0) {
    std::vector<CVariant> elements;
    for (const double x : values) {
        elements.emplace_back(x);
    }
    return ArrayOf(elements, lowerBound);
}
