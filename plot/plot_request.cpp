#include "plot/plot_request.h"

#include "engine/calc_eng.h"
#include "platform/text/text_trim.h"
#include "plot/loan_schedule.h"
#include "plot/ranges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr PlotRange kDefaultX{-10.0, 10.0};

struct DataKindName {
    TextView name;
    DataPlotKind kind;
};
constexpr std::array<DataKindName, 4> kDataKinds{{
    {u"line", DataPlotKind::Line},
    {u"points", DataPlotKind::Points},
    {u"hist", DataPlotKind::Histogram},
    {u"box", DataPlotKind::Box},
}};

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

bool SameWord(TextView a, TextView b) {
    return TextToLower(a) == TextToLower(b);
}

// The last blank-separated word and what comes before it, trimmed.
struct LastWord {
    TextView before;
    TextView word;
};
LastWord SplitLast(TextView text) {
    text = Trim(text);
    std::size_t at = text.size();
    while (at > 0 && !IsBlank(text[at - 1])) {
        --at;
    }
    return {Trim(text.substr(0, at)), text.substr(at)};
}

std::optional<double> Number(TextView word) {
    if (word.empty()) {
        return std::nullopt;
    }
    const std::string text = TextToUtf8(word);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> WholeNumber(TextView word, int low, int high) {
    const std::optional<double> value = Number(word);
    if (!value || *value != std::trunc(*value) || *value < low || *value > high) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// An expression cannot end in an operator, so a number after one belongs to it.
bool EndsInOperator(TextView text) {
    constexpr TextView kOperators = u"+-*/\\^&=<>(,";
    return !text.empty() && kOperators.find(text.back()) != TextView::npos;
}

// "> FILE.png" or "> FILE.svg" at the end; the rest stays in `text`.
Text TakeImageFile(TextView& text) {
    const std::size_t mark = text.rfind(u'>');
    if (mark == TextView::npos) {
        return {};
    }
    const Text file(Trim(text.substr(mark + 1)));
    const Text lower = TextToLower(file);
    if (file.empty() || (!lower.ends_with(u".png") && !lower.ends_with(u".svg")) ||
        std::any_of(file.begin(), file.end(), IsBlank)) {
        return {};
    }
    text = Trim(text.substr(0, mark));
    return file;
}

// The expressions apart at ";" outside string literals.
std::vector<Text> SplitExpressions(TextView text) {
    std::vector<Text> parts;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] == u'"') {
            quoted = !quoted;
        }
        if (i == text.size() || (text[i] == u';' && !quoted)) {
            parts.emplace_back(Trim(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    return parts;
}

Text ParseCurves(TextView text, PlotRequest& request) {
    request.kind = PlotKind::Curves;
    request.curves.x = kDefaultX;
    request.curves.points = kDefaultPlotPoints;
    if (const LastWord last = SplitLast(text); SameWord(last.word.substr(0, 2), u"y=")) {
        const TextView bounds = last.word.substr(2);
        const std::size_t colon = bounds.find(u':');
        const std::optional<double> low = Number(bounds.substr(0, colon));
        const std::optional<double> high =
            colon == TextView::npos ? std::nullopt : Number(bounds.substr(colon + 1));
        if (!low || !high || !(*high > *low)) {
            return u"y=LOW:HIGH takes two numbers, the lower first";
        }
        request.y = PlotRange{*low, *high};
        text = last.before;
    }
    // Up to three numbers at the end: FROM TO, then POINTS.
    std::vector<TextView> numbers;
    TextView rest = Trim(text);
    while (numbers.size() < 3) {
        const LastWord last = SplitLast(rest);
        if (last.before.empty() || !Number(last.word) || EndsInOperator(last.before)) {
            break;
        }
        numbers.insert(numbers.begin(), last.word);
        rest = last.before;
    }
    if (numbers.size() == 1) { // a lone number ends the expression
        rest = Trim(text);
        numbers.clear();
    }
    if (numbers.size() >= 2) {
        request.curves.x = {*Number(numbers[0]), *Number(numbers[1])};
        if (!(request.curves.x.high > request.curves.x.low)) {
            return u"FROM must lie below TO";
        }
    }
    if (numbers.size() == 3) {
        const std::optional<int> points = WholeNumber(numbers[2], 2, kMaxPlotPoints);
        if (!points) {
            return u"POINTS takes a whole number from 2 to " +
                   TextFromUtf8(std::to_string(kMaxPlotPoints));
        }
        request.curves.points = *points;
    }
    request.curves.expressions = SplitExpressions(rest);
    for (const Text& expression : request.curves.expressions) {
        if (expression.empty()) {
            return u"Plot what? Give an expression in x, data or loan";
        }
    }
    return {};
}

Text ParseData(TextView text, PlotRequest& request) {
    request.kind = PlotKind::Data;
    const LastWord last = SplitLast(text);
    TextView kindWord = text;
    if (!last.before.empty() && SameWord(SplitLast(last.before).word, u"hist")) {
        request.bins = WholeNumber(last.word, 1, 1000);
        if (!request.bins) {
            return u"BINS takes a whole number from 1 to 1000";
        }
        kindWord = last.before;
    }
    if (kindWord.empty()) {
        return {};
    }
    const auto found =
        std::find_if(kDataKinds.begin(), kDataKinds.end(),
                     [&](const DataKindName& k) { return SameWord(k.name, kindWord); });
    if (found == kDataKinds.end()) {
        return u"data takes line, points, hist [BINS] or box";
    }
    request.data = found->kind;
    return {};
}

Text ParseLoan(TextView text, PlotRequest& request) {
    request.kind = PlotKind::Loan;
    std::array<double*, 3> fields{&request.amount, &request.rate, &request.periods};
    for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
        const LastWord last = SplitLast(text);
        const std::optional<double> value = Number(last.word);
        if (!value) {
            return u"loan takes AMOUNT RATE PERIODS, the rate in percent per period";
        }
        **field = *value;
        text = last.before;
    }
    if (!text.empty()) {
        return u"loan takes AMOUNT RATE PERIODS, the rate in percent per period";
    }
    return {};
}

} // namespace

ParsedPlotRequest ParsePlotRequest(TextView text) {
    ParsedPlotRequest parsed;
    text = Trim(text);
    parsed.request.imageFile = TakeImageFile(text);
    std::size_t blank = 0;
    while (blank < text.size() && !IsBlank(text[blank])) {
        ++blank;
    }
    const TextView first = text.substr(0, blank);
    const TextView rest = Trim(text.substr(blank));
    if (SameWord(first, u"data")) {
        parsed.error = ParseData(rest, parsed.request);
    } else if (SameWord(first, u"loan")) {
        parsed.error = ParseLoan(rest, parsed.request);
    } else {
        parsed.error = ParseCurves(text, parsed.request);
    }
    return parsed;
}

FigureResult BuildFigure(CCalcEng& model, const PlotRequest& request) {
    FigureResult result;
    const DisplayOptions display = model.Options().Display();
    switch (request.kind) {
    case PlotKind::Curves: {
        SampledCurves curves = SampleCurves(model, request.curves);
        if (!curves.error.empty()) {
            result.error = std::move(curves.error);
            return result;
        }
        PlotFigure& figure = result.figure;
        figure.series = std::move(curves.series);
        figure.display = display;
        figure.x = request.curves.x;
        for (const PlotSeries& series : figure.series) {
            figure.title += (figure.title.empty() ? u"" : u"; ") + series.name;
        }
        const std::optional<PlotRange> values = FiniteRange(figure.series, false);
        if (!values && !request.y) {
            result.error = {u"No point of the plot has a value"};
            return result;
        }
        figure.y = request.y ? *request.y : PaddedRange(*values);
        return result;
    }
    case PlotKind::Data: {
        const std::span<const double> values = model.DataSet().Values();
        if (values.empty()) {
            result.error = {u"The data set is empty"};
            return result;
        }
        result.figure = DataFigure(values, request.data, request.bins, display);
        return result;
    }
    case PlotKind::Loan: {
        const std::optional<LoanSchedule> schedule =
            LoanScheduleOf(request.amount, request.rate, request.periods);
        if (!schedule) {
            result.error = {u"No schedule for this loan"};
            return result;
        }
        result.figure = LoanFigure(*schedule, display);
        return result;
    }
    }
    return result;
}
