// The pie chart on the recording canvas: slice geometry and labels, negative, hidden, NaN
// and thin slices, the shadow pass, percentages, Offset, options, hit tests, the zoom, bad
// input and stored descriptions.

#include "../chart/ChartTestSupport.h"

#include "chart/Shadow.h"
#include "charts/GuideChart.h"
#include "charts/PieChart.h"
#include "platform/core/RecordingCanvas.h"
#include "platform/core/Streaming.h"
#include "platform/core/UpdateGuard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace vx::test {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A pie without panel (so without shadow) drawn into the chart area (0, 0, 400, 200).
struct PieChart : ::testing::Test {
  std::unique_ptr<TVXPieChart> Chart = CreateUnique<TVXPieChart>();
  TRecordingCanvas Canvas;
  TRect Area{0, 0, 400, 200};

  void SetUp() override { SetValuePalettePosition(0); }
  void Add(std::initializer_list<double> Values) {
    for (double V : Values)
      Chart->Values().Add(V, "v" + std::to_string(Chart->Values().Count()), -1);
  }
  void Draw() {
    Canvas.Clear();
    Chart->Draw(Canvas, Area);
  }
  // The two radial points of each Pie, in order.
  std::vector<std::pair<TPoint, TPoint>> Slices() const {
    std::vector<std::pair<TPoint, TPoint>> R;
    for (const TCanvasCommand* C : Canvas.CommandsOf(copPie))
      R.emplace_back(C->Points[0], C->Points[1]);
    return R;
  }
  // The point each label is centred on: the middle of its cell horizontally, half a text
  // line below its top.
  std::vector<TPoint> LabelPoints() const {
    std::vector<TPoint> R;
    for (const TCanvasCommand* C : Canvas.CommandsOf(copTextOut))
      R.push_back({(C->Rect.Left + C->Rect.Right) / 2, C->Rect.Top + 6});
    return R;
  }
};

using TSlices = std::vector<std::pair<TPoint, TPoint>>;

TEST_F(PieChart, SlicesAndLabelsOfEachCase) {
  struct TCase {
    const char* What;
    std::vector<double> Values;
    int Hidden; // index of a hidden value, or -1
    int Offset;
    TSlices Slices;
    std::vector<TPoint> Labels;
  };
  const TCase Cases[] = {
      {"quarter, quarter, half",
       {1, 1, 2},
       -1,
       0,
       {{{400, 100}, {200, 0}}, {{200, 0}, {0, 100}}, {{0, 100}, {400, 100}}},
       {{271, 65}, {129, 65}, {200, 150}}},
      {"Offset 90 starts at 12 o'clock",
       {1, 1, 2},
       -1,
       90,
       {{{200, 0}, {0, 100}}, {{0, 100}, {200, 200}}, {{200, 200}, {200, 0}}},
       {{129, 65}, {129, 135}, {300, 100}}},
      {"a hidden value leaves its wedge empty",
       {1, 1},
       0,
       0,
       {{{0, 100}, {400, 100}}},
       {{200, 150}}},
      {"a single value is the whole ellipse", {5}, -1, 0, {{{400, 100}, {400, 100}}}, {{100, 100}}},
      {"a negative value sweeps its magnitude forward",
       {-1, 3},
       -1,
       0,
       {{{400, 100}, {200, 0}}, {{200, 0}, {400, 100}}},
       {{271, 65}, {129, 135}}},
      {"a NaN value takes no angle",
       {1, NaN, 1},
       -1,
       0,
       {{{400, 100}, {0, 100}}, {{0, 100}, {400, 100}}},
       {{200, 50}, {200, 150}}},
      {"a tiny sum still shares out the pie",
       {1e-13, 1e-13},
       -1,
       0,
       {{{400, 100}, {0, 100}}, {{0, 100}, {400, 100}}},
       {{200, 50}, {200, 150}}},
      {"all values 0", {0, 0}, -1, 0, {}, {}},
      {"no values", {}, -1, 0, {}, {}},
      {"an infinite value: no finite shares", {1, Inf}, -1, 0, {}, {}},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.What);
    Chart->Values().Clear();
    for (double V : C.Values)
      Chart->Values().Add(V, "ab", -1);
    if (C.Hidden >= 0) Chart->Values().Items(C.Hidden)->SetVisible(false);
    Chart->SetOffset(C.Offset);
    Draw();
    EXPECT_EQ(Slices(), C.Slices) << Canvas.Dump();
    EXPECT_EQ(LabelPoints(), C.Labels) << Canvas.Dump();
    for (const TCanvasCommand* Pie : Canvas.CommandsOf(copPie))
      EXPECT_EQ(Pie->Rect, Area);
  }
}

TEST_F(PieChart, SlicesInValueColoursSelectedInSelectionColourLabelsOnAClearBrush) {
  Add({1, 1, 2});
  Chart->SetSelectionColor(clFuchsia);
  Chart->Values().Items(1)->SetSelected(true);
  Chart->Pen().SetColor(clNavy);
  Draw();
  const auto Pies = Canvas.CommandsOf(copPie);
  ASSERT_EQ(Pies.size(), 3u);
  EXPECT_EQ(Pies[0]->Brush.Color, Chart->Values().Items(0)->Color());
  EXPECT_EQ(Pies[1]->Brush.Color, clFuchsia);
  EXPECT_EQ(Pies[2]->Brush.Color, Chart->Values().Items(2)->Color());
  for (const TCanvasCommand* P : Pies) {
    EXPECT_EQ(P->Brush.Style, bsSolid);
    EXPECT_EQ(P->Pen.Color, clNavy);
  }
  for (const TCanvasCommand* T : Canvas.CommandsOf(copTextOut))
    EXPECT_EQ(T->Brush.Style, bsClear);
  EXPECT_EQ(Canvas.Texts(), (std::vector<std::string>{"v0", "v1", "v2"}));
  // Labels come after every slice, and the brush style is the chart's again.
  EXPECT_EQ(Canvas.Commands()[2].Op, copPie);
  EXPECT_EQ(Canvas.Brush().Style(), bsSolid);
  Chart->SetOptions({});
  Draw();
  EXPECT_TRUE(Canvas.Texts().empty());
}

// Slices that round to less than a whole degree are skipped with their labels, halves to
// even: 2.5..3.22 rounds to 2..3 and is painted, 1.5..2.22 to 2..2 and is not.
TEST_F(PieChart, AThinSliceIsPaintedOrSkippedAsItsRoundedAnglesSay) {
  ASSERT_EQ(2.5 / 360 * 360, 2.5);
  ASSERT_EQ(1.5 / 360 * 360, 1.5);
  struct TCase {
    std::vector<double> Values; // sum 360, so a value is its angle
    bool Painted;
  };
  const TCase Cases[] = {{{0.5, 0.72, 358.78}, true},
                         {{1.5, 0.72, 357.78}, false},
                         {{2.5, 0.72, 356.78}, true},
                         {{3.5, 0.72, 355.78}, false}};
  for (const TCase& C : Cases) {
    Chart->Values().Clear();
    Chart->Values().Add(C.Values[0], "a", -1);
    Chart->Values().Add(C.Values[1], "thin", -1);
    Chart->Values().Add(C.Values[2], "c", -1);
    Draw();
    const TColor Thin = Chart->Values().Items(1)->Color();
    std::size_t ThinPies = 0;
    for (const TCanvasCommand* P : Canvas.CommandsOf(copPie))
      ThinPies += P->Brush.Color == Thin;
    EXPECT_EQ(ThinPies, C.Painted ? 1u : 0u) << C.Values[0] << "\n" << Canvas.Dump();
    const auto Texts = Canvas.Texts();
    EXPECT_EQ(std::count(Texts.begin(), Texts.end(), "thin"), C.Painted ? 1 : 0) << C.Values[0];
  }
  // On a small pie the points of the thin slices coincide: they paint nothing (the canvas
  // would paint the whole ellipse), but their labels follow the rounding rule.
  Chart->Values().Clear();
  for (double V : {2.5, 0.72, 356.78})
    Chart->Values().Add(V, "x", -1);
  Area = {0, 0, 20, 10};
  Draw();
  ASSERT_EQ(Canvas.Count(copPie), 1u) << Canvas.Dump();
  EXPECT_EQ(Canvas.CommandsOf(copPie)[0]->Brush.Color, Chart->Values().Items(2)->Color());
  EXPECT_EQ(Canvas.Texts().size(), 3u);
}

TEST_F(PieChart, PercentLabelsOfThePreviewValuesAndOfANegativeValue) {
  Chart->SetPreview(true);
  ASSERT_EQ(Chart->Values().Count(), 5);
  EXPECT_TRUE(Chart->Preview());
  const char* Captions[] = {"Manufacturing", "Marketing", "Research", "Development", "Purchases"};
  for (int I = 0; I < 5; ++I)
    EXPECT_EQ(Chart->Values().Items(I)->Caption(), Captions[I]);
  Chart->SetValueLabelStyle(ltsPercent);
  Draw();
  EXPECT_EQ(Canvas.Texts(),
            (std::vector<std::string>{"10.00 %", "30.00 %", "5.00 %", "40.00 %", "15.00 %"}));
  Chart->Values().Clear();
  Add({-1, 3});
  Draw();
  EXPECT_EQ(Canvas.Texts(), (std::vector<std::string>{"-25.00 %", "75.00 %"}));
}

TEST(PieShadow, ShadowPassFirstThenThePieShrunkBySize) {
  SetValuePalettePosition(0);
  auto Panel = CreateUnique<TProbePanel>();
  TVXChartShadow& Shadow = Panel->ChartShadow();
  Shadow.SetSize(10);
  Shadow.Brush().SetColor(clGray);
  Shadow.Pen().SetColor(clMaroon);
  auto* Chart = Create<TVXPieChart>(Panel.get());
  Chart->SetOptions({});
  Chart->Pen().SetColor(clNavy);
  Chart->Values().Add(1, "", clLime);
  TRecordingCanvas Canvas;
  const auto Pies = [&] {
    Canvas.Clear();
    Chart->Draw(Canvas, {0, 0, 400, 200});
    return Canvas.CommandsOf(copPie);
  };
  auto P = Pies();
  ASSERT_EQ(P.size(), 2u) << Canvas.Dump();
  EXPECT_EQ(P[0]->Rect, TRect(10, 10, 400, 200));
  EXPECT_EQ(P[0]->Brush.Color, clGray);
  EXPECT_EQ(P[0]->Pen.Color, clMaroon);
  EXPECT_EQ(P[1]->Rect, TRect(0, 0, 390, 190));
  EXPECT_EQ(P[1]->Brush.Color, clLime);
  EXPECT_EQ(P[1]->Pen.Color, clNavy);
  EXPECT_EQ(P[1]->Points[0], TPoint(390, 95));
  // Towards the top left the pie moves instead.
  Shadow.SetDirection(sdTopLeft);
  P = Pies();
  ASSERT_EQ(P.size(), 2u);
  EXPECT_EQ(P[0]->Rect, TRect(0, 0, 390, 190));
  EXPECT_EQ(P[1]->Rect, TRect(10, 10, 400, 200));
  // No shadow pass with coHideShadow or a hidden shadow.
  for (const bool Hide : {true, false}) {
    Chart->SetOptions(Hide ? TChartOptions{coHideShadow} : TChartOptions{});
    Shadow.SetVisible(Hide);
    P = Pies();
    ASSERT_EQ(P.size(), 1u) << Hide;
    EXPECT_EQ(P[0]->Rect, TRect(0, 0, 400, 200));
    EXPECT_EQ(P[0]->Brush.Color, clLime);
  }
  // A shadow larger than the pie leaves no room for it: nothing, never a mirrored pie.
  Chart->SetOptions({coLabelEachPoint});
  Shadow.SetVisible(true);
  Shadow.SetSize(250);
  Canvas.Clear();
  Chart->Draw(Canvas, {0, 0, 400, 200});
  EXPECT_EQ(Canvas.Count(copPie), 0u) << Canvas.Dump();
  EXPECT_TRUE(Canvas.Texts().empty());
}

TEST_F(PieChart, OffsetIsKeptAsTheRemainderOfDivisionBy360) {
  int Changes = 0;
  Chart->SetOnChange([&Changes](TObject*) { ++Changes; });
  const std::pair<int, int> Cases[] = {{450, 90},      {-30, -30},       {360, 0},        {-720, 0},
                                       {INT_MAX, 127}, {-INT_MAX, -127}, {INT_MIN, -128}, {10, 10}};
  for (const auto& [Set, Stored] : Cases) {
    Chart->SetOffset(Set);
    EXPECT_EQ(Chart->Offset(), Stored) << Set;
  }
  Changes = 0;
  Chart->SetOffset(370); // 10 after the remainder: no change
  EXPECT_EQ(Changes, 0);
  Chart->SetOffset(11);
  EXPECT_EQ(Changes, 1);
}

TEST_F(PieChart, DefaultsAndOptionsThatAlwaysColourEachSlice) {
  EXPECT_EQ(Chart->Options().ToBits(), 23u);
  EXPECT_EQ(Chart->AxisExempt(), TXYSet{xyX});
  EXPECT_EQ(Chart->Brush().Style(), bsSolid);
  EXPECT_EQ(Chart->Offset(), 0);
  EXPECT_EQ((TVXPieSliceParts{spValueColors, spSlices, spLabels, spSelection}).ToBits(), 15u);
  EXPECT_EQ((TVXPieSliceParts{spLabels}).ToBits(), 4u);
  EXPECT_NE(dynamic_cast<TVXPieChartValue*>(Chart->Values().Add(1, "", -1)), nullptr);
  Chart->SetOptions({coShowInLegend});
  EXPECT_EQ(Chart->Options(), (TChartOptions{coColorEachPoint, coShowInLegend}));
  // Copying keeps it too, from a chart without it, and takes the offset of a pie.
  auto Guide = CreateUnique<TVXGuideChart>();
  Guide->SetOptions({coHideShadow});
  Chart->Assign(Guide.get());
  EXPECT_EQ(Chart->Options(), (TChartOptions{coColorEachPoint, coHideShadow}));
  auto Other = CreateUnique<TVXPieChart>();
  Other->SetOffset(45);
  Other->Values().Add(7, "seven", clRed);
  Chart->Assign(Other.get());
  EXPECT_EQ(Chart->Offset(), 45);
  ASSERT_EQ(Chart->Values().Count(), 1);
  EXPECT_EQ(Chart->Values().Items(0)->Value(), 7);
}

// Slice sizes are not positions: a zoom hides no slice, and hover and selection find none.
TEST_F(ChartFixture, PieIgnoresZoomHoverAndSelection) {
  Panel.SetPlotRect({0, 0, 400, 200});
  auto* Chart = Create<TVXPieChart>(&Panel);
  Chart->SetOptions({coHideShadow});
  for (double V : {1.0, 2.0, 3.0, 4.0})
    Chart->Values().Add(V, "", -1);
  TVXChartAxis& H = *Panel.BottomAxis();
  H.SetOptions(H.Options() - axAutomaticMinimum - axAutomaticMaximum);
  H.SetMinimum(0);
  H.SetMaximum(100);
  H.SetZoomMinimum(2.5);
  H.SetZoomMaximum(3.5);
  ASSERT_TRUE(H.IsZoomed());
  EXPECT_EQ(Chart->FirstVisible(), 0);
  EXPECT_EQ(Chart->LastVisible(), 3);
  TRecordingCanvas Canvas;
  Chart->Draw(Canvas, {0, 0, 400, 200});
  EXPECT_EQ(Canvas.Count(copPie), 4u);
  for (const TRect& R : {TRect{0, 0, 400, 200}, TRect{0, 0, 1, 1}})
    EXPECT_FALSE(Chart->HasValueInRect(R));
  Chart->Values().Items(2)->SetSelected(true);
  Panel.SelectChartValues({0, 0, 400, 200}, 0);
  Panel.SelectChartValues({0, 0, 400, 200}, 2);
  EXPECT_EQ(Chart->Values().SelectedCount(), 1);
  EXPECT_TRUE(Chart->Values().Items(2)->Selected());
}

TEST_F(PieChart, BadInputDrawsASanePictureOrNothing) {
  // Chart areas of no size and of one pixel.
  Add({1, 2});
  Area = {0, 0, 0, 0};
  Draw();
  EXPECT_TRUE(Canvas.Commands().empty()) << Canvas.Dump();
  Area = {5, 5, 6, 6};
  Draw();
  EXPECT_LE(Canvas.Count(copPie), 2u);
  for (const TCanvasCommand* P : Canvas.CommandsOf(copPie))
    EXPECT_EQ(P->Rect, Area);
  // The largest offsets.
  Area = {0, 0, 400, 200};
  for (const int Offset : {INT_MAX, -INT_MAX, INT_MIN}) {
    Chart->SetOffset(Offset);
    Draw();
    EXPECT_EQ(Canvas.Count(copPie), 2u) << Offset;
  }
  // A million values: one walk; the slices that round to a degree or more of the ellipse
  // are few, and every one lies in the area.
  Chart->SetOffset(0);
  Chart->SetOptions({});
  Chart->Values().Clear();
  {
    TUpdateGuard Guard(Chart->Values());
    for (int I = 0; I < 1000000; ++I)
      Chart->Values().Add(1 + I % 3, "", -1);
  }
  Draw();
  EXPECT_LE(Canvas.Count(copPie), 400u);
  for (const TCanvasCommand* P : Canvas.CommandsOf(copPie))
    EXPECT_EQ(P->Rect, Area);
}

TEST(PieStored, RoundTripKeepsOffsetOptionsAndValuesAndLeavesDefaultsOut) {
  TComponent Form; // the form: a plain component is enough to own and name the chart
  Form.SetName("Form1");
  auto* Pie = Create<TVXPieChart>(&Form);
  Pie->SetName("Pie");
  std::string Text = WriteComponent(Form);
  for (const char* Absent : {"\"Offset\"", "\"Options\"", "\"Items\"", "\"Style\""})
    EXPECT_EQ(Text.find(Absent), std::string::npos) << Absent << "\n" << Text;
  Pie->SetOffset(-30);
  Pie->SetOptions({coShowInLegend});
  Pie->Values().Add(-1.5, "minus", clRed);
  Pie->Values().Add(NaN, "nan", -1);
  Pie->Values().Add(3, "three", -1);
  Text = WriteComponent(Form);
  SCOPED_TRACE(Text);
  std::unique_ptr<TComponent> Read = ReadComponent(Text);
  auto* P = dynamic_cast<TVXPieChart*>(Read->Components(0));
  ASSERT_NE(P, nullptr);
  EXPECT_EQ(P->Offset(), -30);
  EXPECT_EQ(P->Options(), (TChartOptions{coColorEachPoint, coShowInLegend}));
  ASSERT_EQ(P->Values().Count(), 3);
  EXPECT_NE(dynamic_cast<TVXPieChartValue*>(P->Values().Items(0)), nullptr);
  EXPECT_EQ(P->Values().Items(0)->Value(), -1.5);
  EXPECT_EQ(P->Values().Items(0)->Caption(), "minus");
  EXPECT_TRUE(std::isnan(P->Values().Items(1)->Value()));
  EXPECT_EQ(P->AxisExempt(), TXYSet{xyX});
  EXPECT_EQ(WriteComponent(*Read), Text);
}

} // namespace
} // namespace vx::test
