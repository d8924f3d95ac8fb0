// The equalizer chart on a panel's axes and the recording canvas: settings and their
// corrections, the High invariant, the segments, colours and marks of both orientations on
// normal and inverted axes, the shadow pass, the fast segment walk against the full one,
// bad input and stored descriptions.

#include "charts/EQChart.h"
#include "chart/Axis.h"
#include "chart/ChartPanel.h"
#include "chart/Shadow.h"
#include "chart/ValuePalette.h"
#include "charts/EQSegments.h"
#include "platform/core/Exceptions.h"
#include "platform/core/RecordingCanvas.h"
#include "platform/core/Streaming.h"
#include "tests/support/AxisRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace vx::test {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct TFill {
  TRect R;
  TColor Color;
  friend bool operator==(const TFill&, const TFill&) = default;
};

// A panel without shadow and with automatic axes, one equalizer chart, drawn into the
// chart area (0, 0, 200, 100) the way the panel lays out: ranges first.
struct EQScene : ::testing::Test {
  std::unique_ptr<TVXChartPanel> Panel = CreateUnique<TVXChartPanel>();
  std::unique_ptr<TVXEQChart> Chart = CreateUnique<TVXEQChart>();
  TRecordingCanvas Canvas;
  TRect Plot{0, 0, 200, 100};

  // The shadow is hidden, so the only fills recorded are the chart's own. Point labels are off, so
  // no text joins the recording. The chart is parented to the panel, whose bottom and left axes
  // scale it.
  EQScene() {
    SetValuePalettePosition(0);
    Panel->ChartShadow().SetVisible(false);
    Chart->SetParent(Panel.get());
    Chart->SetOptions(Chart->Options() - coLabelEachPoint);
  }
  TVXChartAxis& Bottom() { return *Panel->BottomAxis(); }
  TVXChartAxis& Left() { return *Panel->LeftAxis(); }
  // Updates a range only where the axis asks for it. It then clears the canvas, so Fills and Rects
  // see this draw alone.
  void DrawAll() {
    for (TVXChartAxis* A : {&Bottom(), &Left()})
      if (A->NeedsRangeUpdate()) A->UpdateRange();
    Canvas.Clear();
    Chart->Draw(Canvas, Plot);
  }
  // Only fill-rectangle commands count, kept in the order they were recorded; lines and texts are
  // skipped.
  std::vector<TFill> Fills() const {
    std::vector<TFill> F;
    for (const TCanvasCommand* C : Canvas.CommandsOf(copFillRect))
      F.push_back({C->Rect, C->Brush.Color});
    return F;
  }
  std::vector<TRect> Rects() const {
    std::vector<TRect> R;
    for (const TFill& F : Fills())
      R.push_back(F.R);
    return R;
  }
};

TEST(EQChart, DefaultsAndCorrectedSettings) {
  auto C = CreateUnique<TVXEQChart>();
  EXPECT_EQ(C->EQOptions().ToBits(), 5u);
  EXPECT_EQ(C->EQSizePct(), 95);
  EXPECT_EQ(C->Style(), eqNormal);
  EXPECT_EQ(C->Max(), 100);
  EXPECT_EQ(C->Min(), 0);
  EXPECT_EQ(C->MaxColor(), clLime);
  EXPECT_EQ(C->MinColor(), clRed);
  EXPECT_EQ(C->Orientation(), boVertical);
  EXPECT_EQ(C->Spacing(), 10);
  EXPECT_EQ(C->Subdivisions(), 20);
  EXPECT_EQ(C->GetValueDimension(), 1);

  // Subdivisions has a floor of 1 and no ceiling. Spacing has a floor of 0 and no ceiling.
  C->SetSubdivisions(0);
  EXPECT_EQ(C->Subdivisions(), 1);
  C->SetSubdivisions(2'000'000'000);
  EXPECT_EQ(C->Subdivisions(), 2'000'000'000);
  C->SetSpacing(-5);
  EXPECT_EQ(C->Spacing(), 0);
  C->SetSpacing(10'000);
  EXPECT_EQ(C->Spacing(), 10'000);
  // Each pair is the size set and the size read back: the percentage is held to 1..100.
  const std::pair<int, int> Sizes[] = {{0, 1}, {-3, 1}, {250, 100}, {40, 40}};
  for (const auto& [Set, Read] : Sizes) {
    C->SetEQSizePct(Set);
    EXPECT_EQ(C->EQSizePct(), Read) << Set;
  }

  // Max and Min never cross. A Max below Min drags Min down to it, and a Min above Max drags Max
  // up, so both read -10 and then both read 5.
  C->SetMax(-10);
  EXPECT_EQ(C->Max(), -10);
  EXPECT_EQ(C->Min(), -10);
  C->SetMin(5);
  EXPECT_EQ(C->Min(), 5);
  EXPECT_EQ(C->Max(), 5);
  // Each non-finite limit throws ERangeError and leaves both limits at 5.
  for (double Bad : {NaN, Inf, -Inf}) {
    EXPECT_THROW(C->SetMax(Bad), ERangeError);
    EXPECT_THROW(C->SetMin(Bad), ERangeError);
  }
  EXPECT_EQ(C->Max(), 5);
  EXPECT_EQ(C->Min(), 5);
  // The level is read from dimension 1 when vertical and from dimension 0 when horizontal.
  C->SetOrientation(boHorizontal);
  EXPECT_EQ(C->GetValueDimension(), 0);
}

TEST(EQChart, HighStaysAboveValueWithOneNotificationThatSeesBothNumbers) {
  auto C = CreateUnique<TVXEQChart>();
  TVXEQChartValue* V = C->Values().Add(50, "");
  ASSERT_NE(V, nullptr);
  std::vector<std::pair<double, double>> Seen;
  // Each notification records level and High together, so a change seen with only one of the two
  // moved would show as a mismatched pair.
  C->SetOnValueChange([&](TObject*, TVXChartValue* Value) {
    auto* E = static_cast<TVXEQChartValue*>(Value);
    Seen.emplace_back(E->Value(), E->High());
  });
  // Raising the level past High lifts High within the same single change: (80, 80).
  V->SetValue(80);
  EXPECT_EQ(V->High(), 80);
  // Lowering High below the level pulls the level down with it: (30, 30).
  V->SetHigh(30);
  EXPECT_EQ(V->Value(), 30);
  V->SetHigh(90); // raising High leaves the level
  V->SetValue(NaN);
  V->SetHigh(NaN);
  V->SetValue(12); // a NaN High is replaced by the next level
  const std::vector<std::pair<double, double>> Expected = {{80, 80}, {30, 30}, {30, 90}};
  // The first three are asserted before slicing, so too few notifications fail here instead of
  // reading past the end.
  ASSERT_GE(Seen.size(), 3u);
  EXPECT_EQ(std::vector(Seen.begin(), Seen.begin() + 3), Expected);
  // There is one notification per setter call, the three NaN steps included, six in all.
  EXPECT_EQ(Seen.size(), 6u);
  EXPECT_EQ(V->Value(), 12);
  EXPECT_EQ(V->High(), 12);
  // The statistics see the numbers as they end up.
  EXPECT_EQ(C->Values().HighValue(1), 12);
}

TEST(EQChart, AdditionsTakeTheNumbersInDimensionOrder) {
  auto C = CreateUnique<TVXEQChart>();
  TVXChartValues& Base = C->Values();
  struct TCase {
    std::vector<double> Given;
    double Value, High;
  };
  // Given lists dimension 0 then dimension 1. A missing High takes the level, a High below the
  // level pulls it down ({50, 30} reads 30, 30), a High above is kept, and an empty list reads 0,
  // 0.
  const TCase Cases[] = {{{50}, 50, 50},  {{50, 30}, 30, 30}, {{50, 70}, 50, 70},
                         {{50, 0}, 0, 0}, {{-5}, -5, -5},     {{}, 0, 0}};
  for (const TCase& T : Cases) {
    TVXChartValue* V = Base.AddValues(std::span<const double>(T.Given));
    ASSERT_NE(V, nullptr);
    EXPECT_EQ(V->Numbers(0), T.Value) << T.Given.size();
    EXPECT_EQ(V->Numbers(1), T.High) << T.Given.size();
  }
  // A bare Add gives both numbers the count of values added before it, here 6.
  TVXChartValue* N = Base.Add();
  EXPECT_EQ(N->Numbers(0), std::size(Cases));
  EXPECT_EQ(N->Numbers(1), std::size(Cases));
  TVXEQChartValue* E = C->Values().Add(42, "x", clNavy);
  EXPECT_EQ(E->High(), 42);
  EXPECT_EQ(E->Color(), clNavy);
  // An explicit NaN High is kept, to be replaced by the next level.
  TVXChartValue* G = Base.AddValues({7, NaN});
  EXPECT_TRUE(std::isnan(G->Numbers(1)));
  // Inserted values follow too.
  auto* I = static_cast<TVXEQChartValue*>(Base.Insert(0));
  EXPECT_EQ(I->High(), I->Value());
}

TEST_F(EQScene, FortyTwoLightsSegmentsZeroToEightWithOnePixelGaps) {
  Chart->Values().Add(42, "");
  // The high mark is turned off, so the recorded fills are the lit segments alone.
  Chart->SetEQOptions(Chart->EQOptions() - eqoDrawHigh);
  DrawAll();
  // The automatic value axis spans the chart's Min..Max, one value per row over the 100-row
  // height.
  EXPECT_EQ(Left().Minimum(), 0);
  EXPECT_EQ(Left().Maximum(), 100);
  std::vector<TRect> Expected;
  // Twenty segments of 5 units take 5 rows each. Segment K fills (5, 96 - 5K, 195, 100 - 5K),
  // leaving one row free, and 95 % of the 200-pixel width gives columns 5..195. Level 42 lights
  // segments 0 to 8, since segment 8 starts at 40 and segment 9 at 45.
  for (int K = 0; K <= 8; ++K)
    Expected.push_back({5, K == 0 ? 96 : 91 - 5 * (K - 1), 195, 100 - 5 * K});
  EXPECT_EQ(Rects(), Expected) << Canvas.Dump();

  struct TCase {
    TEQChartStyle Style;
    bool Partial;
    double Value;
    std::size_t Count;
    TRect Last;
  };
  // Partial cuts the level's segment at the level, so 42 ends at row 58 instead of 56. eqValue
  // keeps only the segment holding the level, and at 100 no segment holds it. A level below Min
  // still lights segment 0, and Inf lights all 20.
  const TCase Cases[] = {
      {eqNormal, true, 42, 9, {5, 58, 195, 60}},
      {eqValue, false, 42, 1, {5, 56, 195, 60}},
      {eqValue, true, 42, 1, {5, 58, 195, 60}},
      {eqNormal, false, 100, 20, {5, 1, 195, 5}},
      {eqValue, false, 100, 0, {}},
      {eqNormal, false, -7, 1, {5, 96, 195, 100}},
      {eqValue, false, -7, 1, {5, 96, 195, 100}},
      {eqNormal, true, 0, 0, {}},
      {eqNormal, false, Inf, 20, {5, 1, 195, 5}},
      {eqValue, false, 95, 1, {5, 1, 195, 5}},
  };
  for (const TCase& T : Cases) {
    Chart->SetStyle(T.Style);
    Chart->SetEQOptions(T.Partial ? TEQOptions{eqoGradient, eqoPartial} : TEQOptions{eqoGradient});
    // High is set first, so both numbers end at T.Value whether the level rises or falls.
    Chart->Values().Items(0)->SetHigh(T.Value);
    Chart->Values().Items(0)->SetValue(T.Value);
    DrawAll();
    const std::vector<TRect> R = Rects();
    ASSERT_EQ(R.size(), T.Count) << T.Value << " " << Canvas.Dump();
    if (T.Count) {
      EXPECT_EQ(R.back(), T.Last) << T.Value;
    }
  }
}

TEST_F(EQScene, GradientRunsFromMinColorToTheItemsColourOrToMaxColor) {
  Chart->Values().Add(100, "", RGB(0, 200, 100));
  Chart->SetEQOptions({eqoGradient});
  Chart->SetMinColor(RGB(255, 0, 0));
  Chart->SetMaxColor(RGB(0, 0, 255));
  // Per channel (MinColor - E) div 20, E the item's colour or MaxColor.
  const auto ColorOf = [](int K, TColor E) {
    return RGB(255 - K * ((255 - GetRValue(E)) / 20), 0 - K * ((0 - GetGValue(E)) / 20),
               0 - K * ((0 - GetBValue(E)) / 20));
  };
  // With coColorEachPoint the gradient ends at the item's colour; without it, at MaxColor.
  for (bool Each : {true, false}) {
    Chart->SetOptions(Each ? Chart->Options() + coColorEachPoint
                           : Chart->Options() - coColorEachPoint);
    DrawAll();
    const std::vector<TFill> F = Fills();
    ASSERT_EQ(F.size(), 20u);
    const TColor E = Each ? RGB(0, 200, 100) : RGB(0, 0, 255);
    for (int K = 0; K < 20; ++K)
      EXPECT_EQ(F[K].Color, ColorOf(K, E)) << Each << " " << K;
  }
  // A system colour grades from its RGB value, not from its raw number.
  Chart->SetMinColor(clBtnFace);
  DrawAll();
  const TColor Face = ColorToRGB(clBtnFace);
  EXPECT_EQ(Fills()[0].Color, Face);
  // MaxColor is still (0, 0, 255) from the loop's last pass, hence the 255 in the blue step.
  EXPECT_EQ(Fills()[1].Color,
            RGB(GetRValue(Face) - GetRValue(Face) / 20, GetGValue(Face) - GetGValue(Face) / 20,
                GetBValue(Face) - (GetBValue(Face) - 255) / 20));
  // Without the gradient every segment takes the brush colour.
  Chart->SetEQOptions({});
  DrawAll();
  for (const TFill& Fill : Fills())
    EXPECT_EQ(Fill.Color, Chart->Color());
}

// Orientation x inverted value axis x style: every fill is a proper rectangle inside the
// area, the segments lie between the base and the level, and the high mark is the one-pixel
// line at the pixel of High.
class EQGeometry
    : public EQScene,
      public ::testing::WithParamInterface<std::tuple<TBarOrientation, bool, TEQChartStyle>> {};

TEST_P(EQGeometry, FillsAreProperAndTheHighMarkShows) {
  const auto [Orientation, Inverted, Style] = GetParam();
  Chart->SetOrientation(Orientation);
  Chart->SetStyle(Style);
  TVXEQChartValue* V = Chart->Values().Add(42, "");
  V->SetHigh(70);
  const bool Vertical = Orientation == boVertical;
  TVXChartAxis& ValueAxis = Vertical ? Left() : Bottom();
  if (Inverted) ValueAxis.SetOptions(ValueAxis.Options() + axInverted);
  DrawAll();
  const TAxisScaleMap Map = ValueAxis.ScaleMap(Plot);
  const std::vector<TFill> F = Fills();
  ASSERT_GE(F.size(), 2u) << Canvas.Dump();
  // These are the pixels of the base 0, the level 42 and High 70 on this axis, inverted or not.
  const int Base = Map.ValueToPixel(0), Level = Map.ValueToPixel(42), Mark = Map.ValueToPixel(70);
  // Every fill but the last, which is the mark, must lie between base and level, give or take one
  // pixel.
  for (std::size_t I = 0; I + 1 < F.size(); ++I) {
    const TRect& R = F[I].R;
    EXPECT_LT(R.Left, R.Right) << I;
    EXPECT_LT(R.Top, R.Bottom) << I;
    const int Lo = Vertical ? R.Top : R.Left, Hi = Vertical ? R.Bottom : R.Right;
    EXPECT_GE(Lo, std::min(Base, Level) - 1) << I;
    EXPECT_LE(Hi, std::max(Base, Level) + 1) << I;
  }
  if (Style == eqNormal) {
    // Nine lit segments and the mark.
    EXPECT_EQ(F.size(), 10u);
  }
  if (Style == eqValue) {
    // The one segment holding the level, and the mark.
    EXPECT_EQ(F.size(), 2u);
  }
  const TRect Line = F.back().R;
  // The mark is one pixel thick, starts at High's pixel and reaches across most of the meter.
  EXPECT_EQ(Vertical ? Line.Top : Line.Left, Mark);
  EXPECT_EQ(Vertical ? Line.Bottom : Line.Right, Mark + 1);
  EXPECT_GT(Vertical ? Line.Right - Line.Left : Line.Bottom - Line.Top, 80);
  if (Style == eqSmooth) {
    // The bar's base end is MinColor, its level end the blend at 0.42.
    const TRect& First = F.front().R;
    const TRect& Last = F[F.size() - 2].R;
    // Whichever of the first and the last bar fill lies nearer the base pixel is taken as the base
    // end.
    const TColor AtBase = std::abs((Vertical ? First.Top : First.Left) - Base) <
                                  std::abs((Vertical ? Last.Top : Last.Left) - Base)
                              ? F.front().Color
                              : F[F.size() - 2].Color;
    EXPECT_EQ(AtBase, clRed);
  }
}

// Two orientations, normal and inverted axes, and three styles give twelve runs.
INSTANTIATE_TEST_SUITE_P(All, EQGeometry,
                         ::testing::Combine(::testing::Values(boVertical, boHorizontal),
                                            ::testing::Bool(),
                                            ::testing::Values(eqNormal, eqSmooth, eqValue)));

TEST_F(EQScene, HorizontalMetersOnAnUpwardCategoryAxis) {
  Chart->SetOrientation(boHorizontal);
  Chart->Values().Add(42, "");
  Chart->SetEQOptions({eqoGradient});
  DrawAll();
  // H(x) = 2 x; the meter spans rows 2 .. 96 (V(c) = 50 - 100 c, rounded as the axis does).
  const std::vector<TRect> R = Rects();
  // Each 5-unit segment takes 10 columns and fills 9 of them, leaving a one-column gap. Level 42
  // lights nine segments.
  ASSERT_EQ(R.size(), 9u);
  EXPECT_EQ(R[0], (TRect{0, 2, 9, 97}));
  EXPECT_EQ(R[1], (TRect{10, 2, 19, 97}));
  EXPECT_EQ(R[8], (TRect{80, 2, 89, 97}));
}

TEST_F(EQScene, AStackedOrOffsetMeterShowsItsMarkWithItsSegments) {
  Chart->Values().Add(40, "");
  Chart->SetOffsetVertical(20);
  Chart->SetOptions(Chart->Options() + coUseVerticalOffset);
  // A fixed 0..100 range puts value v at row 100 - v.
  FixRange(Left(), 0, 100);
  DrawAll();
  const std::vector<TRect> R = Rects();
  ASSERT_FALSE(R.empty());
  // Segment 0 starts at 0 + 20, the mark at 40 + 20.
  EXPECT_EQ(R.front().Bottom, 80);
  // The mark at 60 is the last fill, one row high.
  EXPECT_EQ(R.back(), (TRect{5, 40, 195, 41}));
}

TEST_F(EQScene, ShadowDrawsFlatWithoutNotifyingAndRestoresTheOptions) {
  Panel->ChartShadow().SetVisible(true);
  Chart->Values().Add(100, "", clBlue);
  int Changes = 0;
  // Counts change notifications; the shadow pass must raise none while it switches the gradient
  // off and back.
  Chart->SetOnChange([&](TObject*) { ++Changes; });
  DrawAll();
  EXPECT_EQ(Changes, 0);
  EXPECT_TRUE(Chart->EQOptions().Contains(eqoGradient));
  const std::vector<TFill> F = Fills();
  ASSERT_EQ(F.size(), 41u); // 20 shadow segments, 20 segments, the mark
  // The shadow segments come first, flat in the shadow brush colour. The real gradient starts at
  // MinColor (clRed) and has left it by its segment 19.
  for (int K = 0; K < 20; ++K)
    EXPECT_EQ(F[K].Color, Panel->ChartShadow().Brush().Color()) << K;
  EXPECT_EQ(F[20].Color, clRed);
  EXPECT_NE(F[39].Color, clRed);
}

// DrawBar always throws, so a draw leaves in the middle of painting the meters.
class TThrowingEQ : public TVXEQChart {
  VX_CLASS_NAME(TThrowingEQ)
public:
  using TVXEQChart::TVXEQChart;
  void DrawBar(TCanvas&, TRect&, const TVXEQChartValue&, const TRect&) override {
    throw std::runtime_error("bar");
  }
};

TEST(EQChart, ShadowStepRestoresTheGradientWhenAnExceptionPasses) {
  auto Panel = CreateUnique<TVXChartPanel>();
  auto C = CreateUnique<TThrowingEQ>();
  C->SetParent(Panel.get());
  C->Values().Add(10, "");
  TRecordingCanvas Canvas;
  EXPECT_THROW(C->Draw(Canvas, TRect{0, 0, 100, 100}), std::runtime_error);
  // The options read back as their defaults, bits 5, although the throw passed through the draw.
  EXPECT_EQ(C->EQOptions().ToBits(), 5u);
}

TEST(EQSegmentWalk, FastWalkYieldsTheSegmentsOfTheFullWalkInTheWindow) {
  // A fixed seed makes every round repeatable, and the failure message names the round.
  std::mt19937_64 Rng(22);
  auto Uniform = [&](double A, double B) { return std::uniform_real_distribution<>(A, B)(Rng); };
  auto Pick = [&](int N) { return static_cast<int>(Rng() % static_cast<unsigned>(N)); };
  int Painted = 0;
  for (int Round = 0; Round < 2000; ++Round) {
    TEQSegmentWalk W;
    W.Map.S = Pick(300);
    W.Map.E = W.Map.S + 1 + Pick(600);
    W.Map.Vertical = Pick(2);
    W.Map.Inverted = Pick(2);
    W.Map.Mapping = static_cast<TAxisMapping>(Pick(3));
    W.Min = Uniform(-50, 50);
    const double Max = W.Min + Uniform(0.001, 200);
    // Counts range from one segment to two billion.
    const int Counts[] = {1, 3, 20, 1000, 20011, 2'000'000'000};
    W.Count = Counts[Pick(6)];
    W.Step = (Max - W.Min) / double(W.Count);
    // Fill is Step scaled by (100 - a b) / 100, with a in 0..2 and b in 0..59.
    W.Fill = (100.0 - Pick(3) * Pick(60)) / 100.0 * W.Step;
    // One round in four shifts the segments by an offset.
    W.Offset = Pick(4) == 0 ? Uniform(-20, 20) : 0;
    W.Level = Uniform(W.Min - 10, Max + 10);
    W.Partial = Pick(2);
    W.OnlyLevel = Pick(3) == 0;
    // Windows around the span, inside it and zoomed deep into it.
    const double Span = Max - W.Min;
    const double ZoomLo = Pick(3) == 0 ? W.Min + Uniform(0, Span) : W.Min - Uniform(0, 5);
    const double Width = Pick(3) == 0 ? Span * std::pow(10, -Uniform(0, 6)) : Span + Uniform(0, 5);
    // Non-linear mappings keep the window's low edge at 1e-3 or more, so it stays positive.
    W.Map.Lo = W.Map.Mapping == amLinear ? ZoomLo : std::max(ZoomLo, 1e-3);
    W.Map.Hi = W.Map.Lo + Width;
    W.Lo = Pick(400);
    W.Hi = W.Lo + Pick(500);
    std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> Full, Fast;
    // The full walk visits every segment, so it only runs for counts up to 200000 or when only the
    // level's segment is wanted.
    if (W.Count <= 200000 || W.OnlyLevel) {
      W.Full([&](std::int64_t K, std::int64_t A, std::int64_t B) {
        // The full walk's segments are filtered by Shows. The fast walk must yield exactly those,
        // in the same order, with the same indices and pixel ends.
        if (W.Shows(A, B)) Full.emplace_back(K, A, B);
      });
    } else {
      continue; // 2e9 segments are compared in the test below, on a shorter span
    }
    W.Fast([&](std::int64_t K, std::int64_t A, std::int64_t B) { Fast.emplace_back(K, A, B); });
    ASSERT_EQ(Fast, Full) << "round " << Round << " count " << W.Count << " mapping "
                          << int(W.Map.Mapping) << " level " << W.Level;
    Painted += static_cast<int>(Full.size());
  }
  // Enough segments are painted over all rounds that the comparisons are not empty.
  EXPECT_GT(Painted, 1000);
}

TEST(EQSegmentWalk, TwoBillionSegmentsCostTheMetersPixels) {
  TEQSegmentWalk W;
  W.Map = {0, 100, 0, 100, true, false, amLinear};
  W.Count = 2'000'000'000;
  // Step is 5e-8, so value 50 falls in segment 1e9, and the window below holds about 30 segments.
  W.Step = 100.0 / double(W.Count);
  W.Fill = 0.9 * W.Step;
  W.Level = 100;
  W.Lo = 0;
  W.Hi = 100;
  int Calls = 0;
  W.Fast([&](std::int64_t, std::int64_t, std::int64_t) { ++Calls; });
  // Every segment is narrower than the gap: nothing shows.
  EXPECT_EQ(Calls, 0);
  // A window 1.5e-6 wide: segments of about 3 pixels, each shows.
  W.Map.Lo = 50;
  W.Map.Hi = 50 + 1.5e-6;
  W.Fast([&](std::int64_t K, std::int64_t A, std::int64_t B) {
    ++Calls;
    EXPECT_NE(A, B);
    EXPECT_GE(K, 999'990'000);
  });
  // Calls still counts from the first walk, which added none.
  EXPECT_GT(Calls, 10);
  EXPECT_LT(Calls, 100);
}

TEST_F(EQScene, BadInputPaintsASanePicture) {
  struct TCase {
    const char* Name;
    std::function<void(TVXEQChart&)> Set;
    bool PaintsSegments;
  };
  // Each case breaks one setting. No span, a span near the double limit, spacing 100 or 10000, or
  // two billion segments leave no segment taller than a mark; one segment or an extreme size still
  // paints.
  const TCase Cases[] = {
      {"max = min", [](TVXEQChart& C) { C.SetMax(0); }, false},
      {"huge span", [](TVXEQChart& C) { C.SetMin(-1.7e308), C.SetMax(1.7e308); }, false},
      {"spacing 100", [](TVXEQChart& C) { C.SetSpacing(100); }, false},
      {"spacing 10000", [](TVXEQChart& C) { C.SetSpacing(10'000); }, false},
      {"2e9 segments", [](TVXEQChart& C) { C.SetSubdivisions(2'000'000'000); }, false},
      {"one segment", [](TVXEQChart& C) { C.SetSubdivisions(0); }, true},
      {"size 0", [](TVXEQChart& C) { C.SetEQSizePct(0); }, true},
      {"size 250", [](TVXEQChart& C) { C.SetEQSizePct(250); }, true},
  };
  for (const TCase& T : Cases) {
    auto C = CreateUnique<TVXEQChart>();
    C->SetParent(Panel.get());
    // Each chart gets six levels from far below to far above the scale, infinities included.
    for (double Level : {-1e300, -5.0, 42.0, 150.0, Inf, -Inf})
      C->Values().Add(Level, "");
    T.Set(*C);
    // The fixture's chart is hidden, so only C is on show.
    Chart->SetVisible(false);
    for (TVXChartAxis* A : {&Bottom(), &Left()})
      if (A->NeedsRangeUpdate()) A->UpdateRange();
    Canvas.Clear();
    C->Draw(Canvas, Plot);
    std::size_t Segments = 0;
    for (const TFill& F : Fills()) {
      EXPECT_LE(F.R.Left, F.R.Right) << T.Name;
      EXPECT_LE(F.R.Top, F.R.Bottom) << T.Name;
      if (F.R.Bottom - F.R.Top > 1) ++Segments; // marks are one row high
    }
    EXPECT_EQ(Segments > 0, T.PaintsSegments) << T.Name << "\n" << Canvas.Dump();
    // C is detached so the next case's chart does not share the panel with it.
    C->SetParent(nullptr);
  }
}

TEST_F(EQScene, NaNLevelShowsOnlyItsMarkAndNaNHighNoMark) {
  Chart->SetOptions(Chart->Options() + coLabelEachPoint);
  Chart->SetValueLabelStyle(ltsValue);
  TVXChartValues& Base = Chart->Values();
  // Meter 0 has a NaN level and High 60; meter 1 has level 30 and a NaN High.
  Base.AddValues({NaN, 60});
  Base.AddValues({30, NaN});
  for (TEQChartStyle Style : {eqNormal, eqSmooth, eqValue}) {
    Chart->SetStyle(Style);
    DrawAll();
    const std::vector<TRect> R = Rects();
    // Meter 0: only the mark at 60 (row 40); meter 1: its lit segments or bar, no mark.
    ASSERT_FALSE(R.empty());
    // Row 40 is High 60 on the 0..100 axis.
    EXPECT_EQ(R.front().Top, 40) << Style;
    EXPECT_EQ(R.front().Bottom, 41) << Style;
    // All later fills belong to meter 1, which lies in the right half of the 200-pixel width.
    for (std::size_t I = 1; I < R.size(); ++I)
      EXPECT_GT(R[I].Left, 100) << Style;
    // One label for the two meters.
    EXPECT_EQ(Canvas.Texts().size(), 1u) << Style;
  }
}

TEST_F(EQScene, AHorizontalChartOnAFixedCategoryAxisShowsMetersAddedLater) {
  Chart->SetOrientation(boHorizontal);
  // The category axis is fixed to four slots before any meter exists, so meters added later fall
  // into the fixed slots.
  FixRange(Left(), -0.5, 3.5);
  Chart->Values().Add(10, "");
  DrawAll();
  Chart->Values().Add(20, "");
  Chart->Values().Add(30, "");
  DrawAll();
  // The third meter, index 2, is the last visible after the later additions.
  EXPECT_EQ(Chart->LastVisible(), 2);
  const std::vector<TRect> R = Rects();
  ASSERT_FALSE(R.empty());
  EXPECT_EQ(R.back().Right - R.back().Left, 1); // the third meter's mark at 30
}

TEST_F(EQScene, AHundredThousandMetersAndNoValues) {
  DrawAll();
  // With no values, nothing is recorded at all.
  EXPECT_TRUE(Canvas.Commands().empty());
  Chart->Values().BeginUpdate();
  for (int I = 0; I < 100'000; ++I)
    Chart->Values().Add(I % 101, "");
  Chart->Values().EndUpdate();
  // Ranges are updated unconditionally here, after the batch.
  for (TVXChartAxis* A : {&Bottom(), &Left()})
    A->UpdateRange();
  TCanvas Null; // all of them once, without recording a million fills
  Chart->Draw(Null, Plot);
  EXPECT_EQ(Chart->FirstVisible(), 0);
  EXPECT_EQ(Chart->LastVisible(), 99'999);
  // Zoomed to meters 500 .. 502: meters 500 to 503 are drawn, 100 is lit up to the top.
  Bottom().SetZoomMaximum(502);
  Bottom().SetZoomMinimum(500);
  Canvas.Clear();
  Chart->Draw(Canvas, Plot);
  // The visible run ends one meter past the zoom maximum: 500 to 503.
  EXPECT_EQ(Chart->FirstVisible(), 500);
  EXPECT_EQ(Chart->LastVisible(), 503);
  // Levels 96, 97, 98, 99 (500 mod 101 = 96): 20 segments and a mark each.
  EXPECT_EQ(Canvas.Count(copFillRect), 4u * 21);
}

TEST(EQChart, AssignCopiesTheSettingsAndDescriptionsRoundTrip) {
  TComponent Form;
  Form.SetName("Form1");
  auto* EQ = Create<TVXEQChart>(&Form);
  EQ->SetName("Meters");
  // Default settings are left out of the description.
  std::string Text = WriteComponent(Form);
  for (const char* Absent :
       {"\"EQSizePct\"", "\"EQOptions\"", "\"Style\"", "\"Max\"", "\"Min\"", "\"MaxColor\"",
        "\"MinColor\"", "\"Orientation\"", "\"Spacing\"", "\"Subdivisions\""})
    EXPECT_EQ(Text.find(Absent), std::string::npos) << Absent << "\n" << Text;
  EQ->SetEQSizePct(60);
  EQ->SetEQOptions({eqoPartial});
  EQ->SetStyle(eqValue);
  // Max -10 first drags Min down to -10. Min -30 is then below Max and is kept.
  EQ->SetMax(-10);
  EQ->SetMin(-30);
  EQ->SetMaxColor(clNavy);
  EQ->SetMinColor(clBtnFace);
  EQ->SetOrientation(boHorizontal);
  EQ->SetSpacing(0);
  EQ->SetSubdivisions(7);
  EQ->Values().Add(-20, "a")->SetHigh(-12);
  Text = WriteComponent(Form);
  SCOPED_TRACE(Text);
  std::unique_ptr<TComponent> Read = ReadComponent(Text);
  auto* R = dynamic_cast<TVXEQChart*>(Read->FindComponent("Meters"));
  ASSERT_NE(R, nullptr);
  auto Check = [](const TVXEQChart& C) {
    EXPECT_EQ(C.EQSizePct(), 60);
    EXPECT_EQ(C.EQOptions(), TEQOptions{eqoPartial});
    EXPECT_EQ(C.Style(), eqValue);
    EXPECT_EQ(C.Max(), -10);
    EXPECT_EQ(C.Min(), -30);
    EXPECT_EQ(C.MaxColor(), clNavy);
    EXPECT_EQ(C.MinColor(), clBtnFace);
    EXPECT_EQ(C.Orientation(), boHorizontal);
    EXPECT_EQ(C.Spacing(), 0);
    EXPECT_EQ(C.Subdivisions(), 7);
    ASSERT_EQ(C.Values().Count(), 1);
    EXPECT_EQ(C.Values().Items(0)->Value(), -20);
    EXPECT_EQ(C.Values().Items(0)->High(), -12);
  };
  Check(*R);
  auto Copy = CreateUnique<TVXEQChart>();
  // Assign copies the settings and the values just as reading does.
  Copy->Assign(EQ);
  Check(*Copy);
}

TEST(EQChart, PreviewAddsSevenWholeLevels) {
  auto C = CreateUnique<TVXEQChart>();
  C->SetPreview(true);
  ASSERT_EQ(C->Values().Count(), 7);
  EXPECT_TRUE(C->Preview());
  for (int I = 0; I < 7; ++I) {
    const double V = C->Values().Items(I)->Value();
    EXPECT_EQ(V, std::floor(V));
    EXPECT_GE(V, 0);
    EXPECT_LE(V, 99);
    EXPECT_EQ(C->Values().Items(I)->High(), V);
  }
}

TEST(EQChart, ValueRangeIsTheScaleAndTheCategories) {
  auto C = CreateUnique<TVXEQChart>();
  C->Values().Add(500, "");
  C->Values().Add(-500, "");
  // The values' range follows the scale, not the levels. 500 and -500 still give 0..100 on the
  // value dimension, and the two categories give -0.5..1.5.
  EXPECT_EQ(C->Values().GetMaximum(1), 100);
  EXPECT_EQ(C->Values().GetMinimum(1), 0);
  EXPECT_EQ(C->Values().GetMaximum(0), 1.5);
  EXPECT_EQ(C->Values().GetMinimum(0), -0.5);
  C->SetOrientation(boHorizontal);
  // Horizontal swaps the two dimensions.
  EXPECT_EQ(C->Values().GetMaximum(0), 100);
  EXPECT_EQ(C->Values().GetMaximum(1), 1.5);
}

} // namespace
} // namespace vx::test
