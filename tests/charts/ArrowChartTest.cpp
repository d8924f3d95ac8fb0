// The arrow chart on free axes or a probe panel and the recording canvas: defaults, the link
// of the caption and label options, statistics of both ends, drawing with colours, shadows
// and bad numbers, hit tests on the start point, preview values and stored descriptions.

#include "../chart/ChartTestSupport.h"

#include "chart/Shadow.h"
#include "charts/ArrowChart.h"
#include "charts/LineChart.h"
#include "platform/core/Streaming.h"
#include "tests/support/AxisRange.h"
#include "tests/support/RecordedCalls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vx::test {
namespace {

// Bad numbers for values and offsets; IntMax also gives an extreme head size.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr int IntMax = std::numeric_limits<int>::max();

// An arrow chart on a bottom and a left axis, both 0..100 over the plot (0, 0, 100, 100):
// a value (x, y) is at pixel (x, 100 - y). Its heads are open and ten pixels long, so
// each arrow records a line and a three-point polyline.
struct ArrowChart : ::testing::Test, TFreeAxes {
  // Owned by the fixture; Bind in the constructor puts it on the two free axes.
  std::unique_ptr<TVXArrowChart> Chart = CreateUnique<TVXArrowChart>();
  TRecordingCanvas Canvas;
  TRect Plot{0, 0, 100, 100};

  ArrowChart() {
    // Palette position 0, so the colours handed to values do not depend on what earlier tests
    // took.
    SetValuePalettePosition(0);
    Bind(*Chart);
    Chart->SetArrowOptions({aoArrowAtEnd});
    Chart->SetArrowHeadSize(10);
    // Without coColorEachPoint each arrow is drawn in the chart's navy pen.
    Chart->SetOptions(Chart->Options() - coColorEachPoint);
    Chart->Pen().SetColor(clNavy);
  }
  std::vector<std::string> Draw() {
    // Cleared first so each call returns only the calls of this paint.
    Canvas.Clear();
    Chart->Draw(Canvas, Plot);
    return RecordedCalls(Canvas, true);
  }
};

TEST(ArrowChartDefaults, NewChartHasOptions39ArrowOptions6AndHeadSize5) {
  auto Chart = CreateUnique<TVXArrowChart>();
  // 39 lacks the label option, and the caption link adds 16 to give 55; arrow options 6 lack the
  // caption option, and 6 + 16 = 22.
  EXPECT_EQ(Chart->Options().ToBits(), 39u);
  EXPECT_EQ(Chart->ArrowOptions().ToBits(), 6u);
  EXPECT_EQ(Chart->ArrowHeadSize(), 5);
  // Four numbers for each value: start X, start Y, end X, end Y.
  EXPECT_EQ(Chart->Values().DimensionCount(), 4);
  EXPECT_NE(dynamic_cast<TVXArrowChartValues*>(&Chart->Values()), nullptr);
  EXPECT_FALSE(Chart->Preview());
  // A value outside any collection still has its end point.
  TVXArrowChartValue Alone;
  Alone.SetEndY(3);
  EXPECT_EQ(Alone.EndY(), 3);
}

TEST(ArrowChartDefaults, CaptionAndLabelOptionsFollowEachOtherWithOneNotification) {
  auto Chart = CreateUnique<TVXArrowChart>();
  int Changes = 0;
  Chart->SetOnChange([&Changes](TObject*) { ++Changes; });
  // Adding the caption option turns on coLabelEachPoint, 39 + 16 = 55, with a single notification
  // for both changes.
  Chart->SetArrowOptions(Chart->ArrowOptions() + aoDrawCaption);
  EXPECT_TRUE(Chart->Options().Contains(coLabelEachPoint));
  EXPECT_EQ(Chart->Options().ToBits(), 55u);
  EXPECT_EQ(Changes, 1);
  // Removing the label option removes the caption option as well, back to 6.
  Chart->SetOptions(Chart->Options() - coLabelEachPoint);
  EXPECT_FALSE(Chart->ArrowOptions().Contains(aoDrawCaption));
  EXPECT_EQ(Chart->ArrowOptions().ToBits(), 6u);
  Chart->SetOptions(Chart->Options() + coLabelEachPoint);
  EXPECT_TRUE(Chart->ArrowOptions().Contains(aoDrawCaption));
  Changes = 0;
  // Writing the current options or head size sends no notification.
  Chart->SetArrowOptions(Chart->ArrowOptions());
  Chart->SetArrowHeadSize(5);
  EXPECT_EQ(Changes, 0);
  // A negative head size is stored as given.
  Chart->SetArrowHeadSize(-IntMax);
  EXPECT_EQ(Chart->ArrowHeadSize(), -IntMax);
  EXPECT_EQ(Changes, 1);
}

TEST(ArrowChartDefaults, AssignCopiesArrowSettingsAndKeepsTheLinkWithAnotherKind) {
  auto Source = CreateUnique<TVXArrowChart>();
  Source->SetArrowOptions({aoArrowAtStart, aoClosedHead, aoDrawCaption});
  Source->SetArrowHeadSize(12);
  Source->Values().Add(1, 2, 3, 4, "a", clRed);
  auto Target = CreateUnique<TVXArrowChart>();
  Target->Assign(Source.get());
  EXPECT_EQ(Target->ArrowOptions(), Source->ArrowOptions());
  EXPECT_EQ(Target->ArrowHeadSize(), 12);
  EXPECT_EQ(Target->Options(), Source->Options());
  ASSERT_EQ(Target->Values().Count(), 1);
  EXPECT_EQ(Target->Values().Items(0)->EndY(), 4);

  // A line chart's options hold the label option: the caption option follows, and back.
  auto Line = CreateUnique<TVXLineChart>();
  auto Arrows = CreateUnique<TVXArrowChart>();
  // The line chart's label option turns the caption option on.
  Arrows->Assign(Line.get());
  EXPECT_TRUE(Arrows->Options().Contains(coLabelEachPoint));
  EXPECT_TRUE(Arrows->ArrowOptions().Contains(aoDrawCaption));
  Line->SetOptions({coShowInLegend});
  Target->Assign(Line.get());
  EXPECT_FALSE(Target->ArrowOptions().Contains(aoDrawCaption));
  // The line chart has no head size, so Target keeps 12.
  EXPECT_EQ(Target->ArrowHeadSize(), 12);
}

TEST(ArrowChartValues, StatisticsOfXAndYCoverBothEndsAndLeaveNaNOut) {
  auto Chart = CreateUnique<TVXArrowChart>();
  TVXArrowChartValues& V = Chart->Values();
  V.Add(5, 5, 8, -3, "", -1);
  V.Add(2, 6, NaN, 1, "", -1);  // the missing end leaves its start counted
  V.Add(NaN, 0, 99, 7, "", -1); // a missing start leaves the value out of X
  // X counts starts 5 and 2 and the end 8, skipping the NaN end; the third start is NaN, so its
  // end 99 is left out of X too: low 2, high 8.
  EXPECT_EQ(V.LowValue(0), 2);
  EXPECT_EQ(V.HighValue(0), 8);
  // Y counts starts 5, 6, 0 and ends -3, 1, 7: low -3, high 7.
  EXPECT_EQ(V.LowValue(1), -3);
  EXPECT_EQ(V.HighValue(1), 7);
  // Dimension 2 holds the end X values alone, where 99 does count.
  EXPECT_EQ(V.HighValue(2), 99);
  EXPECT_EQ(V.LowValue(3), -3);
  // Only the counted starts add up: 5 + 2 = 7.
  EXPECT_EQ(V.AbsoluteSum(0), 7);
  // A moved end and a departure are followed.
  V.Items(0)->SetEndX(-40);
  // The moved end -40 is now lowest, and the start 5 is highest.
  EXPECT_EQ(V.LowValue(0), -40);
  EXPECT_EQ(V.HighValue(0), 5);
  V.Delete(0);
  // The values left are (2, 6, NaN, 1) and (NaN, 0, 99, 7): X low 2, Y low 0.
  EXPECT_EQ(V.LowValue(0), 2);
  EXPECT_EQ(V.LowValue(1), 0);
  // An append widens them in place.
  V.Add(1, 1, 500, -500, "", -1);
  EXPECT_EQ(V.HighValue(0), 500);
  EXPECT_EQ(V.LowValue(1), -500);
}

TEST(ArrowChartValues, PreviewValuesAndTheirAutomaticRanges) {
  SetValuePalettePosition(0);
  auto Chart = CreateUnique<TVXArrowChart>();
  Chart->SetPreview(true);
  const struct {
    const char* Caption;
    double X, Y, EndX, EndY;
  } Expected[] = {{"Research", 55, 5, -20, -20},   {"Manufacturing", 10, 10, 20, 30},
                  {"Purchases", 15, 20, 20, 15},   {"Marketing", 30, -10, 35, 20},
                  {"Development", 40, 40, 60, 20}, {"Testing", 50, 50, 70, 60}};
  ASSERT_EQ(Chart->Values().Count(), 6);
  for (int I = 0; I < 6; ++I) {
    const TVXArrowChartValue& V = *Chart->Values().Items(I);
    EXPECT_EQ(V.Caption(), Expected[I].Caption);
    EXPECT_EQ(V.X(), Expected[I].X);
    EXPECT_EQ(V.Y(), Expected[I].Y);
    EXPECT_EQ(V.EndX(), Expected[I].EndX);
    EXPECT_EQ(V.EndY(), Expected[I].EndY);
    // The chart took the first palette colour.
    EXPECT_EQ(V.Color(), ValuePaletteColors[static_cast<std::size_t>(I) + 1]);
  }
  EXPECT_TRUE(Chart->Preview());
  // Over starts and ends, X runs from the end -20 to the end 70, and Y from the end -20 to the end
  // 60.
  EXPECT_EQ(Chart->Values().GetMinimum(0), -20);
  EXPECT_EQ(Chart->Values().GetMaximum(0), 70);
  EXPECT_EQ(Chart->Values().GetMinimum(1), -20);
  EXPECT_EQ(Chart->Values().GetMaximum(1), 60);
}

TEST_F(ArrowChart, EachArrowBetweenThePixelsOfItsEndsInTheChartPenColour) {
  Chart->Values().Add(10, 20, 60, 70, "", clRed);
  Chart->Values().Add(60, 70, 60, 10, "", clGreen);
  // (10, 20) to (60, 70) maps to pixels (10, 80) to (60, 30); the second shaft runs down from (60,
  // 30) to (60, 90), and its head's wings sit 10 px back and 10 px to each side of the tip.
  EXPECT_EQ(Draw(), (std::vector<std::string>{
                        "Line 10,80 60,30 pen clNavy", "Polyline 46,30 60,30 60,44 pen clNavy",
                        "Line 60,30 60,90 pen clNavy", "Polyline 70,80 60,90 50,80 pen clNavy"}))
      << Canvas.Dump();
}

TEST_F(ArrowChart, SelectedArrowsInTheSelectionColourOthersInTheirOwnOrThePens) {
  Chart->SetSelectionColor(clLime);
  Chart->Brush().SetStyle(bsDiagCross);
  Chart->SetArrowOptions({aoArrowAtEnd, aoFillHead});
  for (int I = 0; I < 3; ++I)
    Chart->Values().Add(10, 10 + 10 * I, 50, 10 + 10 * I, "", I == 0 ? clRed : clBlue);
  Chart->Values().Items(0)->SetSelected(true);
  const auto Colours = [this] {
    Draw();
    std::vector<std::string> Out;
    // Filled heads are recorded as polygons, one per arrow.
    for (const TCanvasCommand* C : Canvas.CommandsOf(copPolygon)) {
      EXPECT_EQ(C->Brush.Style, bsDiagCross);
      Out.push_back(ColorName(C->Pen.Color) + "/" + ColorName(C->Brush.Color));
    }
    return Out;
  };
  // Not the colour the canvas pen held after the selected arrow.
  EXPECT_EQ(Colours(),
            (std::vector<std::string>{"clLime/clLime", "clNavy/clNavy", "clNavy/clNavy"}));
  // With coColorEachPoint, the unselected arrows take their own blue instead of the pen's navy.
  Chart->SetOptions(Chart->Options() + coColorEachPoint);
  EXPECT_EQ(Colours(),
            (std::vector<std::string>{"clLime/clLime", "clBlue/clBlue", "clBlue/clBlue"}));
}

TEST_F(ArrowChart, CaptionIsTheValueLabelWhateverTheLabelOption) {
  Chart->Values().Add(0, 20, 100, 40, "", -1);
  Chart->Values().Add(0, 60, 100, 60, "up", -1);
  ASSERT_FALSE(Chart->Options().Contains(coLabelEachPoint));
  Draw();
  // The default label style shows the caption, and an empty caption paints nothing.
  EXPECT_EQ(Canvas.Texts(), std::vector<std::string>{"up"});
  Chart->SetValueLabelStyle(ltsValue);
  Draw();
  // ltsValue shows each value's start Y.
  EXPECT_EQ(Canvas.Texts(), (std::vector<std::string>{"20", "60"}));
  // At the arrow's middle, under the shaft.
  EXPECT_EQ(RecordedCalls(Canvas, true)[0], "TextOut 50,70 \"20\" clear");
}

TEST_F(ArrowChart, CoincidentEndsBadNumbersAndHiddenValuesDrawNoArrow) {
  Chart->Values().Add(5, 5, 5, 5, "same", -1);
  // 10.2 lands on the same pixel as 10, so start and end coincide.
  Chart->Values().Add(10, 10, 10.2, 10.2, "same pixel", -1);
  Chart->Values().Add(NaN, 10, 20, 20, "nan", -1);
  Chart->Values().Add(10, 10, 20, NaN, "nan", -1);
  Chart->Values().Add(30, 30, 40, 40, "hidden", -1)->SetVisible(false);
  EXPECT_TRUE(Draw().empty()) << Canvas.Dump();
  // An infinite end maps to the clamped pixel; the canvas gets saturated coordinates.
  Chart->Values().Add(50, 50, Inf, 50, "", -1);
  // 2147483637 is the clamped tip minus the 10 px head length.
  EXPECT_EQ(Draw(), (std::vector<std::string>{
                        "Line 50,50 2147483647,50 pen clNavy",
                        "Polyline 2147483637,40 2147483647,50 2147483637,60 pen clNavy"}))
      << Canvas.Dump();
}

TEST_F(ArrowChart, VerticalOffsetMovesBothEnds) {
  Chart->SetOffsetVertical(10);
  Chart->SetOptions(Chart->Options() + coUseVerticalOffset);
  Chart->Values().Add(10, 20, 60, 70, "", -1);
  // The Y pixels 80 and 30 move up to 70 and 20; X is unchanged.
  EXPECT_EQ(Draw()[0], "Line 10,70 60,20 pen clNavy");
  Chart->SetOffsetVertical(NaN);
  // A NaN offset leaves no arrow.
  EXPECT_TRUE(Draw().empty());
}

TEST_F(ArrowChart, ZoomNeverHidesAnArrowAndAStaleRangeIsRefreshed) {
  for (int I = 0; I < 5; ++I)
    Chart->Values().Add(I * 20, 10, I * 20 + 5, 50, "", -1);
  H.SetZoomMinimum(60);
  H.SetZoomMaximum(70);
  // Zoomed to 60..70, the first and last visible still span all five values.
  EXPECT_EQ(Chart->FirstVisible(), 0);
  EXPECT_EQ(Chart->LastVisible(), 4);
  Draw();
  EXPECT_EQ(Canvas.Count(copLine), 5u);
  // Changes while hidden or inside a bracket are not announced.
  Chart->SetVisible(false);
  for (int I = 0; I < 3; ++I)
    Chart->Values().Delete(0);
  // Deletes on a hidden chart are not announced, so the stale LastVisible is still 4.
  EXPECT_EQ(Chart->LastVisible(), 4);
  Draw();
  // The paint refreshes the stale range and draws the two arrows that remain.
  EXPECT_EQ(Canvas.Count(copLine), 2u);
  Chart->SetVisible(true);
  Chart->BeginUpdate();
  Chart->Values().Clear();
  Chart->Values().Add(1, 1, 2, 2, "", -1);
  Draw();
  // Inside BeginUpdate the single new arrow paints although the change was not announced.
  EXPECT_EQ(Canvas.Count(copLine), 1u);
  Chart->EndUpdate();
}

// On a panel with a visible shadow of size 4: the shadow within the chart area, the arrow
// within the rectangle shrunk towards the top left, (0, 0, 96, 96).
struct ArrowChartShadow : ChartFixture {
  TVXArrowChart* Chart = nullptr;
  TRecordingCanvas Canvas;
  void SetUp() override {
    ChartFixture::SetUp();
    Chart = Create<TVXArrowChart>(&Panel);
    FixRange(*Panel.BottomAxis(), 0, 100);
    FixRange(*Panel.LeftAxis(), 0, 100);
    Panel.ChartShadow().SetVisible(true);
    Panel.ChartShadow().SetSize(4);
    Panel.ChartShadow().Pen().SetColor(clGray);
    Panel.ChartShadow().Brush().SetColor(clSilver);
    Chart->SetArrowOptions({aoArrowAtEnd, aoFillHead});
    // Head size 0 collapses each head polygon onto the tip.
    Chart->SetArrowHeadSize(0);
    Chart->SetOptions(Chart->Options() - coHideShadow - coColorEachPoint);
    Chart->Pen().SetColor(clNavy);
    Chart->Brush().SetColor(clYellow);
  }
};

TEST_F(ArrowChartShadow, EveryArrowTwiceTheSecondMappedIntoTheShrunkRectangle) {
  Chart->Values().Add(0, 0, 100, 100, "", -1);
  Chart->Values().Add(100, 0, 0, 100, "", -1);
  Chart->Draw(Canvas, Rect(0, 0, 100, 100));
  // Each arrow paints its shadow copy first in grey and silver over the full area, then itself in
  // (0, 0, 96, 96), so 100 maps to 96.
  EXPECT_EQ(
      RecordedCalls(Canvas, true),
      (std::vector<std::string>{
          "Line 0,100 100,0 pen clGray", "Polygon 100,0 100,0 100,0 pen clGray brush clSilver",
          "Line 0,96 96,0 pen clNavy", "Polygon 96,0 96,0 96,0 pen clNavy brush clNavy",
          "Line 100,100 0,0 pen clGray", "Polygon 0,0 0,0 0,0 pen clGray brush clSilver",
          "Line 96,96 0,0 pen clNavy", "Polygon 0,0 0,0 0,0 pen clNavy brush clNavy"}))
      << Canvas.Dump();
  // Hidden shadow, or coHideShadow: once, within the chart area.
  for (const bool HideOption : {false, true}) {
    // false hides the shadow; true keeps it visible but sets coHideShadow; both paint each arrow
    // once.
    Panel.ChartShadow().SetVisible(HideOption);
    Chart->SetOptions(HideOption ? Chart->Options() + coHideShadow
                                 : Chart->Options() - coHideShadow);
    Canvas.Clear();
    Chart->Draw(Canvas, Rect(0, 0, 100, 100));
    EXPECT_EQ(RecordedCalls(Canvas, true)[0], "Line 0,100 100,0 pen clNavy");
    // Two values, two shafts.
    EXPECT_EQ(Canvas.Count(copLine), 2u);
  }
}

TEST_F(ArrowChartShadow, HitTestsLookAtTheStartPoint) {
  Panel.SetPlotRect(Rect(0, 0, 100, 100));
  Chart->Values().Add(10, 90, 80, 20, "", -1);
  // The start (10, 90) maps to pixel (10, 10), inside; the rectangle around the end's pixel (80,
  // 80) finds nothing.
  EXPECT_TRUE(Chart->HasValueInRect(Rect(5, 5, 15, 15)));
  EXPECT_FALSE(Chart->HasValueInRect(Rect(75, 75, 85, 85)));
  Chart->SelectValues(Rect(5, 5, 15, 15), 0);
  // Selecting over the start marks the value.
  EXPECT_TRUE(Chart->Values().Items(0)->Selected());
}

// An owner with a name, so the description has a root holding the three named charts.
class TArrowForm : public TComponent {
  VX_CLASS_NAME(TArrowForm)
public:
  using TComponent::TComponent;
};
// Registers TArrowForm so that ReadComponent can create it by name.
VX_PUBLISHED(TArrowForm, TComponent) {}

TEST(ArrowChartStream, RoundTripsOptions39And55AndTheCaptionOption) {
  TArrowForm Form;
  Form.SetName("Form1");
  auto* Fresh = Create<TVXArrowChart>(&Form);
  Fresh->SetName("Fresh");
  auto* Labelled = Create<TVXArrowChart>(&Form);
  Labelled->SetName("Labelled");
  Labelled->SetOptions(TChartOptions::FromBits(55));
  auto* Captioned = Create<TVXArrowChart>(&Form);
  Captioned->SetName("Captioned");
  Captioned->SetArrowOptions({aoArrowAtStart, aoClosedHead, aoDrawCaption});
  Captioned->SetArrowHeadSize(-7);
  // NaN and 1e300 check that missing and huge numbers survive writing and reading.
  Captioned->Values().Add(1.5, -2, NaN, 1e300, "a", clRed);
  const std::string Text = WriteComponent(Form);
  SCOPED_TRACE(Text);
  // A new chart says that it starts without the label option.
  const std::string FreshPart = Text.substr(0, Text.find("Labelled"));
  EXPECT_NE(FreshPart.find("\"Options\""), std::string::npos);
  EXPECT_EQ(FreshPart.find("\"ArrowOptions\""), std::string::npos);
  EXPECT_EQ(FreshPart.find("\"ArrowHeadSize\""), std::string::npos);

  std::unique_ptr<TComponent> Read = ReadComponent(Text);
  ASSERT_EQ(Read->ComponentCount(), 3);
  const TVXArrowChart* Original[] = {Fresh, Labelled, Captioned};
  for (int I = 0; I < 3; ++I) {
    auto* C = dynamic_cast<TVXArrowChart*>(Read->Components(I));
    ASSERT_NE(C, nullptr);
    EXPECT_EQ(C->Options(), Original[I]->Options()) << I;
    EXPECT_EQ(C->ArrowOptions(), Original[I]->ArrowOptions()) << I;
    EXPECT_EQ(C->ArrowHeadSize(), Original[I]->ArrowHeadSize()) << I;
  }
  EXPECT_EQ(Fresh->Options().ToBits(), 39u);
  // Labelled's options 55 carry the label option, so its arrow options gained the caption bit: 6 +
  // 16 = 22.
  EXPECT_EQ(Labelled->ArrowOptions().ToBits(), 22u);
  const auto* C = static_cast<TVXArrowChart*>(Read->Components(2));
  ASSERT_EQ(C->Values().Count(), 1);
  EXPECT_EQ(C->Values().Items(0)->X(), 1.5);
  EXPECT_TRUE(std::isnan(C->Values().Items(0)->EndX()));
  EXPECT_EQ(C->Values().Items(0)->EndY(), 1e300);
  // Writing the read form again gives identical text.
  EXPECT_EQ(WriteComponent(*Read), Text);
}

} // namespace
} // namespace vx::test
