#pragma once
// Curves of functions of x, sampled through the script engine. Each expression becomes one
// script function of x, defined once on the live engine and then called by dispatch id for
// every point, so a curve costs one parse, not one command per point. The calculator's own
// functions, constants and the user's procedures are all in reach, with the angle unit the
// options hold. A point where the function fails, or gives no finite number, is a gap.

#include "plot/figure.h"

#include <vector>

class CCalcEng;

struct CurveSampling {
    std::vector<Text> expressions; // of x, as a command would be typed
    PlotRange x;                   // from low to high, both ends sampled
    int points = 400;              // at least 2
};

struct SampledCurves {
    std::vector<PlotSeries> series; // one Line per expression, in order
    std::vector<Text> error;        // why nothing was sampled; empty when it was
};

SampledCurves SampleCurves(CCalcEng& model, const CurveSampling& sampling);

// The x of point i of n, evenly from low to high.
double SampleX(const PlotRange& x, int i, int n);
