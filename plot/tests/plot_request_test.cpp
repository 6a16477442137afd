#include "plot/plot_request.h"

#include <gtest/gtest.h>

namespace {

TEST(PlotRequestTest, CurvesTakeTheirRangeAndPointsFromTheEnd) {
    struct Case {
        TextView text;
        std::vector<Text> expressions;
        PlotRange x;
        int points;
    };
    const Case cases[] = {
        {u"Sin(x)", {u"Sin(x)"}, {-10, 10}, 400},
        {u"Sin(x) * Exp(-x / 100) 0 720", {u"Sin(x) * Exp(-x / 100)"}, {0, 720}, 400},
        {u"PMT(x / 1200, 360, -200000, 0) 1 12 50",
         {u"PMT(x / 1200, 360, -200000, 0)"},
         {1, 12},
         50},
        {u"x - 1 0 10", {u"x - 1"}, {0, 10}, 400}, // the 1 after "-" is the expression's
        {u"x - 1 0 10 20", {u"x - 1"}, {0, 10}, 20},
        {u"2 * x 5", {u"2 * x 5"}, {-10, 10}, 400}, // a lone number is no range
        {u"5 0 1", {u"5"}, {0, 1}, 400},
        {u"Sin(x); Cos(x) -3.5 1e1", {u"Sin(x)", u"Cos(x)"}, {-3.5, 10}, 400},
        {u"Len(\"a; b\") + x", {u"Len(\"a; b\") + x"}, {-10, 10}, 400},
    };
    for (const Case& c : cases) {
        const ParsedPlotRequest parsed = ParsePlotRequest(c.text);
        const std::string text = TextToUtf8(c.text);
        ASSERT_TRUE(parsed.error.empty()) << text << ": " << TextToUtf8(parsed.error);
        EXPECT_EQ(parsed.request.kind, PlotKind::Curves) << text;
        EXPECT_EQ(parsed.request.curves.expressions, c.expressions) << text;
        EXPECT_EQ(parsed.request.curves.x.low, c.x.low) << text;
        EXPECT_EQ(parsed.request.curves.x.high, c.x.high) << text;
        EXPECT_EQ(parsed.request.curves.points, c.points) << text;
    }
}

TEST(PlotRequestTest, DataLoanYRangeAndImageFile) {
    ParsedPlotRequest parsed = ParsePlotRequest(u"data hist 12 > out.PNG");
    ASSERT_TRUE(parsed.error.empty());
    EXPECT_EQ(parsed.request.kind, PlotKind::Data);
    EXPECT_EQ(parsed.request.data, DataPlotKind::Histogram);
    EXPECT_EQ(parsed.request.bins, 12);
    EXPECT_EQ(parsed.request.imageFile, u"out.PNG");

    parsed = ParsePlotRequest(u"DATA box");
    EXPECT_EQ(parsed.request.data, DataPlotKind::Box);
    EXPECT_FALSE(parsed.request.bins);
    parsed = ParsePlotRequest(u"data");
    EXPECT_EQ(parsed.request.data, DataPlotKind::Line);

    parsed = ParsePlotRequest(u"loan 200000 0.5 360 > /tmp/loan.svg");
    ASSERT_TRUE(parsed.error.empty());
    EXPECT_EQ(parsed.request.kind, PlotKind::Loan);
    EXPECT_EQ(parsed.request.amount, 200000);
    EXPECT_EQ(parsed.request.rate, 0.5);
    EXPECT_EQ(parsed.request.periods, 360);
    EXPECT_EQ(parsed.request.imageFile, u"/tmp/loan.svg");

    parsed = ParsePlotRequest(u"Tan(x) 0 360 y=-5:5");
    ASSERT_TRUE(parsed.error.empty());
    ASSERT_TRUE(parsed.request.y);
    EXPECT_EQ(parsed.request.y->low, -5);
    EXPECT_EQ(parsed.request.y->high, 5);
    EXPECT_EQ(parsed.request.curves.x.high, 360);

    // A comparison is no image file.
    parsed = ParsePlotRequest(u"x > 3");
    EXPECT_TRUE(parsed.request.imageFile.empty());
    EXPECT_EQ(parsed.request.curves.expressions, std::vector<Text>{u"x > 3"});
}

TEST(PlotRequestTest, MistakesAreMessages) {
    const std::pair<TextView, TextView> cases[] = {
        {u"", u"Plot what? Give an expression in x, data or loan"},
        {u"Sin(x); ", u"Plot what? Give an expression in x, data or loan"},
        {u"x 5 1", u"FROM must lie below TO"},
        {u"x 0 1 1", u"POINTS takes a whole number from 2 to 100000"},
        {u"x 0 1 2.5", u"POINTS takes a whole number from 2 to 100000"},
        {u"x y=3:1", u"y=LOW:HIGH takes two numbers, the lower first"},
        {u"data pie", u"data takes line, points, hist [BINS] or box"},
        {u"data hist 0", u"BINS takes a whole number from 1 to 1000"},
        {u"loan 1000 5", u"loan takes AMOUNT RATE PERIODS, the rate in percent per period"},
        {u"loan 1000 5 x", u"loan takes AMOUNT RATE PERIODS, the rate in percent per period"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(ParsePlotRequest(text).error, message) << TextToUtf8(text);
    }
}

} // namespace
