// Curves through pixel points and the clipping of segments and polygons in doubles.

#include "graphics/Spline.h"
#include "graphics/Clipping.h"
#include "platform/core/Exceptions.h"
#include "platform/core/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vx {
namespace {

TEST(Spline, InterpolatingTwoPointsTenApartGivesElevenPoints) {
  const TPoint Pts[] = {{0, 0}, {10, 0}};
  TPoints Expected;
  for (int X = 0; X <= 10; ++X)
    Expected.push_back({X, 0});
  EXPECT_EQ(CalcSpline(Pts, false, 1), Expected);
}

TEST(Spline, FewerThanTwoPointsGiveNothing) {
  const TPoint One[] = {{3, 4}};
  EXPECT_TRUE(CalcSpline(One, false, 1).empty());
  EXPECT_TRUE(CalcSpline({}, true, 1).empty());
}

TEST(Spline, AStepThatIsNotPositiveAndFiniteIsRefused) {
  const TPoint Pts[] = {{0, 0}, {10, 0}};
  for (const double Step : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()})
    EXPECT_THROW(CalcSpline(Pts, false, Step), ERangeError) << Step;
}

// Accumulating t passes 1 without landing on it for many lengths: every span still ends
// on its point, and the joints are listed twice.
TEST(Spline, EverySpanEndsAtItsPoint) {
  for (int N = 1; N <= 40; ++N) {
    const TPoint Pts[] = {{0, 0}, {N, 0}, {N, N}};
    const TPoints U = CalcSpline(Pts, false, 1);
    ASSERT_EQ(U.back(), (TPoint{N, N})) << N;
    ASSERT_EQ(U.front(), (TPoint{0, 0})) << N;
    const auto Joint = std::find(U.begin(), U.end(), TPoint{N, 0});
    ASSERT_NE(Joint, U.end()) << N;
    EXPECT_EQ(*(Joint + 1), (TPoint{N, 0})) << N;
    // About one sample per pixel: N + 1 per span.
    EXPECT_EQ(U.size(), std::size_t(2 * (N + 1))) << N;
  }
}

TEST(Spline, PointsAtOnePixelGiveASpanOfItsTwoEnds) {
  const TPoint Pts[] = {{5, 5}, {5, 5}};
  EXPECT_EQ(CalcSpline(Pts, false, 1), (TPoints{{5, 5}, {5, 5}}));
}

TEST(Spline, ApproximationStaysInsideTheControlPoints) {
  const TPoint Pts[] = {{0, 0}, {20, 40}, {40, 0}};
  const TPoints U = CalcSpline(Pts, true, 1);
  ASSERT_GE(U.size(), 40u);
  // With the ends doubled the curve starts at (5 P0 + P1) / 6 and ends at (P1 + 5 P2) / 6.
  EXPECT_EQ(U.front(), (TPoint{3, 7}));
  EXPECT_EQ(U.back(), (TPoint{37, 7}));
  for (const TPoint& P : U) {
    EXPECT_GE(P.Y, 0);
    EXPECT_LT(P.Y, 40); // the apex is pulled towards the neighbours
  }
}

// The sum of squares of a chord beyond 46,341 pixels no longer overflows.
TEST(Spline, LongSpansKeepTheirLength) {
  const TPoint Pts[] = {{0, 0}, {50000, 0}};
  const TPoints U = CalcSpline(Pts, false, 1);
  ASSERT_EQ(U.size(), 50001u);
  EXPECT_EQ(U.back(), (TPoint{50000, 0}));
  EXPECT_EQ(U[25000], (TPoint{25000, 0}));
}

TEST(Spline, SpansBeyondTheUniformLimitGetABoundedCount) {
  const TPoint Pts[] = {{-2000000000, 0}, {2000000000, 1000}, {0, 2000000000}};
  for (const bool Approximate : {false, true}) {
    const TPoints U = CalcSpline(Pts, Approximate, 1);
    EXPECT_LE(U.size(), std::size_t(2 * (MaxUniformSamples + 64)));
    if (!Approximate) {
      EXPECT_EQ(U.back(), (TPoint{0, 2000000000}));
    }
  }
  // Points 10^12 pixels away, clipped to a plot: the straight curve through collinear
  // points stays on its line inside the plot, and its ends are kept.
  const TVXRealPoint Far[] = {{-1e12, -1e12}, {50, 50}, {1e12, 1e12}};
  const TVXRealRect Plot{0, 0, 100, 100};
  const TSplineSamples S = CalcSplineSamples(Far, false, 1, &Plot);
  EXPECT_LE(S.Points.size(), std::size_t(2 * (MaxUniformSamples + 64)));
  EXPECT_EQ(S.Points.front().X, -1e12);
  EXPECT_EQ(S.Points.back().X, 1e12);
  ASSERT_EQ(S.SpanEnds.size(), 2u);
  EXPECT_EQ(S.Points[S.SpanEnds[0]].X, 50);
  for (const TVXRealPoint& P : S.Points) {
    if (InBox(P, Plot)) {
      EXPECT_NEAR(P.X, P.Y, 1e-3);
    }
  }
}

TEST(Spline, DrawSplineIsOnePolylineOfTheCurve) {
  TRecordingCanvas Canvas;
  const TPoint Pts[] = {{0, 0}, {10, 5}, {20, 0}};
  DrawSpline(Canvas, Pts, false, 2);
  ASSERT_EQ(Canvas.Polylines().size(), 1u);
  EXPECT_EQ(Canvas.Polylines()[0], CalcSpline(Pts, false, 2));
}

TEST(Clipping, SegmentsKeepTheirSlope) {
  const TVXRealRect Box{0, 0, 100, 100};
  struct TCase {
    TVXRealPoint A, B;
    bool Visible;
    TVXRealPoint CA, CB;
  };
  const TCase Cases[] = {
      {{10, 10}, {20, 30}, true, {10, 10}, {20, 30}},
      {{-100, 50}, {200, 50}, true, {0, 50}, {100, 50}},
      {{50, 50}, {50 + 1e12, 50 + 2e12}, true, {50, 50}, {75, 100}},
      {{-10, -10}, {-20, 50}, false, {}, {}},
      {{-50, 50}, {50, 150}, true, {0, 100}, {0, 100}}, // touches a corner
      {{std::nan(""), 0}, {10, 10}, false, {}, {}},
  };
  for (const TCase& C : Cases) {
    TVXRealPoint A = C.A, B = C.B;
    ASSERT_EQ(ClipSegment(A, B, Box), C.Visible) << C.A.X << "," << C.A.Y;
    if (!C.Visible) continue;
    EXPECT_NEAR(A.X, C.CA.X, 1e-9);
    EXPECT_NEAR(A.Y, C.CA.Y, 1e-9);
    EXPECT_NEAR(B.X, C.CB.X, 1e-9);
    EXPECT_NEAR(B.Y, C.CB.Y, 1e-9);
  }
}

TEST(Clipping, PolygonsAndPolylinesAreCutToTheBox) {
  const TVXRealRect Box{0, 0, 100, 100};
  const TVXRealPoint Tri[] = {{50, -1e12}, {150, 50}, {50, 50}};
  const std::vector<TVXRealPoint> Cut = ClipPolygon(Tri, Box);
  ASSERT_GE(Cut.size(), 3u);
  for (const TVXRealPoint& P : Cut)
    EXPECT_TRUE(InBox(P, Box));
  const TVXRealPoint Line[] = {{10, 10}, {20, 10}, {20, 1e13}, {30, 1e13}, {30, 20}, {40, 20}};
  const std::vector<TPoints> Parts = ClipPolyline(Line, Box);
  ASSERT_EQ(Parts.size(), 2u);
  EXPECT_EQ(Parts[0], (TPoints{{10, 10}, {20, 10}, {20, 100}}));
  EXPECT_EQ(Parts[1], (TPoints{{30, 100}, {30, 20}, {40, 20}}));
}

} // namespace
} // namespace vx
