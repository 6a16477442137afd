#pragma once
// Each component's text lines: what its file holds, one record a line, and how the lines of a
// file replace it. Reading never fails: a line that does not parse gives zeros or is ignored.

#include "engine/calc_eng.h"
#include "persistence/component.h"
#include "platform/text/text.h"

#include <span>
#include <vector>

// One value a line; the data set takes as many values as there are lines, up to the 1000 it
// holds (a note says how many lines were left).
std::vector<Text> DataSetLines(CCalcEng& model);
void AcceptDataSetLines(ComponentTarget target, std::span<const Text> lines);

// M1 to M100, one a line: value, name and shown text; a line i sets memory i.
std::vector<Text> MemoryLines(CCalcEng& model);
void AcceptMemoryLines(ComponentTarget target, std::span<const Text> lines);

// The user constants of the categories Mony to Misc, one function record a line; a record
// that names no constant is skipped, with a note.
std::vector<Text> ConstantLines(CCalcEng& model);
void AcceptConstantLines(ComponentTarget target, std::span<const Text> lines);

// Records of a type and a number: the work shift, the cycle's window and year types, the month
// words of each year; a line changes only what its record holds.
std::vector<Text> WorkdayLines(CCalcEng& model);
void AcceptWorkdayLines(ComponentTarget target, std::span<const Text> lines);

// Ten brackets of each of the eight schedules, taken by position.
std::vector<Text> RateLines(CCalcEng& model);
void AcceptRateLines(ComponentTarget target, std::span<const Text> lines);

// The program code line by line.
std::vector<Text> ProgramLines(CCalcEng& model);
void AcceptProgramLines(ComponentTarget target, std::span<const Text> lines);
