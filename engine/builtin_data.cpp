// Data: viewing, editing and transforming the data set, and its statistics. The entries with
// data-set commands confirm with their help lines first when warnings are shown.

#include "engine/builtin_tables.h"

namespace {

constexpr TextView kEvaluatedFirst = u"The command line is evaluated first";
constexpr TextView kSample = u"of a sample: divides by count - 1";
constexpr TextView kFourItems = u"Needs 4 or more items";

constexpr BuiltinEntry kEntries[] = {
    {{u"DView", u"DView", kActDataView, u"DView:  Display data set"},
     {u"Lists the data items D1, D2, ...", u"Tap an item to show it"}},
    {{u"Data", u"Data", kActWrapAnswer, u"Data:   Get data item"},
     {u"Data(index) = data item", u"Data(1) up to Data(DCnt)", u"In a script Data(i) = x stores",
      u"x as item i, up to Data(1000)"}},
    {{u"DEdit", u"DEdit", kActDataEdit, u"DEdit:  Edit data set"},
     {u"Load the data set into the", u"command line for editing.",
      u"Items are comma separated, Can", u"be edited, added or deleted",
      u"After edit, reload  with DSto"}},
    {{u"DSto", u"DSet", kActDataReload, u"DSto:   Reload data set"},
     {u"Replace data with comma sep list", u"This deletes all current data",
      u"and replaces it with the comma", u"separated list in command line"}},
    {{u"DCnt", u"DCnt", kActInsert, u"DCnt:   Count of data items"},
     {u"DCnt = number of data items"}},
    {{u"Index", u"Index", kActWrapAnswer, u"Index:  Index of closest item"},
     {u"Index(val) = item number", u"Number of the data item nearest",
      u"to val; ties go to the first"}},
    {{u"DDel", u"DDel", kActDataDelete, u"DDel:   Delete all data"},
     {u"Deletes all data elements", u"Irreversibly deletes entire data set"}},
    {{u"DAdd", u"DAdd()", kActDataAdd, u"DAdd:   Add ans to all items"},
     {u"Adds the answer to every", u"data item.", kEvaluatedFirst}},
    {{u"DMul", u"DMul()", kActDataMultiply, u"DMul:   Mult all items by ans"},
     {u"Multiplies every data item", u"by the answer.", kEvaluatedFirst}},
    {{u"DPow", u"DPow()", kActDataPower, u"DPow:   Raise all items to ans"},
     {u"Raises every data item to", u"the power of the answer.", kEvaluatedFirst}},
    {{u"SortA", u"DSort(1)", kActSortAscending, u"SortA:  Sort data ascending"},
     {u"Sorts the data items from", u"the smallest to the largest.", u"Their order is lost"}},
    {{u"SortD", u"DSort(0)", kActSortDescending, u"SortD:  Sort data descending"},
     {u"Sorts the data items from", u"the largest to the smallest.", u"Their order is lost"}},
    {{u"Max", u"Max", kActInsert, u"Max:    Max val of data items"}, {u"Max = largest data item"}},
    {{u"Med", u"Med", kActInsert, u"Med:    Median of data items"},
     {u"Med = median of the data items", u"The middle item when sorted, or",
      u"the mean of the two middle ones"}},
    {{u"MinD", u"MinD", kActInsert, u"MinD:   Min val of data items"},
     {u"MinD = smallest data item"}},
    {{u"Avg", u"Avg", kActInsert, u"Avg:    Avg of data items"},
     {u"Avg = mean of the data items", u"DSum / DCnt"}},
    {{u"GAvg", u"GAvg", kActInsert, u"GAvg:   Geo avg of data items"},
     {u"GAvg = geometric mean", u"The n-th root of the product", u"of the n data items"}},
    {{u"AvgDev", u"AvgDev", kActInsert, u"AvgDev: Avg of deviations"},
     {u"AvgDev = average deviation", u"Mean distance of the data", u"items from their mean"}},
    {{u"DProd", u"DProd", kActInsert, u"DProd:  Product of data items"},
     {u"DProd = product of data items"}},
    {{u"DSum", u"DSum", kActInsert, u"DSum:   Sum of data items"}, {u"DSum = sum of data items"}},
    {{u"PctlR", u"PctlR", kActWrapAnswer, u"PctlR:  Pctl rank in data"},
     {u"PctlR(value) = rank in %", u"Percentile rank of value among",
      u"the data items, interpolated:", u"0 at or below the smallest,", u"100 above the largest"}},
    {{u"PctlV", u"PctlV", kActWrapAnswer, u"PctlV:  Value in data of pctl"},
     {u"PctlV(pct) = value", u"Value at percentile pct of the", u"data items, interpolated",
      u"PctlV(50) is the median"}},
    {{u"Kurt", u"Kurt", kActInsert, u"Kurt:   Kurtosis of data"},
     {u"Kurt = excess kurtosis", u"of a sample of the data items", kFourItems}},
    {{u"Skew", u"Skew", kActInsert, u"Skew:   Skew of data"},
     {u"Skew = skewness", u"of a sample of the data items", kFourItems}},
    {{u"StdDev", u"StdDev", kActInsert, u"StdDev: Std dev of items"},
     {u"StdDev = standard deviation", kSample}},
    {{u"SqDev", u"SqDev", kActInsert, u"SqDev:  Sum of sq of deviations"},
     {u"SqDev = sum of (item - Avg)^2"}},
    {{u"SumSq", u"SumSq", kActInsert, u"SumSq:  Sum of sq of items"}, {u"SumSq = sum of item^2"}},
    {{u"Var", u"Var", kActInsert, u"Var:    Variance of items"}, {u"Var = variance", kSample}},
};

} // namespace

std::span<const BuiltinEntry> DataEntries() {
    return kEntries;
}
