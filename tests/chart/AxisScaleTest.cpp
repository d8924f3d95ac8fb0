// The scale arithmetic without an axis: the mappings between values and pixels both ways,
// the nice step, the label fitting, the first tick and the tick walk, and what each makes
// of bad input.

#include "chart/AxisScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace vx {
namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::nan("");

TAxisScaleMap Map(TAxisMapping Mapping, double S, double E, double Lo, double Hi,
                  bool Vertical = false, bool Inverted = false) {
  TAxisScaleMap M;
  M.S = S;
  M.E = E;
  M.Lo = Lo;
  M.Hi = Hi;
  M.Vertical = Vertical;
  M.Inverted = Inverted;
  M.Mapping = Mapping;
  return M;
}

// ---------------------------------------------------------------- span

TEST(AxisSpan, PositionsArePercentOfTheExtentRoundedHalfToEven) {
  struct TCase {
    TRect R;
    bool Horizontal;
    int Start, End;
    double S, E;
  } Cases[] = {
      {{10, 20, 1010, 520}, true, 0, 100, 10, 1010},
      {{10, 20, 1010, 520}, false, 0, 100, 20, 520},
      {{0, 0, 1000, 0}, true, 10, 90, 100, 900},
      {{0, 0, 50, 0}, true, 1, 99, 0, 50},    // 0.5 and 49.5 round to even
      {{0, 0, 30, 0}, true, 5, 95, 2, 28},    // 1.5 and 28.5
      {{0, 0, 100, 0}, true, 40, 40, 40, 40}, // StartPosition = EndPosition
      {{INT_MIN, 0, INT_MAX, 0}, true, 0, 100, INT_MIN, INT_MAX},
      {{0, 0, 1000, 0}, true, -INT_MAX, INT_MAX, -2147483647e1, 2147483647e1},
  };
  for (const TCase& C : Cases) {
    const TAxisSpan Span = AxisSpan(C.R, C.Horizontal, C.Start, C.End);
    EXPECT_EQ(Span.S, C.S) << C.Start;
    EXPECT_EQ(Span.E, C.E) << C.End;
  }
}

// ---------------------------------------------------------------- value to pixel

TEST(AxisMapping, TheLogarithmicExamplesOnAThousandPixels) {
  struct TCase {
    TAxisMapping Mapping;
    double Value;
    int Pixel;
  } Cases[] = {
      {amCompressRight, 10, 289}, {amCompressRight, 50, 747}, {amCompressRight, 90, 960},
      {amCompressLeft, 90, 711},  {amCompressLeft, 50, 253},  {amCompressLeft, 10, 40},
      {amFishEye, 40, 271},       {amFishEye, 60, 729},       {amFishEye, 50, 500},
      {amFishEye, 0, 0},          {amFishEye, 100, 1000},     {amLinear, 25, 250},
  };
  for (const TCase& C : Cases)
    EXPECT_EQ(Map(C.Mapping, 0, 1000, 0, 100).ValueToPixel(C.Value), C.Pixel)
        << C.Mapping << " " << C.Value;
  EXPECT_NEAR(Map(amCompressRight, 0, 1000, 0, 100).PixelToValue(289), 9.997, 0.0005);
}

TEST(AxisMapping, ADegenerateWindowSitsAtStartOrEnd) {
  struct TCase {
    TAxisMapping Mapping;
    bool Vertical;
    double Value;
    int Pixel;
  } Cases[] = {
      {amLinear, false, 5, 100},        // at S on a horizontal axis
      {amLinear, true, 5, 900},         // mirrored to E on a vertical one
      {amLinear, false, 6, 900},        // Round((6 - 5) * (E - S) + S)
      {amCompressRight, false, 5, 900}, // every value at E ...
      {amCompressRight, true, -7, 900}, // ... without mirroring
      {amCompressLeft, false, 1e9, 900}, {amCompressLeft, true, 5, 900},
      {amFishEye, false, 5, 500}, // the values at the middle go to the end of their half
      {amFishEye, false, 6, 900},
  };
  for (const TCase& C : Cases)
    EXPECT_EQ(Map(C.Mapping, 100, 900, 5, 5, C.Vertical).ValueToPixel(C.Value), C.Pixel)
        << C.Mapping << " " << C.Vertical << " " << C.Value;
}

TEST(AxisMapping, LinearRoundsHalvesToEvenAndMirrorsAfterRounding) {
  // 0.5 of a pixel lands on the even neighbour; the mirror of a rounded pixel is exact.
  const TAxisScaleMap H = Map(amLinear, 0, 10, 0, 10);
  EXPECT_EQ(H.ValueToPixel(2.5), 2);
  EXPECT_EQ(H.ValueToPixel(3.5), 4);
  const TAxisScaleMap V = Map(amLinear, 0, 10, 0, 10, true);
  EXPECT_EQ(V.ValueToPixel(2.5), 8);
  EXPECT_EQ(V.ValueToPixel(3.5), 6);
  const TAxisScaleMap VI = Map(amLinear, 0, 10, 0, 10, true, true);
  EXPECT_EQ(VI.ValueToPixel(2.5), 2);
  // Outside the window: not clamped to the span, only to the int range.
  EXPECT_EQ(H.ValueToPixel(-5), -5);
  EXPECT_EQ(H.ValueToPixel(1e300), INT_MAX);
  EXPECT_EQ(H.ValueToPixel(-Inf), INT_MIN);
}

// The fisheye as first written: halves of the rectangle across its width, positions applied
// inside each half. Horizontal axes with StartPosition 0 and EndPosition 100 keep it.
int LiteralFishEye(int Width, double Lo, double Hi, double V, bool Inverted) {
  const auto Log = [&](bool Left, double A, double B, double L, double H, double X) {
    if (L == H) return B;
    if (Left) X = std::max(H - X + L, L);
    const double T = (X - L) / (H - L);
    double P = std::nearbyint(A + std::log(10 * T + 1) / std::log(11.0) * (B - A));
    if (Left) P = A + B - P;
    if (Inverted) P = A + B - P;
    return P;
  };
  const double Mid = Lo + (Hi - Lo) / 2;
  const double M = Width / 2;
  if (V > Mid)
    return static_cast<int>(Inverted ? Log(false, 0, M, Mid, Hi, V)
                                     : Log(false, M, Width, Mid, Hi, V));
  return static_cast<int>(Inverted ? Log(true, M, Width, Lo, Mid, V) : Log(true, 0, M, Lo, Mid, V));
}

TEST(AxisMapping, HorizontalFishEyeOverTheWholeRectangleIsUnchanged) {
  for (const bool Inverted : {false, true})
    for (const int Width : {1000, 999, 7})
      for (double V = -20; V <= 120; V += 0.37)
        ASSERT_EQ(Map(amFishEye, 0, Width, 0, 100, false, Inverted).ValueToPixel(V),
                  LiteralFishEye(Width, 0, 100, V, Inverted))
            << V << " width " << Width << " inverted " << Inverted;
}

TEST(AxisMapping, VerticalFishEyeSplitsAlongTheAxisWithLargerValuesUpward) {
  // Pixels 0..1000 top to bottom: the upper half of the window goes to the top half.
  const TAxisScaleMap V = Map(amFishEye, 0, 1000, 0, 100, true);
  EXPECT_EQ(V.ValueToPixel(60), 1000 - 729);
  EXPECT_EQ(V.ValueToPixel(40), 1000 - 271);
  EXPECT_EQ(V.ValueToPixel(50), 500);
  EXPECT_EQ(V.ValueToPixel(100), 0);
  EXPECT_EQ(V.ValueToPixel(0), 1000);
  for (double X = 0.5; X < 100; X += 0.5)
    EXPECT_LT(V.ValueToPixel(X), V.ValueToPixel(X - 0.5) + 1) << "upward " << X;
  // Inverted: the other way round.
  const TAxisScaleMap VI = Map(amFishEye, 0, 1000, 0, 100, true, true);
  EXPECT_EQ(VI.ValueToPixel(60), 729);
  EXPECT_EQ(VI.ValueToPixel(40), 271);
}

TEST(AxisMapping, FishEyeWithInnerPositionsLeavesNoGapAtTheMiddle) {
  // StartPosition 10, EndPosition 90 on 1000 pixels: the span is 100..900, middle 500.
  for (const bool Vertical : {false, true}) {
    const TAxisScaleMap M = Map(amFishEye, 100, 900, 0, 100, Vertical);
    EXPECT_EQ(M.ValueToPixel(50), 500);
    EXPECT_NEAR(M.ValueToPixel(50.01), 500, 1);
    EXPECT_NEAR(M.ValueToPixel(49.99), 500, 1);
    EXPECT_EQ(M.PixelToValue(500), 50);
    EXPECT_NEAR(M.PixelToValue(Vertical ? 499 : 501), 50, 0.05);
    EXPECT_NEAR(M.PixelToValue(Vertical ? 501 : 499), 50, 0.05);
  }
}

TEST(AxisMapping, NaNMapsAsTheLowEndOfTheWindow) {
  for (const TAxisMapping Mapping : {amLinear, amCompressRight, amCompressLeft, amFishEye})
    for (const bool Vertical : {false, true})
      for (const bool Inverted : {false, true}) {
        const TAxisScaleMap M = Map(Mapping, 20, 620, 3, 40, Vertical, Inverted);
        EXPECT_EQ(M.ValueToPixel(NaN), M.ValueToPixel(3)) << Mapping;
      }
}

TEST(AxisMapping, CompressRightPutsValuesWithoutALogarithmBeyondTheLowEnd) {
  // Below lo - (hi - lo) / 10 the logarithm has no value: the pixel saturates.
  EXPECT_EQ(Map(amCompressRight, 0, 1000, 0, 100).ValueToPixel(-11), INT_MIN);
  EXPECT_EQ(Map(amCompressRight, 0, 1000, 0, 100, true).ValueToPixel(-11), INT_MAX);
  EXPECT_EQ(Map(amCompressRight, 0, 1000, 0, 100, false, true).ValueToPixel(-11), INT_MAX);
  // Just above it: far out, but a number.
  EXPECT_LT(Map(amCompressRight, 0, 1000, 0, 100).ValueToPixel(-9.99), -1000);
}

// ---------------------------------------------------------------- both ways

TEST(AxisMapping, EveryMappingConvertsItsPixelsBackWithinOnePixelsWorth) {
  for (const TAxisMapping Mapping : {amLinear, amCompressRight, amCompressLeft, amFishEye})
    for (const bool Vertical : {false, true})
      for (const bool Inverted : {false, true})
        for (const TAxisSpan Span : {TAxisSpan{0, 1000}, TAxisSpan{77, 849}, TAxisSpan{50, 53}}) {
          const TAxisScaleMap M = Map(Mapping, Span.S, Span.E, -30, 170, Vertical, Inverted);
          for (double V = -30; V <= 170; V += 1.7) {
            const int P = M.ValueToPixel(V);
            const double Back = M.PixelToValue(P);
            // One pixel's worth of values at that place: the larger step to a neighbour.
            const double Worth = std::max(std::fabs(M.PixelToValue(P + 1) - Back),
                                          std::fabs(Back - M.PixelToValue(P - 1))) +
                                 1e-9;
            ASSERT_LE(std::fabs(Back - V), Worth)
                << "mapping " << Mapping << " vertical " << Vertical << " inverted " << Inverted
                << " span " << Span.S << ".." << Span.E << " value " << V << " pixel " << P;
          }
        }
}

TEST(AxisMapping, PixelToValueClampsToTheWindowAndAnEmptySpanGivesLo) {
  for (const TAxisMapping Mapping : {amLinear, amCompressRight, amCompressLeft, amFishEye}) {
    const TAxisScaleMap M = Map(Mapping, 100, 200, 10, 20);
    EXPECT_EQ(M.PixelToValue(-5000), 10) << Mapping;
    EXPECT_EQ(M.PixelToValue(5000), 20) << Mapping;
    EXPECT_EQ(Map(Mapping, 100, 100, 10, 20, true).PixelToValue(100), 10) << Mapping;
    EXPECT_EQ(Map(Mapping, 100, 100, 10, 20).PixelsToDelta(5), 0) << Mapping;
  }
  // A vertical linear axis: the top pixel is the high end.
  EXPECT_EQ(Map(amLinear, 100, 200, 10, 20, true).PixelToValue(100), 20);
}

TEST(AxisMapping, PixelsToDeltaIsLinearOnEveryMapping) {
  // 10 pixels over a 100-pixel span of the window 20..30 are one unit, also on
  // logarithmic axes (no jump to another place, no reversed direction).
  for (const TAxisMapping Mapping : {amLinear, amCompressRight, amCompressLeft, amFishEye}) {
    EXPECT_DOUBLE_EQ(Map(Mapping, 0, 100, 20, 30).PixelsToDelta(10), 1) << Mapping;
    EXPECT_DOUBLE_EQ(Map(Mapping, 0, 100, 20, 30).PixelsToDelta(-10), -1) << Mapping;
    EXPECT_DOUBLE_EQ(Map(Mapping, 0, 100, 20, 30, true).PixelsToDelta(10), 1) << Mapping;
  }
}

TEST(AxisMapping, ExtremeWindowsAndSpansGiveDefinedPixels) {
  // Checked for undefined behaviour by the sanitizer build; here the results are whole
  // pixels within the int range and the conversions back are numbers.
  const double Windows[][2] = {{-1e300, 1e300}, {0, 1e-300},      {-Inf, Inf},         {0, Inf},
                               {-Inf, 0},       {1e308, 1.7e308}, {-1.7e308, 1.7e308}, {5, 5},
                               {0, 4.9e-324}};
  const TAxisSpan Spans[] = {{0, 1000},
                             {0, 0},
                             {double(INT_MIN), double(INT_MAX)},
                             {1000, 0},
                             {-2147483647e1, 2147483647e1}};
  const double Values[] = {0, 1, -1, 1e300, -1e300, Inf, -Inf, NaN, 4.9e-324, 1.7e308};
  for (const TAxisMapping Mapping : {amLinear, amCompressRight, amCompressLeft, amFishEye})
    for (const auto& W : Windows)
      for (const TAxisSpan& Span : Spans)
        for (const bool Vertical : {false, true})
          for (const bool Inverted : {false, true}) {
            const TAxisScaleMap M = Map(Mapping, Span.S, Span.E, W[0], W[1], Vertical, Inverted);
            for (const double V : Values) {
              const int P = M.ValueToPixel(V);
              const double Back = M.PixelToValue(P);
              EXPECT_FALSE(std::isnan(Back)) << Mapping << " " << W[0] << ".." << W[1];
            }
            EXPECT_FALSE(std::isnan(M.PixelsToDelta(INT_MAX)));
          }
}

// ---------------------------------------------------------------- step

TEST(AxisStep, NiceStepsRunOneTwoFiveBelowTenAndTwoPointFiveFromTenUp) {
  struct TCase {
    double X, Step;
  } Cases[] = {{1.2, 2},   {12, 25},    {0.3, 0.5},    {1000, 2500}, {1, 2},   {10, 25},
               {120, 250}, {0.07, 0.1}, {4.99, 5},     {9, 10},      {24, 25}, {25, 50},
               {26, 50},   {30, 50},    {0.012, 0.02}, {3e5, 5e5}};
  for (const TCase& C : Cases)
    EXPECT_NEAR(NiceStep(C.X), C.Step, C.Step * 1e-12) << C.X;
  // No step for what has none; tiny and huge inputs still give one.
  for (const double X : {0.0, -1.0, NaN, Inf, -Inf})
    EXPECT_EQ(NiceStep(X), 0) << X;
  EXPECT_GT(NiceStep(4.9e-324), 0);
  EXPECT_GT(NiceStep(1e300), 0);
  EXPECT_EQ(NiceStep(DBL_MAX), 0); // the step would overflow
}

TEST(AxisStep, TheWindowStepIsEvaluatedAsWritten) {
  // 10^(log10 0.5 - 1) is a hair below 0.05: the step is 0.05, where 0.5 / 10 would give 0.1.
  EXPECT_DOUBLE_EQ(WindowStep(0.5), 0.05);
  EXPECT_DOUBLE_EQ(NiceStep(0.5 / 10), 0.1);
  EXPECT_DOUBLE_EQ(WindowStep(60), 10);
  EXPECT_DOUBLE_EQ(WindowStep(-60), 10);
  EXPECT_EQ(WindowStep(0), 0);
  EXPECT_EQ(WindowStep(Inf), 0);
  EXPECT_EQ(WindowStep(NaN), 0);
}

TLabelFit FitOf(std::function<std::int64_t(double)> Measure, std::int64_t Near = 0,
                std::int64_t Far = 600, std::int64_t Separation = 60, double Maximum = 60) {
  TLabelFit F;
  F.Maximum = Maximum;
  F.Near = Near;
  F.Far = Far;
  F.Separation = Separation;
  F.Measure = std::move(Measure);
  return F;
}

TEST(AxisStep, AWideLabelDoublesTheStep) {
  // The window 0..60 over 600 pixels: step 10 is 100 pixels apart, the separation 60.
  std::vector<double> Measured;
  const auto Narrow = [&](double V) -> std::int64_t {
    Measured.push_back(V);
    return 30;
  };
  EXPECT_EQ(FitLabelStep(100, 10, FitOf(Narrow)), 10);
  // From Maximum - s down, every 160 pixels from 500 until the left end is passed.
  EXPECT_EQ(Measured, (std::vector<double>{50, 40, 30, 20}));
  const auto OneWide = [](double V) -> std::int64_t { return V == 30 ? 161 : 30; };
  EXPECT_EQ(FitLabelStep(100, 10, FitOf(OneWide)), 20);
  const auto JustFits = [](double V) -> std::int64_t { return V == 30 ? 160 : 30; };
  EXPECT_EQ(FitLabelStep(100, 10, FitOf(JustFits)), 10);
  // A label increment is taken as it is.
  TLabelFit F = FitOf(OneWide);
  F.LabelIncrement = 2.5;
  EXPECT_EQ(FitLabelStep(100, 10, F), 2.5);
}

TEST(AxisStep, LabelFittingAlwaysEnds) {
  int Calls = 0;
  // A plot a few pixels wide, no separation, labels that print nothing, no distance.
  const auto Nothing = [&](double) -> std::int64_t {
    ++Calls;
    return 0;
  };
  EXPECT_EQ(FitLabelStep(0, 1, FitOf(Nothing, 0, 3, 0)), 1);
  EXPECT_LE(Calls, 3);
  // Labels that always need more room: the step doubles a bounded number of times.
  std::int64_t Width = 10;
  Calls = 0;
  const auto Growing = [&](double) -> std::int64_t {
    ++Calls;
    return Width += 1000;
  };
  const double Step = FitLabelStep(1, 1, FitOf(Growing, 0, 1000000, 0));
  EXPECT_TRUE(std::isfinite(Step));
  EXPECT_LE(Calls, 100);
  // A rectangle spanning the whole int range with one pixel per label: bounded too.
  Calls = 0;
  FitLabelStep(0, 1, FitOf(Nothing, INT_MIN, INT_MAX, 0));
  EXPECT_LE(Calls, 10000);
}

TEST(AxisStep, TheStepIsHeldInSinglePrecisionWhereAFloatHoldsIt) {
  EXPECT_EQ(ScaleStep(0.2, 0), static_cast<double>(0.2f));
  EXPECT_EQ(ScaleStep(7, 10), 10); // LabelIncrement 7 with MinStepIncrement 10
  EXPECT_EQ(ScaleStep(0.1, 0.1), static_cast<double>(0.1f));
  EXPECT_EQ(ScaleStep(1e-300, 0), 1e-300); // outside the float range: a double
  EXPECT_EQ(ScaleStep(1e300, 0), 1e300);
  EXPECT_EQ(ScaleStep(-2.5, 0), 0);
  EXPECT_EQ(ScaleStep(-2.5, 3), 3);
  EXPECT_EQ(ScaleStep(NaN, 0), 0);
  EXPECT_EQ(ScaleStep(Inf, 0), 0);
  EXPECT_EQ(ScaleStep(0, 0), 0);
}

// ---------------------------------------------------------------- ticks

std::vector<double> Walk(double Step, double Lo, double Hi, double Maximum, bool Snap) {
  const TTickStart T = TickStart(Step, Lo, Hi, Maximum, Snap);
  return TickValues(T.Start, Step, Lo, Hi);
}

void ExpectTicks(const std::vector<double>& Got, const std::vector<double>& Want) {
  ASSERT_EQ(Got.size(), Want.size());
  for (std::size_t I = 0; I < Got.size(); ++I)
    EXPECT_NEAR(Got[I], Want[I], std::max(1e-9, std::fabs(Want[I]) * 1e-12)) << I;
}

TEST(AxisTicks, SnappedTicksLieOnMultiplesOfTheStep) {
  ExpectTicks(Walk(2.5, -3.5, 7.2, 7.2, true), {5, 2.5, 0, -2.5});
  ExpectTicks(Walk(2.5, -3.5, 7.2, 7.2, false), {7.2, 4.7, 2.2, -0.3, -2.8});
  EXPECT_EQ(TickStart(2.5, -3.5, 7.2, 7.2, true).FirstTick, 5);
  EXPECT_EQ(TickStart(2.5, -3.5, 7.2, 7.2, false).FirstTick, 7.2);
  // A negative top end: the truncated first tick lies above and is lowered.
  ExpectTicks(Walk(2, -9, -3, 0, true), {-4, -6, -8});
  // Without SnapGrid the ticks stay on Maximum - k * Step while the window pans.
  ExpectTicks(Walk(2, 3.3, 6.3, 10.5, false), {4.5});
}

TEST(AxisTicks, TheWindowEndsAreTickedDespiteTheSinglePrecisionStep) {
  // 0.2 is 0.200000003 as a float: 1 / Step truncates to 4, so the top tick would be 0.8.
  const double Step = ScaleStep(0.2, 0);
  const TTickStart T = TickStart(Step, 0, 1, 1, true);
  EXPECT_EQ(T.FirstTick, 1);
  const std::vector<double> Ticks = TickValues(T.Start, Step, 0, 1);
  ASSERT_EQ(Ticks.size(), 6u);
  EXPECT_EQ(Ticks.front(), 1);
  EXPECT_EQ(Ticks.back(), 0);
  // Without SnapGrid from Maximum 3 down into the window -1..1.
  const std::vector<double> Down = Walk(Step, -1, 1, 3, false);
  ASSERT_EQ(Down.size(), 11u);
  EXPECT_EQ(Down.front(), 1);
  EXPECT_EQ(Down.back(), -1);
  // Other windows keep their ticks exactly: 0.9 has no tick near either end.
  const std::vector<double> Plain = Walk(Step, 0.05, 0.9, 0.9, true);
  EXPECT_EQ(Plain.front(), std::trunc(0.9 / Step) * Step);
}

TEST(AxisTicks, EveryWalkEnds) {
  // 0..1e12 zoomed to 0..10 without SnapGrid: the start comes down in one jump.
  ExpectTicks(Walk(2, 0, 10, 1e12, false), {10, 8, 6, 4, 2, 0});
  // A step that makes no progress: one tick, no endless loop.
  EXPECT_EQ(TickValues(1e300, 1, 1e300, 1e300), std::vector<double>{1e300});
  // 10,000 ticks show; more are thinned to every k-th from the top, so that at most
  // 10,000 remain, each one of the walk's own values.
  EXPECT_EQ(TickValues(9999, 1, 0, 9999).size(), 10000u);
  const std::vector<double> Thinned = TickValues(10000, 1, 0, 10000);
  ASSERT_EQ(Thinned.size(), 5001u);
  EXPECT_EQ(Thinned[0], 10000);
  EXPECT_EQ(Thinned[1], 9998);
  EXPECT_EQ(Thinned.back(), 0);
  EXPECT_EQ(TickValues(1000, 1e-9, 0, 1000, 500).size(), 500u);
  // Steps that are not positive finite numbers, and infinite ends.
  for (const double Step : {0.0, -1.0, NaN, Inf})
    EXPECT_TRUE(TickValues(10, Step, 0, 10).empty()) << Step;
  EXPECT_TRUE(Walk(1, -Inf, 10, 10, true).empty());
  EXPECT_TRUE(Walk(1, 0, Inf, Inf, true).empty());
  EXPECT_LE(Walk(1e-300, 0, 1e300, 1e300, true).size(), 10000u);
  EXPECT_LE(Walk(1, -1e300, 1e300, 1e300, false).size(), 10000u);
  ExpectTicks(Walk(1e299, -1e300, 1e300, 1e300, true),
              {1e300,  9e299,  8e299,  7e299,  6e299,  5e299,  4e299,  3e299,  2e299,  1e299, 0,
               -1e299, -2e299, -3e299, -4e299, -5e299, -6e299, -7e299, -8e299, -9e299, -1e300});
}

} // namespace
} // namespace vx
