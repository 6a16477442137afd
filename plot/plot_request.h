#pragma once
// What a plot is asked for, as typed after ":plot" in the terminal or into the window's Plot
// view, and the figure it makes on the model:
//   EXPR[; EXPR...] [FROM TO [POINTS]] [y=LOW:HIGH]   curves of x (default -10 to 10, 400 points)
//   data [line|points|hist [BINS]|box]                the data set
//   loan AMOUNT RATE PERIODS                          a loan's schedule (rate in % per period)
// Any of them may end in "> FILE.png" or "> FILE.svg", to write the plot as an image.

#include "plot/data_plots.h"
#include "plot/figure.h"
#include "plot/sampling.h"

#include <optional>
#include <vector>

class CCalcEng;

enum class PlotKind { Curves, Data, Loan };

struct PlotRequest {
    PlotKind kind = PlotKind::Curves;
    CurveSampling curves;       // Curves
    std::optional<PlotRange> y; // Curves: the y range instead of the values'
    DataPlotKind data = DataPlotKind::Line;
    std::optional<int> bins; // Data, Histogram: instead of the rule's count
    double amount = 0.0;     // Loan
    double rate = 0.0;       // Loan, percent per period
    double periods = 0.0;    // Loan
    Text imageFile;          // after ">": the image to write instead of drawing
};

struct ParsedPlotRequest {
    PlotRequest request;
    Text error; // empty when the text was understood
};

inline constexpr int kDefaultPlotPoints = 400;
inline constexpr int kMaxPlotPoints = 100000;

ParsedPlotRequest ParsePlotRequest(TextView text);

struct FigureResult {
    PlotFigure figure;
    std::vector<Text> error; // why there is no figure; empty when there is
};

// The figure of the request on the model's values, functions and display format.
FigureResult BuildFigure(CCalcEng& model, const PlotRequest& request);
