// The axis layout and painting through the recording canvas (7 x 13 pixels per character
// with the default font): the room each band takes, where labels go and which are
// skipped, ticks, minor ticks and grid lines, and inputs that must neither hang nor
// overflow.

#include "ChartTestSupport.h"

#include "chart/Axis.h"
#include "graphics/Text.h"
#include "platform/core/RecordingCanvas.h"
#include "tests/support/XYChart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace vx::test {
namespace {

// A free axis with one bound chart, a fixed range and the recording canvas.
struct TAxisScene {
  std::unique_ptr<TProbeChart> Chart = CreateUnique<TProbeChart>();
  TVXChartAxis Axis;
  TRecordingCanvas Canvas;

  TAxisScene() {
    Chart->Values().AddValues({1});
    Place(caBottom);
    Range(0, 100);
    Axis.Title().SetText("Title");
  }
  void Place(TVXChartAxisLocation Location) {
    Axis.SetLocation(Location);
    if (Axis.IsHorizontal()) {
      Chart->SetVertAxisObject(nullptr);
      Chart->SetHorizAxisObject(&Axis);
    } else {
      Chart->SetHorizAxisObject(nullptr);
      Chart->SetVertAxisObject(&Axis);
    }
  }
  void Range(double Lo, double Hi) {
    Axis.SetOptions(Axis.Options() - axAutomaticMinimum - axAutomaticMaximum);
    Axis.SetMaximum(std::max(Hi, Axis.Maximum()));
    Axis.SetMinimum(Lo);
    Axis.SetMaximum(Hi);
    Axis.Unzoom();
  }
  // As the panel does: measure, then paint what was measured.
  void Paint(const TRect& R) {
    Axis.Measure(Canvas, R);
    Canvas.Clear();
    Axis.Paint(Canvas, R);
  }
  std::vector<const TCanvasCommand*> Lines(TColor PenColor) const {
    std::vector<const TCanvasCommand*> Out;
    for (const TCanvasCommand* C : Canvas.CommandsOf(copLine))
      if (C->Pen.Color == PenColor) Out.push_back(C);
    return Out;
  }
  // Ticks are drawn in clGray, grid lines with the dotted pen, the axis line in black.
  std::vector<const TCanvasCommand*> GridLines() const {
    std::vector<const TCanvasCommand*> Out;
    for (const TCanvasCommand* C : Canvas.CommandsOf(copLine))
      if (C->Pen.Style == psDot) Out.push_back(C);
    return Out;
  }
  std::vector<const TCanvasCommand*> AxisLines() const {
    std::vector<const TCanvasCommand*> Out;
    for (const TCanvasCommand* C : Canvas.CommandsOf(copLine))
      if (C->Pen.Color == clBlack && C->Pen.Style == psSolid) Out.push_back(C);
    return Out;
  }
};

struct AxisDraw : ::testing::Test, TAxisScene {};

TEST_F(AxisDraw, ABottomAxisMeasuresItsBands) {
  // Title 13 + margins 2 x 3, labels 13, ticks 4 by default.
  const struct {
    const char* Name;
    std::function<void(TAxisScene&)> Change;
    int Height;
  } Cases[] = {
      {"defaults", [](TAxisScene&) {}, 13 + 6 + 13 + 4},
      {"empty title keeps its band", [](TAxisScene& F) { F.Axis.Title().SetText(""); }, 36},
      {"no tick length", [](TAxisScene& F) { F.Axis.Grid().SetTickLength(0); }, 32},
      {"inner ticks only",
       [](TAxisScene& F) {
         F.Axis.Grid().SetTickLength(0);
         F.Axis.Grid().SetInnerLength(5);
       },
       32},
      {"no tick marks", [](TAxisScene& F) { F.Axis.Grid().SetDrawOptions({goDrawMajorGrid}); }, 32},
      {"grid hidden", [](TAxisScene& F) { F.Axis.Grid().SetVisible(false); }, 32},
      {"labels hidden", [](TAxisScene& F) { F.Axis.Labels().SetVisible(false); }, 23},
      {"title hidden", [](TAxisScene& F) { F.Axis.Title().SetVisible(false); }, 17},
      {"chart hidden", [](TAxisScene& F) { F.Chart->SetVisible(false); }, 23},
      {"empty window", [](TAxisScene& F) { F.Range(5, 5); }, 23},
      {"infinite window", [](TAxisScene& F) { F.Range(-1e308, 1e308); }, 23},
      {"inward by half", [](TAxisScene& F) { F.Axis.SetInwardPosition(50); }, 50 + 36},
      {"title margin", [](TAxisScene& F) { F.Axis.SetTitleMargin(10); }, 13 + 20 + 13 + 4},
  };
  for (const auto& C : Cases) {
    TAxisScene F;
    C.Change(F);
    F.Axis.Measure(F.Canvas, Rect(0, 0, 400, 100));
    EXPECT_EQ(F.Axis.UsedHeight(), C.Height) << C.Name;
    EXPECT_EQ(F.Axis.UsedWidth(), 0) << C.Name;
    EXPECT_TRUE(F.Canvas.Commands().empty()) << C.Name << "\n" << F.Canvas.Dump();
    // Painting leaves the rectangle's extents.
    F.Axis.Paint(F.Canvas, Rect(0, 0, 400, 100));
    EXPECT_EQ(F.Axis.UsedHeight(), 100) << C.Name;
    EXPECT_EQ(F.Axis.UsedWidth(), 400) << C.Name;
    EXPECT_FALSE(F.Axis.Painting());
  }
}

TEST_F(AxisDraw, SideAxesMeasureTitleLabelsAndTicks) {
  // A title turned by 90 degrees is 14 pixels wide with a line of 7 (the turned box is
  // two lines wide); labels of 6 pixels per character, "1,000" the widest at 30.
  Axis.Title().Font().SetHeight(-6);
  Axis.Labels().Font().SetHeight(-10);
  Axis.SetFormat("#,##0");
  Range(0, 1000);
  for (const auto& [Location, Angle, Width] :
       {std::tuple{caLeft, 90, 51}, std::tuple{caRight, 270, 52}}) {
    Place(Location);
    Axis.Title().SetAngle(Angle);
    Axis.Measure(Canvas, Rect(0, 0, 200, 400));
    EXPECT_EQ(Axis.UsedWidth(), Width) << Location;
    EXPECT_EQ(Axis.UsedHeight(), 0);
    EXPECT_EQ(Axis.MaxLabelWidth(), 30);
  }
  // Without tick marks the axis line runs along the label band.
  Axis.Grid().SetDrawOptions({goDrawMajorGrid});
  Paint(Rect(0, 0, 200, 400));
  const auto Line = AxisLines();
  ASSERT_EQ(Line.size(), 1u) << Canvas.Dump();
  EXPECT_EQ(Line[0]->Points[0], (TPoint{200 - 14 - 3 - 30 - 1, 0}));
  EXPECT_EQ(Line[0]->Points[1], (TPoint{200 - 14 - 3 - 30 - 1, 400}));
}

TEST_F(AxisDraw, LabelsOverlappingTheLastDrawnAreSkipped) {
  // Labels 30 pixels wide ("00070" at 6 pixels a character) every 10 pixels, centred:
  // drawn, skipped, skipped, drawn (the fourth shares an edge with the first).
  Axis.Labels().Font().SetHeight(-10);
  Axis.SetFormat("00000");
  Axis.SetLabelIncrement(10);
  Paint(Rect(0, 0, 100, 60));
  EXPECT_EQ(Canvas.Texts(),
            (std::vector<std::string>{"Title", "00100", "00070", "00040", "00010"}));
  const auto Texts = Canvas.CommandsOf(copTextOut);
  // Centred on the tick, at the top of the band (a line of 12 below the title's 19).
  const int LabelTop = 60 - 19 - 12;
  EXPECT_EQ(Texts[1]->Points[0], (TPoint{100 - 15, LabelTop}));
  EXPECT_EQ(Texts[4]->Points[0], (TPoint{10 - 15, LabelTop}));
  EXPECT_EQ(Axis.MaxLabelWidth(), 30); // every label counted, drawn or not

  // A label wider than the axis is drawn once, the rest skipped.
  Axis.SetFormat("0000000000000000000000000");
  Paint(Rect(0, 0, 100, 60));
  EXPECT_EQ(Canvas.Texts().size(), 2u);
}

TEST_F(AxisDraw, LabelPlacementOnEachSide) {
  // The right axis anchors on the widest label of the measurement before the paint; the
  // left one on its outer edge; both centred on the tick along the axis.
  Axis.Title().SetVisible(false);
  Axis.SetLabelIncrement(50);
  Axis.SetFormat("0");
  const struct {
    TVXChartAxisLocation Location;
    TAlignment Alignment;
    TPoint First; // the text of the top value 100
  } Cases[] = {
      {caLeft, taCenter, {0, -6}},           {caLeft, taLeftJustify, {0, -13}},
      {caLeft, taRightJustify, {0, 0}},      {caRight, taCenter, {200 - 21, -6}},
      {caBottom, taCenter, {200 - 10, 100}}, {caBottom, taLeftJustify, {200 - 21, 100}},
      {caTop, taRightJustify, {200, 0}},
  };
  for (const auto& C : Cases) {
    Place(C.Location);
    Axis.Labels().SetAlignment(C.Alignment);
    const TRect R = Axis.IsHorizontal() ? Rect(0, 0, 200, 113) : Rect(0, 0, 200, 200);
    Paint(R);
    const auto Texts = Canvas.CommandsOf(copTextOut);
    ASSERT_EQ(Texts.size(), 3u) << C.Location << "\n" << Canvas.Dump();
    EXPECT_EQ(Texts[0]->Text, "100");
    EXPECT_EQ(Texts[0]->Points[0], C.First) << C.Location << " " << C.Alignment;
  }
}

TEST_F(AxisDraw, TicksMinorTicksAndGridLines) {
  // 0..40 over 400 pixels with a step of 10: majors every 100 pixels, three minor ticks
  // at 2.5, 5 and 7.5 below each, inside the grid rectangle only.
  Range(0, 40);
  Axis.SetLabelIncrement(10);
  Axis.Grid().SetDrawOptions({goDrawMajorGrid, goDrawMinorGrid, goDrawTickMarks});
  Axis.Grid().SetInnerLength(3);
  Paint(Rect(0, 0, 400, 100));
  const int Y0 = 100 - 19 - 13 - 4; // the axis line: title, labels and ticks above it
  const auto Line = AxisLines();
  ASSERT_EQ(Line.size(), 1u);
  EXPECT_EQ(Line[0]->Points[0], (TPoint{0, Y0}));

  std::vector<int> Majors;
  std::vector<int> Minors;
  for (const TCanvasCommand* C : Lines(clGray)) {
    const TPoint A = C->Points[0];
    const TPoint B = C->Points[1];
    ASSERT_EQ(A.X, B.X);
    if (A == TPoint{A.X, Y0 + 4} && B == TPoint{A.X, Y0 - 3})
      Majors.push_back(A.X);
    else if (A == TPoint{A.X, Y0} && B == TPoint{A.X, Y0 + 2})
      Minors.push_back(A.X);
    else
      ADD_FAILURE() << C->ToString();
  }
  EXPECT_EQ(Majors, (std::vector<int>{400, 300, 200, 100, 0}));
  EXPECT_EQ(Minors, (std::vector<int>{375, 350, 325, 275, 250, 225, 175, 150, 125, 75, 50, 25}));
  // Grid lines from the axis line to the top of the grid rectangle.
  const auto Major = GridLines();
  ASSERT_EQ(Major.size(), 5u);
  EXPECT_EQ(Major[1]->Points[0], (TPoint{300, Y0}));
  EXPECT_EQ(Major[1]->Points[1], (TPoint{300, 0}));
  EXPECT_EQ(Lines(clInactiveBorder).size(), 12u);
}

TEST_F(AxisDraw, MinorTicksSurviveWithoutATickBand) {
  // Without a tick band the points of a bottom or right axis lie on the grid rectangle's
  // far edge; only the coordinate along the axis decides, so every side keeps as many.
  Range(0, 40);
  Axis.SetLabelIncrement(10);
  for (const bool TickMarks : {true, false}) {
    std::vector<std::size_t> Counts;
    for (const TVXChartAxisLocation L : {caLeft, caRight, caBottom, caTop}) {
      Place(L);
      Axis.Grid().SetTickLength(0);
      Axis.Grid().SetInnerLength(TickMarks ? 3 : 0);
      Axis.Grid().SetDrawOptions(TickMarks ? TAxisDrawGridOptions{goDrawTickMarks}
                                           : TAxisDrawGridOptions{goDrawMinorGrid});
      Paint(Rect(0, 0, 400, 400));
      EXPECT_EQ(Axis.Grid().TickSpace(), 0);
      Counts.push_back(Lines(TickMarks ? clGray : clInactiveBorder).size());
    }
    EXPECT_EQ(Counts, std::vector<std::size_t>(4, TickMarks ? 5u + 12u : 12u)) << TickMarks;
  }
}

TEST_F(AxisDraw, GridLinesNeedNoTickMarks) {
  Axis.SetLabelIncrement(25);
  Axis.Grid().SetDrawOptions({goDrawMajorGrid});
  Paint(Rect(0, 0, 400, 100));
  EXPECT_EQ(GridLines().size(), 5u);
  EXPECT_TRUE(Lines(clGray).empty());
  // An empty option set draws nothing.
  Axis.Grid().SetDrawOptions({});
  Paint(Rect(0, 0, 400, 100));
  EXPECT_TRUE(GridLines().empty());
  EXPECT_EQ(Canvas.Count(copLine), 1u);
}

TEST_F(AxisDraw, HiddenLabelsKeepTicksAndGrid) {
  // Labels hidden from the start: the step is still computed, nothing is printed and the
  // band takes no room.
  TVXChartAxis Fresh;
  Fresh.SetLocation(caBottom);
  Fresh.SetOptions({axShowGrid});
  Fresh.SetMaximum(100);
  Fresh.SetMinimum(-1);
  Fresh.SetMinimum(0);
  Chart->SetHorizAxisObject(&Fresh);
  Fresh.Measure(Canvas, Rect(0, 0, 400, 100));
  EXPECT_EQ(Fresh.UsedHeight(), 4);
  Fresh.Paint(Canvas, Rect(0, 0, 400, 100));
  EXPECT_TRUE(Canvas.Texts().empty());
  EXPECT_FALSE(GridLines().empty());
  EXPECT_FALSE(Lines(clGray).empty());
}

TEST_F(AxisDraw, NoGridFromAnEarlierPaint) {
  Paint(Rect(0, 0, 400, 100));
  ASSERT_FALSE(GridLines().empty());
  // Its only chart hidden (or its window emptied), the axis shows title and line only.
  Chart->SetVisible(false);
  Paint(Rect(0, 0, 400, 100));
  EXPECT_EQ(Canvas.Texts(), std::vector<std::string>{"Title"});
  EXPECT_EQ(Canvas.Count(copLine), 1u) << Canvas.Dump();
  Chart->SetVisible(true);
  Range(5, 5);
  Paint(Rect(0, 0, 400, 100));
  EXPECT_EQ(Canvas.Texts(), std::vector<std::string>{"Title"});
  EXPECT_EQ(Canvas.Count(copLine), 1u);
}

TEST_F(AxisDraw, InwardPositionMovesTheAxisIntoThePlot) {
  Paint(Rect(0, 0, 400, 300));
  const auto Before = Canvas.CommandsOf(copTextOut);
  std::vector<TPoint> Was;
  for (const TCanvasCommand* C : Before)
    Was.push_back(C->Points[0]);
  const TPoint LineWas = AxisLines()[0]->Points[0];
  Axis.SetInwardPosition(50);
  Paint(Rect(0, 0, 400, 300));
  const auto After = Canvas.CommandsOf(copTextOut);
  ASSERT_EQ(After.size(), Was.size());
  for (std::size_t I = 0; I < Was.size(); ++I)
    EXPECT_EQ(After[I]->Points[0], (TPoint{Was[I].X, Was[I].Y - 150})) << After[I]->Text;
  EXPECT_EQ(AxisLines()[0]->Points[0], (TPoint{LineWas.X, LineWas.Y - 150}));
}

TEST_F(AxisDraw, CaptionLabelsShowTheLastValueAtOrBelow) {
  Chart->Values().Clear();
  for (const char* Caption : {"A", "B", "C", "D"})
    Chart->Values().AddValues({0}, -1, Caption);
  Range(0, 3);
  Axis.Title().SetVisible(false);
  const struct {
    double Increment;
    bool Snap;
    std::vector<std::string> Texts;
  } Cases[] = {
      {1, true, {"D", "C", "B", "A"}},
      {2, true, {"C", "A"}},
      {2, false, {"D", "B"}},
      {0.5, true, {"D", "C", "C", "B", "B", "A", "A"}},
  };
  for (const auto& C : Cases) {
    Axis.SetLabelIncrement(C.Increment);
    Axis.SetSnapGrid(C.Snap);
    Paint(Rect(0, 0, 600, 50));
    EXPECT_EQ(Canvas.Texts(), C.Texts) << C.Increment << " " << C.Snap;
  }
}

TEST_F(AxisDraw, SortedTwoDimensionalCaptionsAreFoundAsTheCursorFindsThem) {
  // Numbers along the axis in dimension 0 of two-dimensional values, sorted or not: the
  // halving search of sorted values gives what the cursor gives.
  for (const bool Sorted : {false, true}) {
    auto C = CreateUnique<TXYChart>();
    TVXChartValues& V = C->Values();
    const double Xs[] = {0, 1, 1, 4, 9};
    const char* Captions[] = {"a", "b", "c", "d", "e"};
    for (int I = 0; I < 5; ++I)
      V.AddValues({Xs[I], 0}, -1, Captions[I]);
    V.SetSorted(Sorted);
    C->SetHorizAxisObject(&Axis);
    Chart->SetHorizAxisObject(nullptr);
    Range(0, 10);
    Axis.Title().SetVisible(false);
    Axis.SetLabelIncrement(1);
    Axis.SetLabelStyle(alsCaption);
    Paint(Rect(0, 0, 1000, 50));
    EXPECT_EQ(Canvas.Texts(),
              (std::vector<std::string>{"e", "e", "d", "d", "d", "d", "d", "c", "c", "c", "a"}))
        << Sorted;
    C->SetHorizAxisObject(nullptr);
    Chart->SetHorizAxisObject(&Axis);
  }
}

TEST_F(AxisDraw, TurnedLabelsStayInTheirBand) {
  // Labels turned by 90 degrees: the band holds their boxes (a text 21 wide and 13 high
  // turns into a box 26 wide and 47 high), and each box lies inside it.
  Axis.SetLabelIncrement(50);
  Axis.SetFormat("0");
  Axis.Labels().SetAngle(90);
  const TRect R = Rect(0, 0, 400, 200);
  Axis.Measure(Canvas, R);
  EXPECT_EQ(Axis.UsedHeight(), 19 + 47 + 4);
  EXPECT_EQ(Axis.MaxLabelHeight(), 47);
  Canvas.Clear();
  Axis.Paint(Canvas, R);
  const auto Texts = Canvas.CommandsOf(copTextOut);
  ASSERT_EQ(Texts.size(), 4u); // the title and 100, 50, 0
  TRecordingCanvas Measure;
  Measure.Font().Assign(&Axis.Labels().Font());
  for (std::size_t I = 1; I < Texts.size(); ++I) {
    TSize Size;
    TPoint Offset;
    GetRotatedTextExtent(Measure, 90, Texts[I]->Text, Size, Offset);
    const TPoint Corner{Texts[I]->Points[0].X - Offset.X, Texts[I]->Points[0].Y - Offset.Y};
    EXPECT_GE(Corner.Y, 200 - 19 - 47) << Texts[I]->Text;
    EXPECT_LE(Corner.Y + Size.cy, 200 - 19) << Texts[I]->Text;
  }
  // Upright again: one line high, as before.
  Axis.Labels().SetAngle(0);
  Axis.Measure(Canvas, R);
  EXPECT_EQ(Axis.UsedHeight(), 19 + 13 + 4);
}

TEST_F(AxisDraw, AGridRectangleLeftEmptyDrawsNoLinesBackAcrossTheBands) {
  // Labels wider than the whole rectangle leave an inverted grid rectangle.
  Place(caLeft);
  Axis.SetFormat("0000000000000000000000000000000000000000");
  Paint(Rect(0, 0, 50, 300));
  EXPECT_TRUE(GridLines().empty());
  EXPECT_FALSE(Lines(clGray).empty()); // the ticks stay on the axis line
}

TEST_F(AxisDraw, DrawingEventsFireAroundThePaintAndPaintingIsResetOnThrow) {
  std::vector<std::string> Log;
  Axis.SetOnDrawing([&](TObject*, TCanvas*, TRect, bool&) { Log.push_back("drawing"); });
  Axis.SetOnDraw(
      [&](TObject*, TCanvas*, TRect) { Log.push_back(Axis.Painting() ? "painting" : "draw"); });
  Axis.Paint(Canvas, Rect(0, 0, 400, 100));
  EXPECT_EQ(Log, (std::vector<std::string>{"drawing", "draw"}));
  Axis.Title().SetOnDrawing([&](TObject*, TCanvas*, TRect, bool&) {
    EXPECT_TRUE(Axis.Painting());
    throw std::runtime_error("title");
  });
  EXPECT_THROW(Axis.Paint(Canvas, Rect(0, 0, 400, 100)), std::runtime_error);
  EXPECT_FALSE(Axis.Painting());
}

TEST_F(AxisDraw, AHandlerMayDestroyTheAxisWhileItPaints) {
  auto Owned = std::make_unique<TVXChartAxis>();
  Owned->SetLocation(caBottom);
  Owned->SetMaximum(100);
  Chart->SetHorizAxisObject(Owned.get());
  for (const bool InGrid : {false, true}) {
    if (!Owned) {
      Owned = std::make_unique<TVXChartAxis>();
      Owned->SetLocation(caBottom);
      Owned->SetMaximum(100);
      Chart->SetHorizAxisObject(Owned.get());
    }
    TVXChartGraphic& Sender = InGrid ? static_cast<TVXChartGraphic&>(Owned->Grid())
                                     : static_cast<TVXChartGraphic&>(Owned->Title());
    Sender.SetOnDrawing([&](TObject*, TCanvas*, TRect, bool&) { Owned.reset(); });
    Owned->Paint(Canvas, Rect(0, 0, 400, 100));
    EXPECT_EQ(Owned, nullptr) << InGrid;
    EXPECT_EQ(Chart->HorizAxisObject(), nullptr);
  }
}

// ---------------------------------------------------------------- the grid's settings

TEST(AxisGrid, SettersCorrectNegativesAndNotifyOnlyChanges) {
  TVXChartAxis Axis;
  TVXAxisGrid& G = Axis.Grid();
  EXPECT_EQ(G.DrawOptions().ToBits(), 5u);
  EXPECT_EQ(G.GridPen().Style(), psDot);
  EXPECT_EQ(G.MinorGridPen().Color(), clInactiveBorder);
  EXPECT_EQ(G.TicksPen().Color(), clGray);
  int Changes = 0;
  Axis.SetOnChange([&](TObject*) { ++Changes; });
  const struct {
    const char* Name;
    void (TVXAxisGrid::*Set)(int);
    int (TVXAxisGrid::*Get)() const;
    int Initial;
  } Cases[] = {
      {"MinorTickCount", &TVXAxisGrid::SetMinorTickCount, &TVXAxisGrid::MinorTickCount, 3},
      {"TickLength", &TVXAxisGrid::SetTickLength, &TVXAxisGrid::TickLength, 4},
      {"MinorTickLength", &TVXAxisGrid::SetMinorTickLength, &TVXAxisGrid::MinorTickLength, 2},
      {"InnerLength", &TVXAxisGrid::SetInnerLength, &TVXAxisGrid::InnerLength, 0},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ((G.*C.Get)(), C.Initial) << C.Name;
    Changes = 0;
    (G.*C.Set)(C.Initial); // unchanged: silent
    EXPECT_EQ(Changes, 0) << C.Name;
    (G.*C.Set)(-7);
    EXPECT_EQ((G.*C.Get)(), 0) << C.Name;
    EXPECT_EQ(Changes, C.Initial == 0 ? 0 : 1) << C.Name;
    (G.*C.Set)(9);
    EXPECT_EQ((G.*C.Get)(), 9) << C.Name;
  }
  Changes = 0;
  G.TicksPen().SetColor(clRed); // an owned pen's change reaches the axis's owner
  EXPECT_EQ(Changes, 1);
  // Visible and axShowGrid follow each other both ways, one notification each.
  Changes = 0;
  G.SetVisible(false);
  EXPECT_FALSE(Axis.Options().Contains(axShowGrid));
  EXPECT_EQ(Changes, 1);
  Axis.SetOptions(Axis.Options() + axShowGrid);
  EXPECT_TRUE(G.Visible());
  EXPECT_EQ(Changes, 2);

  // Assign copies the settings and pens, then Visible, with one notification.
  TVXAxisGrid Source;
  Source.SetMinorTickCount(1);
  Source.SetDrawOptions({goDrawMinorGrid});
  Source.SetInnerLength(6);
  Source.GridPen().SetWidth(2);
  Source.SetVisible(false);
  Changes = 0;
  Axis.SetGrid(Source);
  EXPECT_EQ(G.MinorTickCount(), 1);
  EXPECT_EQ(G.DrawOptions(), TAxisDrawGridOptions{goDrawMinorGrid});
  EXPECT_EQ(G.InnerLength(), 6);
  EXPECT_EQ(G.TickLength(), 4);
  EXPECT_EQ(G.GridPen().Width(), 2);
  EXPECT_EQ(G.TicksPen().Color(), clGray);
  EXPECT_FALSE(Axis.Options().Contains(axShowGrid)); // the copied Visible, too
  EXPECT_EQ(Changes, 1);
}

TEST(AxisGrid, WhichTicksAGridHas) {
  const struct {
    bool Visible;
    int Length, Inner, MinorLength, MinorCount;
    TAxisDrawGridOptions Options;
    bool Major, Minor;
  } Cases[] = {
      {true, 4, 0, 2, 3, {goDrawMajorGrid, goDrawTickMarks}, true, true},
      {false, 4, 0, 2, 3, {goDrawTickMarks}, false, false},
      {true, 4, 0, 2, 3, {goDrawMajorGrid, goDrawMinorGrid}, false, false},
      {true, 0, 3, 2, 3, {goDrawTickMarks}, true, true},
      {true, 0, 0, 2, 3, {goDrawTickMarks}, false, true},
      {true, 4, 0, 0, 3, {goDrawTickMarks}, true, false},
      {true, 4, 0, 2, 0, {goDrawTickMarks}, true, false},
  };
  for (const auto& C : Cases) {
    TVXAxisGrid G;
    G.SetVisible(C.Visible);
    G.SetTickLength(C.Length);
    G.SetInnerLength(C.Inner);
    G.SetMinorTickLength(C.MinorLength);
    G.SetMinorTickCount(C.MinorCount);
    G.SetDrawOptions(C.Options);
    EXPECT_EQ(G.HasMajorTicks(), C.Major) << &C - Cases;
    EXPECT_EQ(G.HasMinorTicks(), C.Minor) << &C - Cases;
  }
}

// ---------------------------------------------------------------- bad input

TEST_F(AxisDraw, ExtremeInputsEndAndStayInBounds) {
  constexpr double Inf = std::numeric_limits<double>::infinity();
  const double NaN = std::nan("");
  const struct {
    const char* Name;
    std::function<void(TAxisScene&)> Set;
  } Cases[] = {
      {"values near 1e18, step 50",
       [](TAxisScene& F) {
         F.Range(1e18, 1e18 + 1e6);
         F.Axis.SetLabelIncrement(50);
         F.Axis.SetSnapGrid(false);
       }},
      {"increment 1e-9", [](TAxisScene& F) { F.Axis.SetLabelIncrement(1e-9); }},
      {"a billion minor ticks",
       [](TAxisScene& F) {
         F.Axis.Grid().SetMinorTickCount(1000000000);
         F.Axis.Grid().SetDrawOptions({goDrawMinorGrid, goDrawTickMarks});
       }},
      {"deep zoom without snapping",
       [](TAxisScene& F) {
         F.Range(0, 1e15);
         F.Axis.SetSnapGrid(false);
         F.Axis.SetZoomMinimum(3);
         F.Axis.SetZoomMaximum(7);
       }},
      {"NaN window end",
       [NaN](TAxisScene& F) {
         F.Range(0, 10);
         F.Axis.SetZoomMaximum(NaN);
       }},
      {"infinite range", [Inf](TAxisScene& F) { F.Range(-Inf, Inf); }},
      {"lengths at INT_MAX",
       [](TAxisScene& F) {
         F.Axis.Grid().SetTickLength(INT_MAX);
         F.Axis.Grid().SetInnerLength(INT_MAX);
         F.Axis.Grid().SetMinorTickLength(INT_MAX);
         F.Axis.SetTitleMargin(INT_MAX);
         F.Axis.SetInwardPosition(INT_MAX);
       }},
      {"negative lengths",
       [](TAxisScene& F) {
         F.Axis.SetTitleMargin(INT_MIN);
         F.Axis.SetInwardPosition(INT_MIN);
       }},
      {"font height 0", [](TAxisScene& F) { F.Axis.Labels().Font().SetHeight(0); }},
      {"font height -INT_MAX",
       [](TAxisScene& F) {
         F.Axis.Labels().Font().SetHeight(-INT_MAX);
         F.Axis.Title().Font().SetHeight(-INT_MAX);
       }},
      {"long texts",
       [](TAxisScene& F) {
         F.Axis.Title().SetText(std::string(64 * 1024, 'x'));
         F.Axis.SetFormat(std::string(8 * 1024, '0'));
       }},
      {"turned labels, tiny rectangle", [](TAxisScene& F) { F.Axis.Labels().SetAngle(45); }},
      {"inverted logarithm",
       [](TAxisScene& F) {
         F.Range(-5, 1e9);
         F.Axis.SetOptions(F.Axis.Options() + axLogarithmic + axInverted);
       }},
  };
  const TRect Rects[] = {Rect(0, 0, 400, 100), Rect(0, 0, 2, 2), Rect(400, 100, 0, 0),
                         Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX),
                         Rect(INT_MAX - 10, INT_MAX - 10, INT_MAX, INT_MAX)};
  for (const auto& C : Cases)
    for (const TVXChartAxisLocation L : {caLeft, caRight, caBottom, caTop})
      for (const TRect& R : Rects) {
        TAxisScene F;
        F.Place(L);
        C.Set(F);
        F.Paint(R);
        // A few ticks per pixel at most, and never more than the pass's cap (a label, a
        // grid line and a tick each).
        EXPECT_LE(F.Canvas.Commands().size(), 5u * 20000u) << C.Name;
        if (R == Rects[0] && std::string(C.Name) == "increment 1e-9") {
          EXPECT_LE(F.Canvas.Count(copLine), 5u * 4u * 401u) << C.Name;
        }
      }
}

} // namespace
} // namespace vx::test
