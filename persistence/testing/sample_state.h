#pragma once
// A model whose every saved member differs from its defaults: what the tests, the benchmark
// and the fuzz targets' seeds store and read back. No test framework here, so that programs
// other than the tests can link it.

#include "engine/calc_eng.h"

#include <cstdint>

inline constexpr int32_t kSampleDataValues = 250;

// The options, the program with one marked procedure, every memory (each named), saved command
// and answer, dataValues values in the data set, the four key maps and the user entries of
// every keypad category.
void FillModel(CCalcEng& model, int32_t dataValues = kSampleDataValues);
