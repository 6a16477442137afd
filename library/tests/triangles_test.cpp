// The triangle solvers against triangles drawn in the plane: sides measured as distances,
// angles as directions (atan2) and areas by the shoelace formula, in both angle units.

#include "library/tests/environment_fixture.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Point {
    double x, y;
};

// A triangle ABC: side a opposite A and so on, angles in radians.
struct Triangle {
    double a, b, c;
    double angleA, angleB, angleC;
    double area;
};

double Distance(Point p, Point q) {
    return std::hypot(q.x - p.x, q.y - p.y);
}

// The angle at p between the directions to q and r.
double AngleAt(Point p, Point q, Point r) {
    double angle = std::atan2(r.y - p.y, r.x - p.x) - std::atan2(q.y - p.y, q.x - p.x);
    angle = std::fabs(angle);
    return angle > std::numbers::pi ? 2.0 * std::numbers::pi - angle : angle;
}

Triangle Measure(Point A, Point B, Point C) {
    return {Distance(B, C),
            Distance(C, A),
            Distance(A, B),
            AngleAt(A, B, C),
            AngleAt(B, C, A),
            AngleAt(C, A, B),
            std::fabs((B.x - A.x) * (C.y - A.y) - (C.x - A.x) * (B.y - A.y)) / 2.0};
}

const Point kShapes[][3] = {
    {{0, 0}, {4, 0}, {0, 3}},       // right angle at A
    {{0, 0}, {1, 0}, {0.5, 0.866}}, // nearly equilateral
    {{0, 0}, {10, 0}, {9, 0.5}},    // long and flat, obtuse at C
    {{-2, 1}, {3, -1}, {1, 4}},     //
    {{0, 0}, {100, 1}, {-50, 70}},  // obtuse at A
    {{0, 0}, {0.01, 0}, {0, 1000}}, // a needle
};

using TrianglesTest = EnvironmentTest;

TEST_F(TrianglesTest, PublishedDegreeCases) {
    UseDegrees();
    EXPECT_DOUBLE_EQ(script.SAStS(3, 90, 4), 5.0);
    EXPECT_DOUBLE_EQ(script.ASAtS(90, 4, 45), 5.656854249492381); // 4 sqrt 2
    EXPECT_DOUBLE_EQ(script.SSStO(3, 4, 5), 36.86989764584402);
    EXPECT_DOUBLE_EQ(script.SAStA(3, 90, 4), 6.0);
    EXPECT_DOUBLE_EQ(script.ASAtA(90, 4, 45), 8.0);
    EXPECT_DOUBLE_EQ(script.SSStA(3, 4, 5), 6.0);
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(TrianglesTest, SolversAgreeWithMeasuredTriangles) {
    for (int mode : {0, 1}) {
        model.angleMode = mode;
        const double unit = mode == 0 ? 180.0 / std::numbers::pi : 1.0;
        for (const auto& shape : kShapes) {
            const Triangle t = Measure(shape[0], shape[1], shape[2]);
            const double A = t.angleA * unit;
            const double B = t.angleB * unit;
            const double tolerance = 1e-9;
            // Sides b and c enclose angle A; side c joins the vertices of angles A and B.
            EXPECT_NEAR(script.SAStS(t.b, A, t.c) / t.a, 1.0, tolerance) << "SAStS " << t.a;
            EXPECT_NEAR(script.ASAtS(A, t.c, B) / t.a, 1.0, tolerance) << "ASAtS " << t.a;
            EXPECT_NEAR(script.SSStO(t.a, t.b, t.c) / A, 1.0, tolerance) << "SSStO " << A;
            EXPECT_NEAR(script.SAStA(t.b, A, t.c) / t.area, 1.0, tolerance) << "SAStA " << t.area;
            EXPECT_NEAR(script.ASAtA(A, t.c, B) / t.area, 1.0, tolerance) << "ASAtA " << t.area;
            EXPECT_NEAR(script.SSStA(t.a, t.b, t.c) / t.area, 1.0, tolerance) << "SSStA " << t.area;
        }
        EXPECT_FALSE(model.EvalError().HasError()) << "mode " << mode;
    }
}

TEST_F(TrianglesTest, ImpossibleTrianglesFail) {
    UseDegrees();
    const FailingCall calls[] = {
        {"SSStA(1, 1, 5)",
         [](auto& s) { return s.SSStA(1, 1, 5); },
         {u"ERROR SSStA(", u" 1", u" 1", u" 5)"}},
        {"SSStO(1, 1, 5)",
         [](auto& s) { return s.SSStO(1, 1, 5); },
         {u"ERROR SSStO(", u" 1", u" 1", u" 5)"}},
        {"SSStA(0, 0, 0): no perimeter",
         [](auto& s) { return s.SSStA(0, 0, 0); },
         {u"ERROR SSStA(", u" 0", u" 0", u" 0)"}},
        {"SSStO(0, 0, 0)",
         [](auto& s) { return s.SSStO(0, 0, 0); },
         {u"ERROR SSStO(", u" 0", u" 0", u" 0)"}},
        // Two angles that make a full turn leave a third of 0: its sine divides.
        {"ASAtS(180, 4, 180)",
         [](auto& s) { return s.ASAtS(180, 4, 180); },
         {u"ERROR ASAtS(", u" 180", u" 4", u" 180)"}},
        {"ASAtA(180, 4, 180): the inner solver reports",
         [](auto& s) { return s.ASAtA(180, 4, 180); },
         {u"ERROR ASAtS(", u" 180", u" 4", u" 180)"}},
        {"SAStS(1e200, 90, 1e200): overflow",
         [](auto& s) { return s.SAStS(1e200, 90, 1e200); },
         {u"ERROR SAStS(", u" 1e+200", u" 90", u" 1e+200)"}},
        {"SAStA(1e200, 90, 1e200)",
         [](auto& s) { return s.SAStA(1e200, 90, 1e200); },
         {u"ERROR SAStA(", u" 1e+200", u" 90", u" 1e+200)"}},
    };
    ExpectFailures(calls);
}

TEST_F(TrianglesTest, AnInnerFunctionThatFailsReportsFirst) {
    UseDegrees();
    const FailingCall calls[] = {
        {"SAStS(3, inf, 4)",
         [](auto& s) { return s.SAStS(3, kInf, 4); },
         {u"ERROR Cos(", u" inf)"}},
        {"SAStA(3, inf, 4)",
         [](auto& s) { return s.SAStA(3, kInf, 4); },
         {u"ERROR Sin(", u" inf)"}},
        {"ASAtS(inf, 4, 45)",
         [](auto& s) { return s.ASAtS(kInf, 4, 45); },
         {u"ERROR Sin(", u" inf)"}},
        // The third angle is the one that fails: 2 pi less an infinite angle.
        {"ASAtS(30, 4, inf)",
         [](auto& s) { return s.ASAtS(30, 4, kInf); },
         {u"ERROR Sin(", u" -inf)"}},
        {"ASAtA(inf, 4, 45)",
         [](auto& s) { return s.ASAtA(kInf, 4, 45); },
         {u"ERROR Sin(", u" inf)"}},
    };
    ExpectFailures(calls);
}

} // namespace
