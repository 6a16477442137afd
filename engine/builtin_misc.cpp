// Misc: registers, rounding, random values, the repeat count, the empty key definition and
// temperature and length conversions, and plotting. The unit constants follow these entries;
// key maps find both by name, so entries added here move no key.

#include "engine/builtin_tables.h"

namespace {

constexpr BuiltinEntry kEntries[] = {
    {{u"A", u"A", kActWrapAnswer, u"A:    Get rel answer"},
     {u"A(index) = indexed answer", u"A(1) up to A(10)", u"Indexes are relative to current",
      u"command, so Every execution", u"increases the index", u"of a given answer by 1"}},
    {{u"Val", u"Val", kActInsert, u"Val:  Get starting value"}, kValHelp},
    {{u"IntR", u"IntR", kActWrapAnswer, u"IntR: Rounded int val"},
     {u"IntR(val) = rounded integer", u"Whole part of val + .5:",
      u"IntR(2.5) = 3, IntR(-2.7) = -2"}},
    {{u"NMem", u"NMem", kActNameMemory, u"NMem: Name a memory"},
     {u"Give a memory a name, shown", u"in the memory lists"}},
    {{u"", u"", kActInsert, u"Empty key definition"},
     {u"Undefined key", u"When defining keys, this", u"removes the key definition",
      u"it is assigned to. Setting all", u"keys to empties removes the",
      u"key map from the ones shown by", u"the key map button"}},
    {{u"M", u"M", kActWrapAnswer, u"M:    Get memory value"},
     {u"M(index) = indexed mem", u"M(1) up to M(100)"}},
    {{u"Rand", u"Rand", kActInsert, u"Rand: Random value 0->1"},
     {u"Rand = random value", u"from 0 to 1, both included"}},
    {{u"RCnt", u"RCnt", kActInsert, u"RCnt: Repeat key count"},
     {u"How many consecutive repeats", u"since the command was changed.",
      u"One use is stepping through", u"the data set. Enter Data(RCnt)",
      u"then tap ENTER repeatedly"}},
    {{u"FI2I", u"FI2I( , )", -3, u"FI2I: Ft,in to inches"},
     {u"FI2I(ft, in) = inches", u"ft * 12 + in"}},
    {{u"F2C", u"F2C", kActWrapAnswer, u"F2C:  Deg F to Deg C"},
     {u"F2C(temp) = deg C", u"temp in deg F: (temp - 32) * 5 / 9"}},
    {{u"C2F", u"C2F", kActWrapAnswer, u"C2F:  Deg C to Deg F"},
     {u"C2F(d) = deg F", u"d in deg C: d * 1.8 + 32"}},
    {{u"Plot", u"", kActPlot, u"Plot: Plot x, data, loan"},
     {u"Plots the command line:", u"expr in x [from to [points]]", u"as Sin(x) 0 360 200;",
      u"data: the data set, with", u"data hist or data box its", u"histogram or box plot;",
      u"loan AMOUNT RATE PERIODS:", u"its balance and payments.", u"Empty line or answer: opens",
      u"the plot view, or :plot help"}},
};

} // namespace

std::span<const BuiltinEntry> MiscEntries() {
    return kEntries;
}
