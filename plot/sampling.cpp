#include "plot/sampling.h"

#include "engine/calc_eng.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

// The generated functions' names; a counter keeps each definition apart from earlier ones the
// live engine still holds.
constexpr TextView kFunctionStem = u"PLOTQ7XW3F";

Text NextFunctionName() {
    static int counter = 0;
    return Text(kFunctionStem) + TextFromUtf8(std::to_string(++counter));
}

Text Definition(TextView name, TextView expression) {
    Text text = u"Function ";
    text.append(name).append(u"(x)\r\n").append(name).append(u" = ");
    text.append(expression).append(u"\r\nEnd Function\r\n");
    return text;
}

// Defines the function on a live engine. The site recycles its engine after a number of runs,
// which may happen on the defining run itself: then the definition goes to the new one.
bool Define(CCalcEng& model, TextView name, TextView expression) {
    const Text definition = Definition(name, expression);
    CScriptSite& site = model.ScriptSite();
    if (!site.RunScript(definition, model.EvalError(), false)) {
        return false;
    }
    return site.IsLive() || site.RunScript(definition, model.EvalError(), false);
}

} // namespace

double SampleX(const PlotRange& x, int i, int n) {
    return i == n - 1 ? x.high : x.low + x.Span() * i / (n - 1);
}

SampledCurves SampleCurves(CCalcEng& model, const CurveSampling& sampling) {
    SampledCurves curves;
    const int n = std::max(sampling.points, 2);
    for (std::size_t c = 0; c < sampling.expressions.size(); ++c) {
        const Text& expression = sampling.expressions[c];
        const Text name = NextFunctionName();
        if (!Define(model, name, expression)) {
            curves.error = model.EvalError().Messages();
            curves.error.insert(curves.error.begin(), u"Cannot plot " + expression);
            curves.series.clear();
            return curves;
        }
        const DISPID id = model.ScriptSite().ProcedureId(name);
        std::vector<double> xs(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            xs[static_cast<std::size_t>(i)] = SampleX(sampling.x, i, n);
        }
        std::vector<double> ys;
        if (!model.ScriptSite().CallForEach(id, xs, ys, model.EvalError())) {
            curves.error = model.EvalError().Messages();
            curves.error.insert(curves.error.begin(), u"Plot of " + expression + u" stopped");
            curves.series.clear();
            return curves;
        }
        PlotSeries series = MakeSeries(expression, PlotMark::Line, static_cast<int>(c));
        series.points.reserve(xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i) {
            series.points.push_back(
                {xs[i], std::isfinite(ys[i]) ? ys[i] : std::numeric_limits<double>::quiet_NaN()});
        }
        curves.series.push_back(std::move(series));
    }
    model.EvalError().Reset();
    return curves;
}
