// The line family on free axes and the recording canvas: defaults, segment points, the
// drawing of lines, areas and curves with their colours and labels, gaps, far-away values,
// stale ranges, the visible range, preview values and stored descriptions.

#include "../chart/ChartTestSupport.h"

#include "charts/LineChart.h"
#include "graphics/Spline.h"
#include "platform/core/RecordingCanvas.h"
#include "platform/core/Streaming.h"
#include "tests/support/AxisRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

namespace vx::test {
namespace {

// Quiet NaN and positive infinity; the tests negate Inf where a low infinite value is needed.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A chart on a bottom and a left axis, both 0..100 over the plot (0, 0, 100, 100): a
// value (x, y) is at pixel (x, 100 - y).
template <typename TChart> struct TLineScene {
  // Chart is declared first because Axes binds to *Chart and members are initialised in
  // declaration order; H and V then bind to the axes Axes owns, so they live only as long as the
  // scene.
  std::unique_ptr<TChart> Chart = CreateUnique<TChart>();
  TFixedAxes Axes{*Chart, 0, 100};
  TVXChartAxis& H = Axes.H;
  TVXChartAxis& V = Axes.V;
  TRecordingCanvas Canvas;
  TRect Plot{0, 0, 100, 100};

  // Runs before any value is added, so values get their colours from the same palette position in
  // every test.
  TLineScene() { SetValuePalettePosition(0); }
  // Adds each pair with an empty caption and -1 as the second argument, the same call every other
  // test makes.
  void Add(std::initializer_list<std::pair<double, double>> Points) {
    for (const auto& [X, Y] : Points)
      Chart->Values().AddXY("", -1, X, Y);
  }
  // Clearing first means the recording holds only the latest pass, so tests that draw twice
  // compare just the second drawing.
  void Draw() {
    Canvas.Clear();
    Chart->Draw(Canvas, Plot);
  }
  // Gathers the point lists of all recorded commands of one kind, in the order they were recorded.
  std::vector<TPoints> Shapes(TCanvasOp Op) const {
    std::vector<TPoints> R;
    for (const TCanvasCommand* C : Canvas.CommandsOf(Op))
      R.push_back(C->Points);
    return R;
  }
};

// Each fixture joins gtest's Test with a scene, so TEST_F bodies reach Chart, H, V, Canvas, Add,
// Draw and Shapes directly.
struct LineChart : ::testing::Test, TLineScene<TVXLineChart> {};
struct AreaChart : ::testing::Test, TLineScene<TVXAreaChart> {};

TEST(LineFamily, DefaultsAndTheOptionThatIsNeverKept) {
  auto Line = CreateUnique<TVXLineChart>();
  auto Area = CreateUnique<TVXAreaChart>();
  const TChartOptions Start{coColorEachPoint, coShowInLegend, coLabelEachPoint};
  EXPECT_EQ(Start.ToBits(), 19u);
  // Both charts are checked through the common base pointer, so the same defaults are proven for
  // the line and the area kind.
  for (TVXCustomLineChart* C : {static_cast<TVXCustomLineChart*>(Line.get()),
                                static_cast<TVXCustomLineChart*>(Area.get())}) {
    EXPECT_EQ(C->Options(), Start);
    EXPECT_EQ(C->Pen().Width(), 2);
    EXPECT_NE(dynamic_cast<TVXLineChartPen*>(&C->Pen()), nullptr);
    EXPECT_TRUE(C->Values().Sorted());
    EXPECT_EQ(C->Values().SortByDimension(), 0);
    EXPECT_EQ(C->Values().SortOrder(), soAscending);
    EXPECT_EQ(C->LineStyle(), lsStraight);
    // Adding coAllowSingleValue leaves the options equal to Start, so the setter drops it.
    C->SetOptions(C->Options() + coAllowSingleValue);
    EXPECT_EQ(C->Options(), Start);
    // Copying a chart of another kind does not bring the option in either.
    auto Plain = CreateUnique<TVXChart>();
    ASSERT_TRUE(Plain->Options().Contains(coAllowSingleValue));
    C->Assign(Plain.get());
    EXPECT_FALSE(C->Options().Contains(coAllowSingleValue));
  }
  EXPECT_EQ(Line->Enabled(), TBasicCharts{bcLine});
  EXPECT_EQ(Area->Enabled(), TBasicCharts{bcArea});
  // The line chart's colour is its pen's, the area chart's its brush's.
  Line->SetColor(clNavy);
  EXPECT_EQ(Line->Pen().Color(), clNavy);
  Area->SetColor(clNavy);
  EXPECT_EQ(Area->Brush().Color(), clNavy);
}

// Assign works across kinds: the line chart takes the area chart's style, its enabled set and its
// single value, so afterwards it is enabled as an area.
TEST(LineFamily, AssignCopiesStyleAndEnabledSet) {
  auto A = CreateUnique<TVXLineChart>();
  auto B = CreateUnique<TVXAreaChart>();
  B->SetLineStyle(lsStairStepInverted);
  B->Values().AddXY("x", -1, 1, 2);
  A->Assign(B.get());
  EXPECT_EQ(A->LineStyle(), lsStairStepInverted);
  EXPECT_EQ(A->Enabled(), TBasicCharts{bcArea});
  ASSERT_EQ(A->Values().Count(), 1);
  EXPECT_EQ(A->Values().Items(0)->Y(), 2);
}

// From (10,50) to (30,20) in a rect 200 high: line styles give two or three points, with the stair
// corner at (30,50) or, inverted, at (10,20); area styles add a point on the rect's bottom (y 200)
// under each end, and bcArea together with bcLine gives the area points.
TEST(LineFamily, SegmentPointsOfEveryStyle) {
  struct TCase {
    TLineChartStyle Style;
    TBasicCharts Enabled;
    TPoints Expected;
  };
  const TCase Cases[] = {
      {lsStraight, {bcLine}, {{10, 50}, {30, 20}}},
      {lsStairStep, {bcLine}, {{10, 50}, {30, 50}, {30, 20}}},
      {lsStairStepInverted, {bcLine}, {{10, 50}, {10, 20}, {30, 20}}},
      {lsCurveInterpolation, {bcLine}, {{10, 50}, {30, 20}}},
      {lsStraight, {bcArea}, {{10, 200}, {10, 50}, {30, 20}, {30, 200}}},
      {lsStairStep, {bcArea}, {{10, 200}, {10, 50}, {30, 50}, {30, 20}, {30, 200}}},
      {lsStairStepInverted, {bcArea}, {{10, 200}, {10, 50}, {10, 20}, {30, 20}, {30, 200}}},
      {lsStraight, {bcLine, bcArea}, {{10, 200}, {10, 50}, {30, 20}, {30, 200}}},
  };
  auto Chart = CreateUnique<TVXLineChart>();
  for (const TCase& C : Cases) {
    Chart->SetLineStyle(C.Style);
    Chart->SetEnabled(C.Enabled);
    // The stray point checks that the output list is replaced, not appended to.
    TPoints Points{{1, 1}}; // replaced, not appended to
    Chart->GetSegmentPoints({10, 50}, {30, 20}, Points, TRect{0, 0, 100, 200});
    EXPECT_EQ(Points, C.Expected) << int(C.Style) << " " << C.Enabled.ToBits();
  }
}

// An empty chart records nothing at all; one value forms no segment and also gets no label.
TEST_F(LineChart, NoOrOneValueDrawsNothing) {
  Draw();
  EXPECT_TRUE(Canvas.Commands().empty());
  Add({{10, 10}});
  Draw();
  EXPECT_EQ(Canvas.Count(copPolyline), 0u);
  EXPECT_TRUE(Canvas.Texts().empty());
}

// Three values make two segments, each from one value's pixel to the next, so (20,30) appears as
// (20,70); the first value starts no segment yet still gets its label "a".
TEST_F(LineChart, SegmentsAndLabelsIncludingTheFirstValue) {
  Chart->Values().AddXY("a", -1, 10, 10);
  Chart->Values().AddXY("b", -1, 20, 30);
  Chart->Values().AddXY("c", -1, 40, 20);
  Draw();
  EXPECT_EQ(Shapes(copPolyline),
            (std::vector<TPoints>{{{10, 90}, {20, 70}}, {{20, 70}, {40, 80}}}));
  EXPECT_EQ(Canvas.Texts(), (std::vector<std::string>{"a", "b", "c"}));
  // Labels sit a text line above their point, centred.
  const TCanvasCommand* A = Canvas.CommandsOf(copTextOut)[0];
  // The label's horizontal centre is the value's pixel x (10), and its bottom is above the point's
  // pixel y (90).
  EXPECT_EQ(A->Rect.Left + A->Rect.Width() / 2, 10);
  EXPECT_LT(A->Rect.Bottom, 90);
}

// Any non-finite X or Y turns that value into a gap and drops both segments touching it, so of
// seven values only 0→10 and 30→40 remain; sorting is off so the bad X stays in sixth place.
TEST_F(LineChart, NaNAndInfinityAreGaps) {
  for (const double Bad : {NaN, Inf, -Inf}) {
    Chart->Values().Clear();
    Chart->Values().SetSorted(false);
    for (const auto& [X, Y] : std::initializer_list<std::pair<double, double>>{
             {0, 0}, {10, 10}, {20, Bad}, {30, 30}, {40, 40}, {Bad, 50}, {60, 60}})
      Chart->Values().AddXY("v", -1, X, Y);
    Draw();
    EXPECT_EQ(Shapes(copPolyline),
              (std::vector<TPoints>{{{0, 100}, {10, 90}}, {{30, 70}, {40, 60}}}))
        << Bad << "\n"
        << Canvas.Dump();
    // Seven values less the two gaps leave five labels.
    EXPECT_EQ(Canvas.Texts().size(), 5u) << Bad; // none for the two gaps
  }
  // Y plus the vertical offset overflowing is a gap too.
  Chart->Values().Clear();
  Add({{0, 0}, {10, 1e308}, {20, 20}});
  Chart->SetGroupStyle(gsStacked);
  Chart->SetOffsetVertical(1e308);
  FixRange(V, 0, 100);
  Draw();
  EXPECT_EQ(Canvas.Count(copPolyline), 0u);
}

// Each axis skips non-finite numbers on its own: X from 1, 5 and 3 gives 1..5, and Y from 20 and
// 10 gives 10..20, so a value with one bad coordinate still counts on the other axis.
TEST_F(LineChart, AutomaticRangesTakeFiniteNumbersOnly) {
  Chart->Values().SetSorted(false);
  Add({{1, -Inf}, {5, 20}, {Inf, 10}, {NaN, NaN}, {3, Inf}});
  for (TVXChartAxis* A : {&H, &V}) {
    A->SetOptions(A->Options() + axAutomaticMinimum + axAutomaticMaximum);
    A->UpdateRange();
  }
  EXPECT_EQ(H.Minimum(), 1);
  EXPECT_EQ(H.Maximum(), 5);
  EXPECT_EQ(V.Minimum(), 10);
  EXPECT_EQ(V.Maximum(), 20);
}

// With no options each segment takes the chart colour, except the one ending at the selected
// value, which takes the selection colour; the red value's own colour is ignored.
TEST_F(LineChart, ColoursFollowSelectionAndOptions) {
  Chart->SetOptions({});
  Chart->SetColor(clNavy);
  Chart->SetSelectionColor(clLime);
  Add({{0, 0}, {10, 10}, {20, 20}, {30, 30}});
  Chart->Values().Items(2)->SetSelected(true);
  Chart->Values().Items(3)->SetColor(clRed);
  Draw();
  std::vector<TColor> Pens;
  for (const TCanvasCommand* C : Canvas.CommandsOf(copPolyline))
    Pens.push_back(C->Pen.Color);
  // After the selected value the chart's own colour comes back.
  EXPECT_EQ(Pens, (std::vector<TColor>{clNavy, clLime, clNavy}));
  // With coColorEachPoint each segment takes the colour of the value it ends at, the selection
  // colour still winning for the selected value.
  Chart->SetOptions({coColorEachPoint});
  Draw();
  Pens.clear();
  for (const TCanvasCommand* C : Canvas.CommandsOf(copPolyline))
    Pens.push_back(C->Pen.Color);
  EXPECT_EQ(Pens, (std::vector<TColor>{Chart->Values().Items(1)->Color(), clLime, clRed}));
  // A hidden value loses its segment only.
  Chart->Values().Items(1)->SetVisible(false);
  Draw();
  EXPECT_EQ(Canvas.Count(copPolyline), 2u);
}

// Three area values give one polygon per segment, closed down to the plot bottom (y 100) and
// filled with the brush colour, with no outline polyline; both curve styles give the same straight
// polygons as lsStraight.
TEST_F(AreaChart, AreasReachTheBottomInTheBrushColourAndCurvesAreStraight) {
  Chart->SetOptions({});
  Chart->SetColor(clTeal);
  Add({{10, 50}, {30, 80}, {50, 60}});
  for (const TLineChartStyle Style : {lsStraight, lsCurveInterpolation, lsCurveApproximation}) {
    Chart->SetLineStyle(Style);
    Draw();
    EXPECT_EQ(Shapes(copPolygon),
              (std::vector<TPoints>{{{10, 100}, {10, 50}, {30, 20}, {30, 100}},
                                    {{30, 100}, {30, 20}, {50, 40}, {50, 100}}}))
        << int(Style);
    EXPECT_EQ(Canvas.Count(copPolyline), 0u);
    for (const TCanvasCommand* C : Canvas.CommandsOf(copPolygon))
      EXPECT_EQ(C->Brush.Color, clTeal);
  }
}

// ---------------------------------------------------------------- curves

TEST_F(LineChart, ACurveOfTwoVisibleValuesWidensByOneOnEachSide) {
  // Values sit at x 0, 10, …, 90, so the zoom 42..48 holds none and the visible range is just the
  // neighbours 4 and 5.
  Chart->SetOptions({});
  Chart->SetLineStyle(lsCurveInterpolation);
  for (int I = 0; I < 10; ++I)
    Chart->Values().AddXY("", -1, I * 10, (I % 3) * 20);
  H.SetZoomMinimum(42);
  H.SetZoomMaximum(48);
  ASSERT_EQ(Chart->FirstVisible(), 4);
  ASSERT_EQ(Chart->LastVisible(), 5);
  Draw();
  ASSERT_EQ(Canvas.Count(copPolyline), 1u);
  // The curve over the values 3 to 6, cut where it leaves the plot grown by a few pixels.
  TPoints K;
  // The reference curve passes through the pixels of values 3 to 6 mapped by the axes' scale maps,
  // one value beyond each end of the visible range.
  const TAxisScaleMap HM = H.ScaleMap(Plot), VM = V.ScaleMap(Plot);
  for (int I = 3; I <= 6; ++I) {
    const TVX2DChartValue& Value = *Chart->Values().Items(I);
    K.push_back({HM.ValueToPixel(Value.X()), VM.ValueToPixel(Value.Y())});
  }
  // Only points with x strictly inside (-6, 106) are compared, since the drawn curve ends exactly
  // where it is cut at -6 and 106.
  const auto Inside = [](const TPoints& L) {
    TPoints R;
    for (const TPoint& P : L)
      if (P.X > -6 && P.X < 106) R.push_back(P);
    return R;
  };
  const TPoints Drawn = Canvas.Polylines()[0];
  EXPECT_EQ(Inside(Drawn), Inside(CalcSpline(K, false, 1)));
  EXPECT_EQ(Drawn.front().X, -6);
  EXPECT_EQ(Drawn.back().X, 106);
}

// With coColorEachPoint the interpolation is drawn as one piece per value after the first, running
// from the previous value's pixel to its own, e.g. (0,100) to (20,60), in that value's colour.
TEST_F(LineChart, HidingAValueRemovesOnlyItsPieceOfAColouredInterpolation) {
  Chart->SetOptions({coColorEachPoint});
  Add({{0, 0}, {20, 40}, {40, 10}, {60, 50}});
  Chart->SetLineStyle(lsCurveInterpolation);
  Draw();
  const auto Full = Canvas.Polylines();
  ASSERT_EQ(Full.size(), 3u); // one piece per value after the first
  EXPECT_EQ(Full[0].front(), (TPoint{0, 100}));
  EXPECT_EQ(Full[0].back(), (TPoint{20, 60}));
  EXPECT_EQ(Full[2].back(), (TPoint{60, 50}));
  for (std::size_t I = 0; I < 3; ++I)
    EXPECT_EQ(Canvas.CommandsOf(copPolyline)[I]->Pen.Color,
              Chart->Values().Items(int(I) + 1)->Color());
  // Hiding value 2 removes exactly Full[1], the piece ending at it, and leaves the other pieces
  // equal point for point.
  Chart->Values().Items(2)->SetVisible(false);
  Draw();
  EXPECT_EQ(Canvas.Polylines(), (std::vector<TPoints>{Full[0], Full[2]}));
  // An approximation is one curve in the chart's pen: hiding changes nothing.
  Chart->SetLineStyle(lsCurveApproximation);
  // Value 2 is still hidden here; the drawing is compared once it is visible again.
  Draw();
  const auto Approx = Canvas.Polylines();
  Chart->Values().Items(2)->SetVisible(true);
  Draw();
  EXPECT_EQ(Canvas.Polylines(), Approx);
  ASSERT_EQ(Approx.size(), 1u);
}

// The NaN at index 2 ends the first curve at (10,90), the pixel of (10,10), and the second begins
// at (30,70), the pixel of (30,30).
TEST_F(LineChart, ACurveStartsAgainAfterAGap) {
  Chart->SetOptions({});
  Chart->SetLineStyle(lsCurveInterpolation);
  Chart->Values().SetSorted(false);
  Add({{0, 0}, {10, 10}, {20, NaN}, {30, 30}, {40, 40}, {50, 50}});
  Draw();
  const auto Curves = Canvas.Polylines();
  ASSERT_EQ(Curves.size(), 2u);
  EXPECT_EQ(Curves[0].back(), (TPoint{10, 90}));
  EXPECT_EQ(Curves[1].front(), (TPoint{30, 70}));
}

// ---------------------------------------------------------------- far away and stale

TEST_F(LineChart, SegmentsToFarValuesAreCutAndKeepTheirSlope) {
  // A value about 1e15 away must not yield huge pixels: for each style every drawn point stays
  // within -20..120 on both axes.
  Chart->SetOptions({});
  for (const TLineChartStyle Style : {lsStraight, lsStairStep, lsCurveInterpolation}) {
    Chart->SetLineStyle(Style);
    Chart->Values().Clear();
    Add({{50, 50}, {50 + 1e15, 50 + 2e15}});
    Draw();
    ASSERT_FALSE(Canvas.Polylines().empty()) << int(Style);
    for (const TPoints& Line : Canvas.Polylines())
      for (const TPoint& P : Line) {
        EXPECT_GE(P.X, -20);
        EXPECT_LE(P.X, 120);
        EXPECT_GE(P.Y, -20);
        EXPECT_LE(P.Y, 120);
      }
    if (Style == lsStraight) {
      const TPoints L = Canvas.Polylines()[0];
      ASSERT_EQ(L.size(), 2u);
      // The near end keeps its pixel (50,50), and the value step of +1e15 in X and +2e15 in Y
      // becomes a pixel slope of -2 because y pixels grow downward.
      EXPECT_EQ(L[0], (TPoint{50, 50}));
      // Slope -2 in pixels (y grows downward): the cut end lies on it.
      EXPECT_NEAR(double(L[1].Y - 50) / (L[1].X - 50), -2, 0.1);
    }
  }
  // Areas: the polygon is cut too.
  Chart->SetEnabled({bcArea});
  Chart->SetLineStyle(lsStraight);
  Draw();
  ASSERT_EQ(Canvas.Count(copPolygon), 1u);
  for (const TPoint& P :
       Canvas.Polylines().empty() ? Canvas.CommandsOf(copPolygon)[0]->Points : TPoints{})
    EXPECT_LE(std::abs(P.Y), 200);
}

// H is logarithmic over 10..100 on the plot's x 50..150, and x = -1000 has no logarithm.
TEST_F(LineChart, AValueBelowALogarithmicWindowIsNotDrawnToPixelZero) {
  Chart->SetOptions({});
  H.SetOptions(H.Options() + axLogarithmic);
  FixRange(H, 10, 100);
  Plot = {50, 0, 150, 100};
  Add({{-1000, 20}, {50, 50}});
  Draw();
  ASSERT_EQ(Canvas.Count(copPolyline), 1u);
  const TPoints L = Canvas.Polylines()[0];
  // The far end takes the other value's y pixel, 50 for y 50, so the line is level.
  EXPECT_EQ(L.back().Y, 50);
  // Beyond the low end the pixel is infinitely far left: the line comes in level, cut at
  // the plot grown by a few pixels, not at pixel 0.
  EXPECT_EQ(L.front(), (TPoint{44, 50}));
}

// Ten values are added and zoomed to 20..80 before the chart is hidden.
TEST_F(LineChart, AStaleRangeNeverReadsPastTheValues) {
  for (int I = 0; I < 10; ++I)
    Chart->Values().AddXY("", -1, I * 10, I);
  H.SetZoomMinimum(20);
  H.SetZoomMaximum(80);
  Chart->SetVisible(false); // changes are no longer announced
  for (int I = 0; I < 8; ++I)
    Chart->Values().Delete(Chart->Values().Count() - 1);
  // Deleting eight unannounced values leaves LastVisible beyond the two that remain, so Draw must
  // not index past the collection for straight or curve styles.
  EXPECT_GT(Chart->LastVisible(), Chart->Values().Count() - 1);
  for (const TLineChartStyle Style : {lsStraight, lsCurveInterpolation}) {
    Chart->SetLineStyle(Style);
    EXPECT_NO_THROW(Draw());
  }
  // Inside BeginUpdate/EndUpdate, a cleared collection with one new value must draw without
  // throwing as well.
  Chart->BeginUpdate();
  Chart->Values().Clear();
  Chart->Values().AddXY("", -1, 1, 1);
  EXPECT_NO_THROW(Draw());
  Chart->EndUpdate();
}

TEST_F(LineChart, AWindowBesideTheDataDrawsOnlyTheNeighbours) {
  Chart->SetOptions({});
  Add({{0, 0}, {10, 10}, {20, 20}});
  // The zoom 50..60 is right of every value, so drawing uses only the neighbours, and at 10 pixels
  // per unit x = 0 lands near -500, within the 1000 bound.
  H.SetZoomMinimum(50);
  H.SetZoomMaximum(60);
  EXPECT_NO_THROW(Draw());
  for (const TPoints& L : Canvas.Polylines())
    for (const TPoint& P : L)
      EXPECT_LE(std::abs(P.X), 1000);
}

// ---------------------------------------------------------------- visible range

TEST_F(LineChart, TheVisibleRangeIncludesOneValueBeyondEachSide) {
  // Values at x 0, 5, …, 30; the zoom 10..20 holds indices 2 to 4, and one more on each side gives
  // 1 to 5, five values.
  for (int I = 0; I <= 6; ++I)
    Chart->Values().AddXY("", -1, I * 5, 0);
  H.SetZoomMinimum(10);
  H.SetZoomMaximum(20);
  EXPECT_EQ(Chart->FirstVisible(), 1);
  EXPECT_EQ(Chart->LastVisible(), 5);
  EXPECT_EQ(Chart->VisibleValueCount(), 5);
}

// Halving while the values are known to ascend, the scan otherwise: always the scan's
// result, on collections with ties, NaN, unsorted values and Sorted set on unsorted values.
TEST_F(LineChart, TheVisibleRangeEqualsTheScan) {
  std::mt19937 Gen(11);
  std::uniform_int_distribution<int> Pick(0, 20);
  FixRange(H, -5, 25);
  for (int Round = 0; Round < 300; ++Round) {
    TVX2DChartValues& Values = Chart->Values();
    Values.Clear();
    // Kind 3 marks unsorted values as Sorted afterwards, and the visible range must still match
    // the scan.
    const int Kind = Round % 4; // 0 sorted, 1 sorted with NaN, 2 unsorted, 3 Sorted set late
    Values.SetSorted(Kind <= 1);
    const int N = Pick(Gen);
    for (int I = 0; I < N; ++I) {
      const double X = (Kind == 1 && Pick(Gen) < 3) ? NaN : Pick(Gen);
      Values.AddXY("", -1, X, 0);
    }
    if (Kind == 3) Values.SetSorted(true);
    // A falls in -2..18 and B exceeds A by 0 to 5 in quarter steps.
    const double A = Pick(Gen) - 2, B = A + Pick(Gen) / 4.0;
    // The maximum is set while the minimum sits at the fixed range's low end, then the minimum is
    // set; rounds that end up unzoomed are skipped.
    H.SetZoomMinimum(-5);
    H.SetZoomMaximum(B);
    H.SetZoomMinimum(A);
    if (!H.IsZoomed()) continue;
    // The range for H is recomputed here, before FirstVisible and LastVisible are read.
    Chart->UpdateVisibleRange(&H);
    // The scan: First is one before the first X at or above the zoom minimum, clamped to 0, and
    // stays 0 if none is; Last is the first index with X above the zoom maximum, else the last
    // index.
    int First = 0, Last = Values.Count() - 1;
    for (int I = 0; I < Values.Count(); ++I)
      if (Values.Items(I)->X() >= H.ZoomMinimum()) {
        First = std::max(0, I - 1);
        break;
      }
    for (int I = 0; I < Values.Count(); ++I)
      if (Values.Items(I)->X() > H.ZoomMaximum()) {
        Last = I;
        break;
      }
    ASSERT_EQ(Chart->FirstVisible(), First) << "round " << Round;
    ASSERT_EQ(Chart->LastVisible(), Last) << "round " << Round;
  }
}

// Hit tests of values known to ascend in X look only at the rectangle's X range; the
// answer is the one of testing every visible value.
TEST_F(ChartFixture, HitTestsOfAscendingValuesAgreeWithTestingEveryValue) {
  // The chart uses the panel's bottom and left axes, both fixed to 0..100 over the 100-pixel plot.
  Panel.SetPlotRect({0, 0, 100, 100});
  auto Chart = CreateUnique<TVXLineChart>();
  Chart->SetParent(&Panel);
  FixRange(*Panel.BottomAxis(), 0, 100);
  FixRange(*Panel.LeftAxis(), 0, 100);
  std::mt19937 Gen(9);
  std::uniform_int_distribution<int> Pick(0, 100);
  for (int I = 0; I < 60; ++I)
    Chart->Values().AddXY("", -1, Pick(Gen), Pick(Gen));
  // One hidden value checks that hit tests skip invisible values in both passes.
  Chart->Values().Items(7)->SetVisible(false);
  for (const bool Ascending : {true, false}) {
    // The default sorted collection keeps the random values ascending; adding (1,1) after turning
    // sorting off breaks the order, as the assertion checks.
    if (!Ascending) {
      Chart->Values().SetSorted(false);
      Chart->Values().AddXY("", -1, 1, 1); // out of order now
    }
    ASSERT_EQ(Chart->Values().AscendsWithoutNaN(0), Ascending);
    for (int K = 0; K < 200; ++K) {
      const int A = Pick(Gen), B = Pick(Gen), C = Pick(Gen), D = Pick(Gen);
      // The corners are ordered so Left ≤ Right and Top ≤ Bottom; the rect may be zero-wide.
      const TRect R{std::min(A, B), std::min(C, D), std::max(A, B), std::max(C, D)};
      // The reference converts the pixel rect to values and asks every visible value whether it
      // lies inside.
      const TVXRealRect VR = Panel.PixelRectToValueRect(R, Panel.BottomAxis(), Panel.LeftAxis());
      bool Any = false;
      for (int I = 0; I < Chart->Values().Count(); ++I)
        Any = Any ||
              (Chart->Values().Items(I)->Visible() && Chart->Values().Items(I)->IsInRect(VR, 0));
      ASSERT_EQ(Chart->HasValueInRect(R), Any) << K << (Ascending ? " ascending" : " unsorted");
    }
  }
}

// ---------------------------------------------------------------- preview and storage

TEST(LineFamily, PreviewValues) {
  // Preview mode fills the chart with five fixed captioned values.
  SetValuePalettePosition(0);
  auto Chart = CreateUnique<TVXLineChart>();
  Chart->SetPreview(true);
  ASSERT_EQ(Chart->Values().Count(), 5);
  const std::pair<const char*, TVXRealPoint> Expected[] = {{"Research", {5, 13}},
                                                           {"Purchases", {15, 75}},
                                                           {"Manufacturing", {100, 200}},
                                                           {"Marketing", {300, 100}},
                                                           {"Development", {400, 500}}};
  for (int I = 0; I < 5; ++I) {
    const TVX2DChartValue& V = *Chart->Values().Items(I);
    EXPECT_EQ(V.Caption(), Expected[I].first);
    EXPECT_EQ(V.X(), Expected[I].second.X);
    EXPECT_EQ(V.Y(), Expected[I].second.Y);
  }
  EXPECT_TRUE(Chart->Preview());
}

// A bare component that owns the charts and is streamed as the root.
class TLineForm : public TComponent {
  VX_CLASS_NAME(TLineForm)
public:
  using TComponent::TComponent;
};
VX_PUBLISHED(TLineForm, TComponent) {}

TEST(LineFamily, StoredDescriptionsKeepStyleAndValuesAndLeaveDefaultsOut) {
  TLineForm Form;
  Form.SetName("Form1");
  auto* Line = Create<TVXLineChart>(&Form);
  Line->SetName("Line");
  auto* Area = Create<TVXAreaChart>(&Form);
  Area->SetName("Area");
  std::string Text = WriteComponent(Form);
  // Fresh charts write none of these names, so defaults are left out of the text.
  for (const char* Absent : {"\"Options\"", "\"LineStyle\"", "\"Width\"", "\"Items\""})
    EXPECT_EQ(Text.find(Absent), std::string::npos) << Absent << "\n" << Text;
  // The round trip below makes sense only when the defaults stayed out.
  if (HasFailure()) return;

  Line->SetLineStyle(lsStairStep);
  Line->Pen().SetWidth(1);
  Line->SetOptions({coShowInLegend});
  Line->Values().AddXY("a", -1, 1.5, -2);
  Line->Values().AddXY("b", -1, 3, 4);
  Line->Values().SetDateTimeAxes({xyX});
  Area->SetLineStyle(lsCurveApproximation);
  // After the changes, reading the text back must restore style, pen width, options, values and
  // date-time axes, and writing the read form again must give the same text.
  Text = WriteComponent(Form);
  SCOPED_TRACE(Text);
  // The text holds no "AsDateTime", yet DateTimeAxes is still restored below.
  EXPECT_EQ(Text.find("AsDateTime"), std::string::npos);
  std::unique_ptr<TComponent> Read = ReadComponent(Text);
  // Components are read back in creation order: Line first, then Area.
  auto* L = dynamic_cast<TVXLineChart*>(Read->Components(0));
  auto* A = dynamic_cast<TVXAreaChart*>(Read->Components(1));
  ASSERT_NE(L, nullptr);
  ASSERT_NE(A, nullptr);
  EXPECT_EQ(L->LineStyle(), lsStairStep);
  EXPECT_EQ(L->Pen().Width(), 1);
  EXPECT_EQ(L->Options(), TChartOptions{coShowInLegend});
  ASSERT_EQ(L->Values().Count(), 2);
  EXPECT_EQ(L->Values().Items(0)->X(), 1.5);
  EXPECT_EQ(L->Values().Items(0)->Y(), -2);
  EXPECT_EQ(L->Values().Items(1)->Caption(), "b");
  EXPECT_EQ(L->Values().DateTimeAxes(), TXYSet{xyX});
  EXPECT_EQ(A->LineStyle(), lsCurveApproximation);
  EXPECT_EQ(WriteComponent(*Read), Text);
}

// ---------------------------------------------------------------- reduced drawing

TEST_F(LineChart, DenseLinesAreReducedToAFewPointsPerColumn) {
  // A one-pixel pen with no options lets an unbroken run be drawn as a single polyline.
  Chart->SetOptions({});
  Chart->Pen().SetWidth(1); // one polyline per run
  std::mt19937 Gen(5);
  std::uniform_real_distribution<double> Step(-1, 1);
  double Y = 50;
  // 100,000 values over x 0..99.999, a random walk in y clamped to 0..100, so each of the 100
  // pixel columns holds about 1,000 values.
  for (int I = 0; I < 100000; ++I) {
    Y = std::clamp(Y + Step(Gen), 0.0, 100.0);
    Chart->Values().AddXY("", -1, I / 1000.0, Y);
  }
  for (const bool Fast : {true, false}) {
    // A selected value breaks the run and takes the general reduction.
    Chart->Values().Items(50000)->SetSelected(!Fast);
    Draw();
    std::size_t Points = 0;
    for (const TPoints& L : Canvas.Polylines())
      Points += L.size();
    EXPECT_LE(Canvas.Count(copPolyline), Fast ? 1u : 3u);
    // At most four per column, and all of the last column (1,000 values).
    EXPECT_LE(Points, 4u * 101 + 1000 + 8) << Fast;
    EXPECT_GT(Points, 100u);
  }
}

TEST_F(LineChart, DenseCurvesInAOnePixelPenAreReducedToo) {
  Chart->SetOptions({});
  Chart->Pen().SetWidth(1);
  Chart->SetLineStyle(lsCurveInterpolation);
  // 2,000 values over x 0..99.95 with y swinging around 50 by up to 40, so each pixel column holds
  // about 20 values.
  for (int I = 0; I < 2000; ++I)
    Chart->Values().AddXY("", -1, I / 20.0, 50 + 40 * std::sin(I * 0.7));
  Draw();
  ASSERT_EQ(Canvas.Count(copPolyline), 1u);
  const std::size_t Reduced = Canvas.Polylines()[0].size();
  // Without reduction the curve must have more than four times as many points, while the reduced
  // one stays within four per column plus 200.
  Chart->SetReducedDrawing(false);
  Draw();
  const std::size_t Full = Canvas.Polylines()[0].size();
  EXPECT_LT(Reduced * 4, Full);
  EXPECT_LE(Reduced, 4u * 101 + 200);
}

} // namespace
} // namespace vx::test
