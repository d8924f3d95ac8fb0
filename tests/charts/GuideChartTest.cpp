// The guide chart: defaults, the lines on the recording canvas, the guide hit test, the
// hover cursor and rubber-band selection in a panel, adding, preview values, bad input and
// stored descriptions.

#include "../chart/PanelTestSupport.h"

#include "chart/ValuePalette.h"
#include "charts/GuideChart.h"
#include "platform/core/RecordingCanvas.h"
#include "platform/core/Streaming.h"
#include "tests/support/AxisRange.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace vx::test {
namespace {

// NaN and the infinities stand for coordinates a guide cannot be drawn at; Both is the two-way
// orientation set.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
const TLineOrientations Both{lnHorizontal, lnVertical};

using TLines = std::vector<std::pair<TPoint, TPoint>>;

// Guides on free axes fixed to 0..100 over the chart area (10, 20, 210, 120): a value
// (x, y) lies at pixel (10 + 2 x, 120 - y).
struct GuideChart : ::testing::Test {
  std::unique_ptr<TVXGuideChart> Chart = CreateUnique<TVXGuideChart>();
  TFixedAxes Axes{*Chart, 0, 100};
  TVXChartAxis& H = Axes.H;
  TVXChartAxis& V = Axes.V;
  TRecordingCanvas Canvas;
  TRect Area{10, 20, 210, 120};

  // Returns the line commands of one fresh draw as point pairs, in drawing order.
  TLines Draw() {
    Canvas.Clear();
    Chart->Draw(Canvas, Area);
    TLines R;
    for (const TCanvasCommand* C : Canvas.CommandsOf(copLine))
      R.emplace_back(C->Points[0], C->Points[1]);
    return R;
  }
};

TEST_F(GuideChart, DefaultsDashDotPenClearBrushHorizontalGuides) {
  EXPECT_NE(dynamic_cast<TVXGuideChartPen*>(&Chart->Pen()), nullptr);
  EXPECT_NE(dynamic_cast<TVXGuideChartBrush*>(&Chart->Brush()), nullptr);
  EXPECT_EQ(Chart->Pen().Style(), psDashDot);
  EXPECT_EQ(Chart->Pen().Width(), 1);
  EXPECT_EQ(Chart->Brush().Style(), bsClear);
  EXPECT_EQ(TVXGuideChartPen().Style(), psDashDot);
  EXPECT_EQ(TVXGuideChartBrush().Style(), bsClear);
  EXPECT_EQ(Chart->Options().ToBits(), 23u);
  EXPECT_TRUE(Chart->AxisExempt().Empty());
  TVXGuideChartValue* G = Chart->Values().Add(1, 2, "g", -1, {lnVertical});
  ASSERT_NE(G, nullptr);
  EXPECT_EQ(TVXGuideChartValue().Orientation().ToBits(), 1u);
  EXPECT_EQ(G->Orientation(), TLineOrientations{lnVertical});
  // Assign copies the orientation and the position.
  TVXGuideChartValue Copy;
  Copy.Assign(G);
  EXPECT_EQ(Copy.Orientation(), TLineOrientations{lnVertical});
  EXPECT_EQ(Copy.X(), 1);
}

TEST_F(GuideChart, LinesOfEachGuideAcrossTheArea) {
  // Value (50, 75) maps to row 120 - 75 = 45 and column 10 + 2 * 50 = 110. The horizontal line
  // spans the area's width, the vertical line its height.
  const std::pair<TPoint, TPoint> Across{{10, 45}, {210, 45}}, Down{{110, 20}, {110, 120}};
  struct TCase {
    const char* What;
    double X, Y;
    TLineOrientations O;
    TLines Expected;
  };
  // A non-finite coordinate drops only the line it would place. A finite one far outside puts its
  // pixel at INT_MAX, and the line is still drawn.
  const TCase Cases[] = {
      {"two-way", 50, 75, Both, {Across, Down}},
      {"horizontal", 50, 75, {lnHorizontal}, {Across}},
      {"vertical", 50, 75, {lnVertical}, {Down}},
      {"no orientation", 50, 75, {}, {}},
      {"NaN Y: no horizontal line", 50, NaN, Both, {Down}},
      {"infinite X: no vertical line", Inf, 75, Both, {Across}},
      {"nothing finite", -Inf, NaN, Both, {}},
      {"far outside the window",
       1e300,
       -1e300,
       Both,
       {{{10, INT_MAX}, {210, INT_MAX}}, {{INT_MAX, 20}, {INT_MAX, 120}}}},
  };
  for (const TCase& C : Cases) {
    // The values are cleared each case, so the draw holds one guide's lines only.
    Chart->Values().Clear();
    TVXGuideChartValue* G = Chart->Values().Add(C.X, C.Y, "", clRed, C.O);
    G->SetVisible(false); // hidden guides are drawn all the same
    EXPECT_EQ(Draw(), C.Expected) << C.What << "\n" << Canvas.Dump();
    for (const TCanvasCommand* L : Canvas.CommandsOf(copLine)) {
      EXPECT_EQ(L->Pen.Style, psDashDot);
      EXPECT_EQ(L->Pen.Width, 1);
      EXPECT_EQ(L->Pen.Color, Chart->Pen().Color()); // never the value's colour
    }
  }
  // The horizontal line lies at Y plus the vertical offset.
  Chart->Values().Clear();
  Chart->Values().Add(50, 75, "", -1, {lnHorizontal});
  Chart->SetOffsetVertical(10);
  Chart->SetOptions(Chart->Options() + coUseVerticalOffset);
  // Y 75 plus offset 10 is 85, which is row 120 - 85 = 35.
  EXPECT_EQ(Draw(), (TLines{{{10, 35}, {210, 35}}}));
}

TEST_F(GuideChart, ZoomingHidesNoGuide) {
  for (double X : {10.0, 50.0, 90.0})
    Chart->Values().Add(X, X, "", -1, Both);
  // A horizontal zoom window that none of the guides at 10, 50 and 90 lies in leaves all three
  // visible and drawn, two lines each.
  H.SetZoomMinimum(80);
  H.SetZoomMaximum(85);
  ASSERT_TRUE(H.IsZoomed());
  EXPECT_EQ(Chart->FirstVisible(), 0);
  EXPECT_EQ(Chart->LastVisible(), 2);
  EXPECT_EQ(Chart->VisibleValueCount(), 3);
  EXPECT_EQ(Draw().size(), 6u);
}

TEST(GuideValue, HitTestAnswersTheOrientationOfTheLineThatCrosses) {
  struct TCase {
    TLineOrientations O;
    TVXRealRect R; // Left, Top (low Y), Right, Bottom (high Y)
    double Offset;
    TLineOrientations Expected;
  };
  const TLineOrientations Horiz{lnHorizontal}, Vert{lnVertical}, None{};
  // The guide is at (50, 75). A rect answers the orientations whose line crosses it, limited to
  // the guide's own. The line at Y counts on the rect's Top but not on its Bottom, and offset 10
  // moves the horizontal line to 85.
  const TCase Cases[] = {
      {Horiz, {40, 70, 60, 80}, 0, Horiz}, {None, {40, 70, 60, 80}, 0, None},
      {Both, {0, 70, 10, 80}, 0, Both},    {Vert, {0, 70, 10, 80}, 0, None},
      {Horiz, {0, 70, 10, 80}, 0, Horiz},  {Both, {45, 0, 55, 10}, 0, Both},
      {Horiz, {45, 0, 55, 10}, 0, None},   {Vert, {45, 0, 55, 10}, 0, Vert},
      {Both, {0, 0, 10, 10}, 0, None},     {Horiz, {0, 70, 10, 75}, 0, None}, // edge excluded
      {Horiz, {0, 75, 10, 76}, 0, Horiz},  {Horiz, {0, 80, 10, 90}, 10, Horiz},
      {Horiz, {0, 70, 10, 80}, 10, None},
  };
  TVXGuideChartValue G;
  G.SetX(50);
  G.SetY(75);
  for (const TCase& C : Cases) {
    G.SetOrientation(C.O);
    EXPECT_EQ(G.GuideHit(C.R, C.Offset), C.Expected)
        << C.O.ToBits() << " (" << C.R.Left << ", " << C.R.Top << ", " << C.R.Right << ", "
        << C.R.Bottom << ") +" << C.Offset;
  }
  // Outside a chart IsInRect tests without offset, with the selection modes of the base.
  G.SetOrientation(Horiz);
  EXPECT_TRUE(G.IsInRect({0, 70, 10, 80}, 0));
  EXPECT_TRUE(G.IsInRect({0, 70, 10, 80}, 2));
  EXPECT_FALSE(G.IsInRect({0, 70, 10, 80}, 1));
  EXPECT_FALSE(G.IsInRect({0, 0, 10, 10}, 0));
}

TEST(GuideValue, IsInRectTestsWhereTheChartDrawsTheLine) {
  auto Chart = CreateUnique<TVXGuideChart>();
  TVXGuideChartValue* G = Chart->Values().Add(50, 75, "", -1, {lnHorizontal});
  Chart->SetOffsetVertical(10);
  // Inside a chart the test follows the drawn line. The offset applies only once
  // coUseVerticalOffset is on, which moves the line from 75 to 85.
  EXPECT_TRUE(G->IsInRect({0, 70, 10, 80}, 0)); // the offset is off
  Chart->SetOptions(Chart->Options() + coUseVerticalOffset);
  EXPECT_FALSE(G->IsInRect({0, 70, 10, 80}, 0));
  EXPECT_TRUE(G->IsInRect({0, 80, 10, 90}, 0));
}

// A panel with the plot (14, 39, 386, 261) and one value per pixel: x = px - 14,
// y = 261 - py.
class GuidePanel : public ::testing::Test {
protected:
  std::unique_ptr<TTestPanel> Owned = CreateUnique<TTestPanel>();
  TTestPanel& Panel = *Owned;
  TTestHost Host{Panel};
  TVXGuideChart* Chart = nullptr;

  // The cursor starts at crDefault. One paint lays the panel out, so the plot rectangle can be
  // checked before the guides are added.
  void SetUp() override {
    Screen().SetCursor(crDefault);
    Chart = Create<TVXGuideChart>(&Panel);
    Panel.HideAxes();
    FixRange(*Panel.BottomAxis(), 0, 372);
    FixRange(*Panel.LeftAxis(), 0, 222);
    TRecordingCanvas Canvas;
    Panel.PaintTo(Canvas);
    ASSERT_EQ(Panel.ChartRect(), TRect(14, 39, 386, 261));
    Panel.SetUserActions({cuaSelection});
    TVXGuideChartValues& V = Chart->Values();
    V.Add(100, 100, "horizontal", -1, {lnHorizontal});   // py 161
    V.Add(300, 100, "vertical", -1, {lnVertical});       // px 314
    V.Add(50, 200, "two-way", -1, Both);                 // px 64, py 61
    V.Add(150, 150, "none", -1, {});                     // px 164, py 111
    V.Add(0, 20, "hidden", -1, Both)->SetVisible(false); // px 14, py 241
  }
  void TearDown() override { Screen().SetCursor(crDefault); }
  // The cursor is set to crHandPoint first, so an expected crDefault proves the move itself reset
  // it.
  TCursor HoverAt(int X, int Y) {
    Screen().SetCursor(crHandPoint);
    Panel.MouseMove({}, X, Y);
    return Screen().Cursor();
  }
};

TEST_F(GuidePanel, HoverShowsTheDirectionInWhichTheLineCouldMove) {
  struct TCase {
    const char* What;
    TPoint At;
    TCursor Expected;
  };
  // A horizontal guide answers from 3 rows above to at least 2 below its row; a vertical one
  // answers from 2 columns left to 3 right. The cursor names the direction the line would move.
  const TCase Cases[] = {
      {"on a horizontal guide", {200, 161}, crVSplit},
      {"anywhere along it", {380, 161}, crVSplit},
      {"3 pixels above it", {200, 158}, crVSplit},
      {"2 pixels below it", {200, 163}, crVSplit},
      {"4 pixels away", {200, 165}, crDefault},
      {"on a vertical guide", {314, 100}, crHSplit},
      {"2 pixels left of it", {312, 200}, crHSplit},
      {"3 pixels right of it", {317, 200}, crHSplit},
      {"3 pixels left of it", {311, 200}, crDefault},
      {"the later guide wins where two cross", {314, 161}, crHSplit},
      {"the crossing of a two-way guide", {64, 61}, crCross},
      {"its vertical line", {64, 150}, crCross},
      {"its horizontal line", {250, 61}, crCross},
      {"a guide without orientation", {164, 111}, crDefault},
      {"a hidden guide", {200, 241}, crDefault},
      {"away from every line", {250, 200}, crDefault},
  };
  for (const TCase& C : Cases)
    EXPECT_EQ(HoverAt(C.At.X, C.At.Y), C.Expected) << C.What;
  // On its own, the chart leaves the cursor alone away from its lines.
  Screen().SetCursor(crHandPoint);
  // Away from its lines, UpdateCursor keeps whatever cursor was set, and no guide is in the point
  // rect.
  Chart->UpdateCursor({250, 200, 250, 200});
  EXPECT_EQ(Screen().Cursor(), crHandPoint);
  EXPECT_FALSE(Chart->HasValueInRect({250, 200, 250, 200}));
  // An inverted axis gives its edges the other way round: the same neighbourhood.
  Panel.BottomAxis()->SetOptions(Panel.BottomAxis()->Options() + axInverted);
  // Value 300 is now at column 14 + 372 - 300 = 86, and two columns left of it still hits.
  EXPECT_EQ(HoverAt(14 + 372 - 300, 100), crHSplit);
  EXPECT_EQ(HoverAt(14 + 372 - 302, 100), crHSplit);
}

TEST_F(GuidePanel, RubberBandSelectionKeepsItsRectangle) {
  const TShiftState CtrlLeft{ssCtrl, ssLeft};
  // A Ctrl-drag with the left button draws the selection band from From to To.
  const auto Drag = [&](TPoint From, TPoint To) {
    Panel.MouseDown(mbLeft, CtrlLeft, From.X, From.Y);
    Panel.MouseMove(CtrlLeft, To.X, To.Y);
    Panel.MouseUp(mbLeft, {ssCtrl}, To.X, To.Y);
  };
  TVXGuideChartValue& Horizontal = *Chart->Values().Items(0);
  Drag({100, 150}, {200, 159}); // the line at py 161 is 2 pixels below the band
  EXPECT_FALSE(Horizontal.Selected());
  // Extending to row 170 takes in the line. The other guides' lines lie outside the band, so
  // exactly one is selected.
  Drag({100, 150}, {200, 170});
  EXPECT_TRUE(Horizontal.Selected());
  EXPECT_EQ(Chart->Values().SelectedCount(), 1);
}

TEST(GuideValues, AddIsOneChangeAndReportsAValueAHandlerRemoved) {
  auto Chart = CreateUnique<TVXGuideChart>();
  int Changes = 0;
  Chart->SetOnValueChange([&Changes](TObject*, TVXChartValue*) { ++Changes; });
  // Add with all its settings raises exactly one value-change notification.
  TVXGuideChartValue* G = Chart->Values().Add(1, 2, "g", clRed, Both);
  ASSERT_NE(G, nullptr);
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(G->Caption(), "g");
  EXPECT_EQ(G->Color(), clRed);
  EXPECT_EQ(G->Orientation(), Both);
  Changes = 0;
  // Setting the same orientation is no change; a different one notifies once.
  G->SetOrientation(Both);
  EXPECT_EQ(Changes, 0);
  G->SetOrientation({});
  EXPECT_EQ(Changes, 1);
  // A handler that clears the values during Add makes Add return nullptr and leave none.
  Chart->SetOnValueChange([&Chart](TObject*, TVXChartValue*) { Chart->Values().Clear(); });
  EXPECT_EQ(Chart->Values().Add(3, 4, "", -1, Both), nullptr);
  EXPECT_EQ(Chart->Values().Count(), 0);
}

TEST(GuideValues, PreviewValuesAreTwoHorizontalGuides) {
  auto Chart = CreateUnique<TVXGuideChart>();
  Chart->SetPreview(true);
  ASSERT_EQ(Chart->Values().Count(), 2);
  for (int I = 0; I < 2; ++I) {
    const TVXGuideChartValue& G = *Chart->Values().Items(I);
    EXPECT_EQ(G.X(), 50);
    EXPECT_EQ(G.Y(), I == 0 ? 10 : 75);
    EXPECT_EQ(G.Caption(), "");
    EXPECT_EQ(G.Orientation(), TLineOrientations{lnHorizontal});
  }
  EXPECT_TRUE(Chart->Preview());
}

TEST_F(GuideChart, BadInputDrawsASanePicture) {
  // Thousands of guides: two lines each, one walk.
  for (int I = 0; I < 5000; ++I)
    Chart->Values().Add(I % 100, I % 100, "", -1, Both);
  // 5000 two-way guides give 10000 lines in one draw.
  EXPECT_EQ(Draw().size(), 10000u);
  // An axis whose window has no width puts every guide at one pixel of the area.
  Chart->Values().Clear();
  Chart->Values().Add(30, 40, "", -1, Both);
  FixRange(H, 50, 50);
  FixRange(V, 50, 50);
  const TLines Lines = Draw();
  ASSERT_EQ(Lines.size(), 2u);
  // Both lines still span the area: the horizontal from column 10 to 210, the vertical from row 20
  // to 120.
  EXPECT_EQ(Lines[0].first.X, 10);
  EXPECT_EQ(Lines[0].second.X, 210);
  EXPECT_EQ(Lines[1].first.Y, 20);
  EXPECT_EQ(Lines[1].second.Y, 120);
  // No axes: nothing.
  Chart->SetHorizAxisObject(nullptr);
  EXPECT_TRUE(Draw().empty());
}

TEST(GuideStored, RoundTripKeepsOrientationsAndLeavesTheInitialPenAndBrushOut) {
  TComponent Form; // the form: a plain component is enough to own and name the chart
  Form.SetName("Form1");
  auto* Guide = Create<TVXGuideChart>(&Form);
  Guide->SetName("Guides");
  Guide->Values().Add(1, 2, "h", -1, {lnHorizontal});
  std::string Text = WriteComponent(Form);
  // With only a horizontal guide and the initial pen and brush, no Style, Width or Orientation
  // property is written.
  for (const char* Absent : {"\"Style\"", "\"Width\"", "\"Orientation\""})
    EXPECT_EQ(Text.find(Absent), std::string::npos) << Absent << "\n" << Text;
  Guide->Values().Add(3, NaN, "v", -1, {lnVertical});
  Guide->Values().Add(5, 6, "none", -1, {});
  Guide->Values().Add(7, 8, "both", -1, Both);
  // A changed pen style must be written and read back, while the brush stays at its initial
  // bsClear.
  Guide->Pen().SetStyle(psDot);
  Text = WriteComponent(Form);
  SCOPED_TRACE(Text);
  std::unique_ptr<TComponent> Read = ReadComponent(Text);
  auto* G = dynamic_cast<TVXGuideChart*>(Read->Components(0));
  ASSERT_NE(G, nullptr);
  EXPECT_EQ(G->Pen().Style(), psDot);
  EXPECT_EQ(G->Brush().Style(), bsClear);
  ASSERT_EQ(G->Values().Count(), 4);
  const TLineOrientations Expected[] = {{lnHorizontal}, {lnVertical}, {}, Both};
  for (int I = 0; I < 4; ++I)
    EXPECT_EQ(G->Values().Items(I)->Orientation(), Expected[I]) << I;
  // A NaN Y survives the round trip.
  EXPECT_TRUE(std::isnan(G->Values().Items(1)->Y()));
  EXPECT_EQ(G->Values().Items(3)->X(), 7);
  // Writing the read form again gives the same text.
  EXPECT_EQ(WriteComponent(*Read), Text);
}

} // namespace
} // namespace vx::test
