// The bar chart on a panel's axes and the recording canvas: settings and their corrections,
// the ranges it reports, the rectangles, arrows and label points of both orientations and
// the three group styles with fixed and automatic axis ranges, the visible range, bad
// input, image lists and stored descriptions.

#include "charts/BarChart.h"
#include "chart/Axis.h"
#include "chart/ChartPanel.h"
#include "chart/Shadow.h"
#include "chart/ValuePalette.h"
#include "platform/core/ImageList.h"
#include "platform/core/RecordingCanvas.h"
#include "platform/core/Streaming.h"
#include "tests/support/AxisLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace vx::test {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

/// A bar chart that records the rectangles DrawBar receives and the label points.
class TRecordedBars : public TVXBarChart {
  VX_CLASS_NAME(TRecordedBars)
public:
  using TVXBarChart::TVXBarChart;
  std::vector<TRect> Bars;
  std::vector<int> Indices;
  std::vector<TPoint> Labels;

  void DrawBar(TCanvas& Canvas, const TRect& Rect, const TVXBarChartValue& Value) override {
    Bars.push_back(Rect);
    Indices.push_back(Value.Index());
    TVXBarChart::DrawBar(Canvas, Rect, Value);
  }
  void DrawValueLabel(TCanvas& Canvas, const TVXChartValue& Value, int X, int Y) override {
    Labels.push_back({X, Y});
    TVXBarChart::DrawValueLabel(Canvas, Value, X, Y);
  }
  void Clear() {
    Bars.clear();
    Indices.clear();
    Labels.clear();
  }
};

// A panel without shadow whose bottom and left axes map into the plot (0, 0, 120, 120).
// Fixed ranges: categories -0.5 .. 2.5 (40 pixels each, H(c) = 40 (c + 0.5)) and values
// 0 .. 40 (3 pixels each, V(y) = 120 - 3 y on the left axis, H(v) = 3 v on the bottom one).
struct BarScene : ::testing::Test {
  std::unique_ptr<TVXChartPanel> Panel = CreateUnique<TVXChartPanel>();
  std::vector<std::unique_ptr<TRecordedBars>> Charts;
  TRecordingCanvas Canvas;
  TRect Plot{0, 0, 120, 120};

  BarScene() {
    SetValuePalettePosition(0);
    Panel->ChartShadow().SetVisible(false);
  }
  TVXChartAxis& Bottom() { return *Panel->BottomAxis(); }
  TVXChartAxis& Left() { return *Panel->LeftAxis(); }
  TRecordedBars& Add(std::initializer_list<double> Values, int Group = 0) {
    Charts.push_back(CreateUnique<TRecordedBars>());
    TRecordedBars& C = *Charts.back();
    C.SetParent(Panel.get());
    C.SetGroup(Group);
    C.SetOptions(C.Options() - coLabelEachPoint);
    for (double V : Values)
      C.Values().Add(V, "");
    return C;
  }
  void FixAxes(TBarOrientation Orientation) {
    FixRange(Orientation == boVertical ? Bottom() : Left(), -0.5, 2.5);
    FixRange(Orientation == boVertical ? Left() : Bottom(), 0, 40);
  }
  void DrawAll() {
    Canvas.Clear();
    for (auto& C : Charts) {
      C->Clear();
      if (C->Visible()) C->Draw(Canvas, Plot);
    }
  }
  /// The value-axis pixel of y on the left axis as it now stands.
  int V(double Y) { return Left().ScaleMap(Plot).ValueToPixel(Y); }
};

TEST(BarChart, DefaultsAndCorrectedSettings) {
  auto C = CreateUnique<TVXBarChart>();
  EXPECT_EQ(C->Options().ToBits(), 23u);
  EXPECT_EQ(C->BarSizePct(), 70);
  EXPECT_EQ(C->BarStyle(), bsRectangle);
  EXPECT_EQ(C->Orientation(), boVertical);
  EXPECT_TRUE(C->UseOrigin());
  EXPECT_EQ(C->Origin(), 0);
  EXPECT_EQ(C->ImageList(), nullptr);
  EXPECT_EQ(C->GetValueDimension(), 1);
  const std::pair<int, int> Sizes[] = {{0, 1}, {-7, 1}, {1, 1}, {100, 100}, {250, 100}, {55, 55}};
  for (const auto& [Set, Read] : Sizes) {
    C->SetBarSizePct(Set);
    EXPECT_EQ(C->BarSizePct(), Read) << Set;
  }
  TVXBarChartValue* V = C->Values().Add(5, "five", clRed, -5);
  ASSERT_NE(V, nullptr);
  EXPECT_EQ(V->ImageIndex(), -1);
  EXPECT_EQ(V->Color(), clRed);
  EXPECT_EQ(C->Values().Chart(), C.get());
  C->SetOrientation(boHorizontal);
  EXPECT_EQ(C->GetValueDimension(), 0);
  EXPECT_EQ(C->Values().GetSortByDimension(), 1);
}

TEST(BarChart, OrientationOriginAndUseOriginKeepThePreviewAlsoWhenAHandlerThrows) {
  auto C = CreateUnique<TVXBarChart>();
  C->SetPreview(true);
  ASSERT_EQ(C->Values().Count(), 5);
  EXPECT_EQ(C->Values().Items(3)->Caption(), "Development");
  C->SetOrigin(100);
  C->SetUseOrigin(false);
  C->SetOrientation(boHorizontal);
  EXPECT_TRUE(C->Preview());
  C->SetOnValueChange([](TObject*, TVXChartValue*) { throw std::runtime_error("handler"); });
  EXPECT_THROW(C->SetOrigin(7), std::runtime_error);
  EXPECT_THROW(C->SetOrientation(boVertical), std::runtime_error);
  EXPECT_TRUE(C->Preview());
  EXPECT_EQ(C->Origin(), 7);
  // A real value change still ends the preview.
  C->SetOnValueChange(nullptr);
  C->Values().Items(0)->SetValue(3);
  EXPECT_FALSE(C->Preview());
}

TEST(BarChart, RangesOfBothDimensionsInBothOrientations) {
  struct TCase {
    TBarOrientation Orientation;
    bool UseOrigin;
    double Origin;
    double CatLo, CatHi, ValLo, ValHi;
  };
  const TCase Cases[] = {
      {boVertical, true, 15, -0.5, 2.5, 10, 30},
      {boHorizontal, true, 15, -0.5, 2.5, 10, 30},
      {boVertical, true, 50, -0.5, 2.5, 10, 50},
      {boVertical, false, 15, -0.5, 2.5, 0, 30},  // the baseline is 0 whatever Origin holds
      {boVertical, true, NaN, -0.5, 2.5, 10, 30}, // an origin that is no number stays out
      {boHorizontal, true, -Inf, -0.5, 2.5, 10, 30},
  };
  for (const TCase& K : Cases) {
    auto C = CreateUnique<TVXBarChart>();
    C->SetOrientation(K.Orientation);
    C->SetOrigin(K.Origin);
    C->SetUseOrigin(K.UseOrigin);
    for (double V : {10.0, 20.0, 30.0})
      C->Values().Add(V, "");
    const int Cat = K.Orientation == boVertical ? 0 : 1;
    const int Val = 1 - Cat;
    SCOPED_TRACE(testing::Message() << "orientation " << int(K.Orientation) << " origin "
                                    << K.Origin << " use " << K.UseOrigin);
    EXPECT_EQ(C->Values().GetMinimum(Cat), K.CatLo);
    EXPECT_EQ(C->Values().GetMaximum(Cat), K.CatHi);
    EXPECT_EQ(C->Values().GetMinimum(Val), K.ValLo);
    EXPECT_EQ(C->Values().GetMaximum(Val), K.ValHi);
  }
  // Infinite values leave the finite extremes; an empty chart spans its baseline.
  auto C = CreateUnique<TVXBarChart>();
  EXPECT_EQ(C->Values().GetMinimum(0), -0.5);
  EXPECT_EQ(C->Values().GetMaximum(0), -0.5);
  EXPECT_EQ(C->Values().GetMaximum(1), 0);
  C->SetOrigin(5);
  for (double V : {Inf, 20.0, -Inf, NaN})
    C->Values().Add(V, "");
  EXPECT_EQ(C->Values().GetMinimum(1), 5);
  EXPECT_EQ(C->Values().GetMaximum(1), 20);
}

TEST_F(BarScene, RectanglesOfBothOrientationsAroundAnOrigin) {
  // Values 10, 20, 30 from the origin 15: the first bar runs down from 15 to 10, the
  // others up. Rectangles come as computed, not normalised.
  TRecordedBars& C = Add({10, 20, 30});
  C.SetOrigin(15);
  FixAxes(boVertical);
  DrawAll();
  const std::vector<TRect> Vertical{{6, 90, 34, 75}, {46, 60, 74, 75}, {86, 30, 114, 75}};
  EXPECT_EQ(C.Bars, Vertical);
  C.SetOrientation(boHorizontal);
  FixAxes(boHorizontal);
  DrawAll();
  const std::vector<TRect> Horizontal{{30, 114, 45, 86}, {60, 74, 45, 46}, {90, 34, 45, 6}};
  EXPECT_EQ(C.Bars, Horizontal);
}

TEST_F(BarScene, LabelsAreCentredBeyondTheValueEnd) {
  // Text cells are 7 x 13 on the recording canvas; the category step is 40 pixels.
  TRecordedBars& C = Add({10, 20, 30});
  C.SetOptions(C.Options() + coLabelEachPoint);
  C.Values().Items(0)->SetCaption("a");
  C.SetOrigin(15);
  FixAxes(boVertical);
  DrawAll();
  // Vertical: centred over the bar, half a "W" above its value end (Top - 13 + 13 div 2).
  const std::vector<TPoint> Up{{20, 83}, {60, 53}, {100, 23}};
  EXPECT_EQ(C.Labels, Up);
  C.SetOrientation(boHorizontal);
  FixAxes(boHorizontal);
  DrawAll();
  // Horizontal: from the bar's upper edge on the screen (its Bottom on this upward axis),
  // moved right by a "W" and down by half a text line: on the bar, not on the one below.
  const std::vector<TPoint> Across{{45, 98}, {60, 58}, {75, 18}};
  EXPECT_EQ(C.Labels, Across);
}

// The two charts (1, 2) and (3, 4) of one group on a value axis 0 .. 40 (fixed) or
// automatic, with the first chart then hidden.
struct GroupCase {
  TVXGroupStyle Style;
  bool Automatic;
};
struct BarGroups : BarScene, ::testing::WithParamInterface<GroupCase> {};

TEST_P(BarGroups, SecondChartStacksOnTheFirstUntilItIsHidden) {
  const auto [Style, Automatic] = GetParam();
  TRecordedBars& A = Add({1, 2}, 1);
  TRecordedBars& B = Add({3, 4}, 1);
  FixAxes(boVertical);
  if (Automatic) Left().SetOptions(Left().Options() + axAutomaticMinimum + axAutomaticMaximum);
  A.SetGroupStyle(Style);
  EXPECT_EQ(B.GroupStyle(), Style);
  // As the panel's layout does: only when the axis asks for it (grouping always does; a
  // visibility change only with an automatic range).
  const auto Layout = [this] {
    if (Left().NeedsRangeUpdate()) Left().UpdateRange();
  };
  ASSERT_TRUE(Left().NeedsRangeUpdate());
  Layout();
  if (Automatic) {
    EXPECT_EQ(Left().Minimum(), 0);
    EXPECT_EQ(Left().Maximum(), Style == gsStacked ? 6 : 100);
  }
  const double Lo = Left().Minimum(), Hi = Left().Maximum();
  // The value that lies at fraction F of the value axis.
  const auto At = [&](double F) { return V(Lo + (Hi - Lo) * F); };
  DrawAll();
  if (Style == gsStacked) {
    EXPECT_EQ(B.Bars, (std::vector<TRect>{{6, V(4), 34, V(1)}, {46, V(6), 74, V(2)}}));
    EXPECT_EQ(A.Bars, (std::vector<TRect>{{6, V(1), 34, V(0)}, {46, V(2), 74, V(0)}}));
  } else {
    EXPECT_EQ(A.Bars, (std::vector<TRect>{{6, At(0.25), 34, At(0)}, {46, At(1 / 3.0), 74, At(0)}}));
    EXPECT_EQ(B.Bars, (std::vector<TRect>{{6, At(1), 34, At(0.25)}, {46, At(1), 74, At(1 / 3.0)}}));
  }

  A.SetVisible(false);
  EXPECT_EQ(Left().NeedsRangeUpdate(), Automatic);
  Layout();
  DrawAll();
  if (Style == gsStacked) {
    if (Automatic) {
      EXPECT_EQ(Left().Maximum(), 4);
    }
    // The second chart leads: its bars start at the origin again.
    EXPECT_EQ(B.Bars, (std::vector<TRect>{{6, V(3), 34, V(0)}, {46, V(4), 74, V(0)}}));
  } else {
    // The total still counts the hidden chart.
    EXPECT_EQ(B.Bars, (std::vector<TRect>{{6, At(0.75), 34, At(0)}, {46, At(2 / 3.0), 74, At(0)}}));
  }
}

INSTANTIATE_TEST_SUITE_P(StylesAndRanges, BarGroups,
                         ::testing::Values(GroupCase{gsStacked, false}, GroupCase{gsStacked, true},
                                           GroupCase{gsStacked100, false},
                                           GroupCase{gsStacked100, true}),
                         [](const ::testing::TestParamInfo<GroupCase>& I) {
                           return std::string(I.param.Style == gsStacked ? "Stacked" : "Hundred") +
                                  (I.param.Automatic ? "Automatic" : "Fixed");
                         });

TEST_F(BarScene, StackedBarsAlongAVerticalCategoryAxisAndHiddenItemsThatStillLift) {
  TRecordedBars& A = Add({1, 2}, 2);
  TRecordedBars& B = Add({3, 4}, 2);
  A.SetGroupStyle(gsStacked);
  B.SetOrientation(boHorizontal); // the whole group follows
  EXPECT_EQ(A.Orientation(), boHorizontal);
  FixAxes(boHorizontal);
  A.Values().Items(0)->SetVisible(false);
  DrawAll();
  EXPECT_EQ(A.Indices, std::vector<int>{1});
  EXPECT_EQ(B.Bars, (std::vector<TRect>{{12, 114, 3, 86}, {18, 74, 6, 46}}));
  // Baseline and offset come from the first bar chart of the chain, whatever B holds.
  B.SetOrigin(30);
  B.SetOffsetVertical(9);
  A.SetOrigin(1);
  A.SetOffsetVertical(2);
  EXPECT_EQ(B.GetBarOrigin(), 1);
  EXPECT_EQ(B.GetVerticalOffset(), 2);
  A.SetGroupStyle(gsNone); // no group: each its own
  EXPECT_EQ(B.GetBarOrigin(), 30);
  EXPECT_EQ(B.GetVerticalOffset(), 0);
}

TEST_F(BarScene, AHundredPercentTotalOfZeroDrawsNothingAtThatIndex) {
  Panel->ChartShadow().SetVisible(true);
  TRecordedBars& A = Add({0, 2, 1, NaN}, 3);
  TRecordedBars& B = Add({0, -2, 3, 1}, 3);
  for (TRecordedBars* C : {&A, &B})
    C->SetOptions(C->Options() + coLabelEachPoint);
  A.SetGroupStyle(gsStacked100);
  FixRange(Bottom(), -0.5, 3.5);
  FixRange(Left(), 0, 100);
  DrawAll();
  // Index 2 in both (shadow and bar); index 3: A's NaN draws nothing but counts as 0, so
  // B fills the whole axis.
  EXPECT_EQ(A.Indices, (std::vector<int>{2, 2}));
  EXPECT_EQ(B.Indices, (std::vector<int>{2, 2, 3, 3}));
  EXPECT_EQ(A.Labels.size(), 1u);
  EXPECT_EQ(B.Labels.size(), 2u);
  EXPECT_EQ(B.Bars.back().Top, V(100));
  EXPECT_EQ(B.Bars.back().Bottom, V(0) - 2); // the object part beside its shadow
  for (const TCanvasCommand& Cmd : Canvas.Commands())
    for (int X : {Cmd.Rect.Left, Cmd.Rect.Top, Cmd.Rect.Right, Cmd.Rect.Bottom})
      EXPECT_LT(std::abs(X), 1000) << Canvas.Dump();
}

TEST_F(BarScene, ValuesThatAreNoNumbersDrawNothingAndCountAsZeroBelowOthers) {
  TRecordedBars& A = Add({NaN, Inf, 2}, 4);
  TRecordedBars& B = Add({3, 3, 3}, 4);
  A.SetOptions(A.Options() + coLabelEachPoint);
  A.SetGroupStyle(gsStacked);
  FixAxes(boVertical);
  DrawAll();
  EXPECT_EQ(A.Indices, std::vector<int>{2});
  EXPECT_EQ(A.Labels.size(), 1u);
  // NaN lifts by 0; an infinite value lifts to infinity: that bar is left out.
  EXPECT_EQ(B.Indices, (std::vector<int>{0, 2}));
  EXPECT_EQ(B.Bars[0], (TRect{6, V(3), 34, V(0)}));
}

TEST_F(BarScene, ShorterChartsStackAsZeroesMixedSignsAsComputedAndRangesStayOwn) {
  TRecordedBars& A = Add({1, -2}, 7);
  TRecordedBars& B = Add({3, 4, 5}, 7);
  A.SetGroupStyle(gsStacked);
  FixAxes(boVertical);
  DrawAll();
  // Index 1 stands on -2 (from -2 up to 2), index 2 on the value A does not have.
  EXPECT_EQ(A.Bars, (std::vector<TRect>{{6, V(1), 34, V(0)}, {46, V(-2), 74, V(0)}}));
  EXPECT_EQ(B.Bars, (std::vector<TRect>{
                        {6, V(4), 34, V(1)}, {46, V(2), 74, V(-2)}, {86, V(5), 114, V(0)}}));
  EXPECT_EQ(A.Values().GetMaximum(0), 1.5);
  EXPECT_EQ(B.Values().GetMaximum(0), 2.5);
}

TEST_F(BarScene, VisibleRangeFollowsTheCategoryAxisZoom) {
  struct TCase {
    TBarOrientation Orientation;
    int Count;
    double ZoomLo, ZoomHi;
    int First, Last;
  };
  const TCase Cases[] = {
      {boVertical, 6, 1.2, 3.7, 1, 4},        {boVertical, 4, 1.2, 3.7, 1, 3},
      {boHorizontal, 6, 1.2, 3.7, 1, 4},      {boHorizontal, 4, 1.2, 3.7, 1, 3},
      {boVertical, 4, -1e300, -1e299, 0, -1}, {boVertical, 4, 1e299, 1e300, 4, 3},
      {boHorizontal, 4, -1e300, 1e300, 0, 3}, {boVertical, 4, -7.5, -0.5, 0, 0},
  };
  for (const TCase& K : Cases) {
    SCOPED_TRACE(testing::Message()
                 << int(K.Orientation) << " " << K.Count << " " << K.ZoomLo << ".." << K.ZoomHi);
    auto C = CreateUnique<TRecordedBars>();
    C->SetParent(Panel.get());
    C->SetOrientation(K.Orientation);
    for (int I = 0; I < K.Count; ++I)
      C->Values().Add(I + 1, "");
    TVXChartAxis& Cat = K.Orientation == boVertical ? Bottom() : Left();
    FixRange(Cat, -1e301, 1e301);
    Cat.SetZoomMinimum(K.ZoomLo);
    Cat.SetZoomMaximum(K.ZoomHi);
    ASSERT_TRUE(Cat.IsZoomed());
    C->Draw(Canvas, Plot);
    EXPECT_EQ(C->FirstVisible(), K.First);
    EXPECT_EQ(C->LastVisible(), K.Last);
    EXPECT_EQ(C->VisibleValueCount(), std::max(0, K.Last - K.First + 1));
    std::vector<int> Expected;
    for (int I = K.First; I <= K.Last; ++I)
      Expected.push_back(I);
    EXPECT_EQ(C->Indices, Expected);
    // Values deleted since: the refresh keeps the walk inside the list.
    C->Values().Clear();
    C->Clear();
    C->Draw(Canvas, Plot);
    EXPECT_TRUE(C->Bars.empty());
  }
}

TEST_F(BarScene, EmptyChartsDrawNothingAndNarrowBarsKeepOnePixel) {
  TRecordedBars& C = Add({});
  FixAxes(boVertical);
  DrawAll();
  EXPECT_TRUE(Canvas.Commands().empty());
  // 1,000 bars on 120 pixels at 70 %: each category is 0.12 pixels, every bar one pixel.
  for (int I = 0; I < 1000; ++I)
    C.Values().Add(1, "");
  FixRange(Bottom(), -0.5, 999.5);
  DrawAll();
  ASSERT_EQ(C.Bars.size(), 1000u);
  for (const TRect& R : C.Bars)
    EXPECT_EQ(R.Right - R.Left, 1);
}

TEST_F(BarScene, ArrowBandAndHeadStayBetweenBaselineAndValue) {
  // The head is e = Round(|t| x 70 %) long (t the bar's thickness), the band e div 2 wide;
  // vertical bars point to the value, horizontal ones to the baseline.
  for (TBarOrientation O : {boVertical, boHorizontal}) {
    SCOPED_TRACE(int(O));
    Charts.clear();
    TRecordedBars& C = Add({30});
    C.SetBarStyle(bsArrow);
    C.SetOrientation(O);
    FixAxes(O);
    DrawAll();
    ASSERT_EQ(C.Bars.size(), 1u);
    const TRect Bar = C.Bars[0];
    const auto Polygons = Canvas.CommandsOf(copPolygon);
    ASSERT_EQ(Polygons.size(), 2u) << Canvas.Dump();
    const TPoints& Band = Polygons[0]->Points;
    const TPoints& Head = Polygons[1]->Points;
    const int E = 20; // Round(28 x 0.7)
    const auto Along = [O](TPoint P) { return O == boVertical ? P.Y : P.X; };
    const auto Across = [O](TPoint P) { return O == boVertical ? P.X : P.Y; };
    // Tip and end of the arrow, and its centre line across.
    const int Tip = O == boVertical ? Bar.Top : Bar.Right;
    const int Tail = O == boVertical ? Bar.Bottom : Bar.Left;
    const int Mid = 20;
    int HeadFar = 0, HeadWidthLo = 1000, HeadWidthHi = -1000;
    for (TPoint P : Head) {
      EXPECT_GE(Along(P), std::min(Tip, Tail));
      EXPECT_LE(Along(P), std::max(Tip, Tail));
      HeadFar = std::max(HeadFar, std::abs(Along(P) - Tip));
      HeadWidthLo = std::min(HeadWidthLo, Across(P));
      HeadWidthHi = std::max(HeadWidthHi, Across(P));
    }
    EXPECT_EQ(HeadFar, E);
    EXPECT_EQ(HeadWidthHi - HeadWidthLo, 2 * E);
    int BandLo = 1000, BandHi = -1000;
    for (TPoint P : Band) {
      EXPECT_GE(Along(P), std::min(Tip, Tail));
      EXPECT_LE(Along(P), std::max(Tip, Tail));
      BandLo = std::min(BandLo, Across(P));
      BandHi = std::max(BandHi, Across(P));
    }
    EXPECT_EQ(BandHi - BandLo, E / 2);
    EXPECT_NEAR((BandLo + BandHi) / 2.0, O == boVertical ? Mid : 120 - Mid, 1);
  }
}

TEST_F(BarScene, ImagesShadowsAndTheImageListsLife) {
  Panel->ChartShadow().SetVisible(true);
  TRecordedBars& C = Add({10, 20, 30});
  C.SetBarStyle(bsImage);
  FixAxes(boVertical);
  auto Images = std::make_unique<TImageList>(8, 8);
  TBitmap Strip;
  Strip.SetSize(16, 8);
  Images->Add(Strip);
  C.SetImageList(Images.get());
  C.Values().Items(1)->SetImageIndex(1);
  C.Values().Items(2)->SetImageIndex(2); // past the image count
  DrawAll();
  // One picture (index 1); every shadow and the two bars without image are rectangles,
  // the shadows in the shadow's black.
  EXPECT_EQ(Canvas.Count(copStretchDraw) + Canvas.Count(copDraw), 1) << Canvas.Dump();
  int Black = 0;
  for (const TCanvasCommand* R : Canvas.CommandsOf(copRectangle))
    Black += R->Brush.Color == clBlack;
  EXPECT_EQ(Black, 3) << Canvas.Dump();
  // Bar and shadow together fill the computed rectangle: shadows first, moved by 2.
  ASSERT_EQ(C.Bars.size(), 6u);
  EXPECT_EQ(C.Bars[0], (TRect{8, 92, 34, 120}));
  EXPECT_EQ(C.Bars[1], (TRect{6, 90, 32, 118}));
  Images.reset();
  EXPECT_EQ(C.ImageList(), nullptr);
  DrawAll();
  EXPECT_EQ(Canvas.Count(copStretchDraw) + Canvas.Count(copDraw), 0);
}

TEST(BarChart, StoredDescriptionsNameTheImageListAndLeaveDefaultsOut) {
  TComponent Form;
  Form.SetName("Form1");
  auto* Images = Create<TImageList>(&Form);
  Images->SetName("Pictures");
  auto* Bars = Create<TVXBarChart>(&Form);
  Bars->SetName("Bars");
  std::string Text = WriteComponent(Form);
  for (const char* Absent : {"\"BarSizePct\"", "\"BarStyle\"", "\"Orientation\"", "\"Origin\"",
                             "\"UseOrigin\"", "\"ImageList\"", "\"Options\""})
    EXPECT_EQ(Text.find(Absent), std::string::npos) << Absent << "\n" << Text;
  Bars->SetBarSizePct(40);
  Bars->SetBarStyle(bsGradientRect);
  Bars->SetOrientation(boHorizontal);
  Bars->SetOrigin(2.5);
  Bars->SetUseOrigin(false);
  Bars->SetImageList(Images);
  Bars->Values().Add(7, "seven", clNavy, 3);
  Text = WriteComponent(Form);
  SCOPED_TRACE(Text);
  std::unique_ptr<TComponent> Read = ReadComponent(Text);
  auto* B = dynamic_cast<TVXBarChart*>(Read->FindComponent("Bars"));
  ASSERT_NE(B, nullptr);
  EXPECT_EQ(B->BarSizePct(), 40);
  EXPECT_EQ(B->BarStyle(), bsGradientRect);
  EXPECT_EQ(B->Orientation(), boHorizontal);
  EXPECT_EQ(B->Origin(), 2.5);
  EXPECT_FALSE(B->UseOrigin());
  EXPECT_EQ(B->ImageList(), Read->FindComponent("Pictures"));
  ASSERT_EQ(B->Values().Count(), 1);
  EXPECT_EQ(B->Values().Items(0)->ImageIndex(), 3);
  EXPECT_EQ(B->Values().Items(0)->Value(), 7);
}

TEST(BarChart, AssignCopiesSettingsAndTheImageList) {
  TImageList Images;
  auto A = CreateUnique<TVXBarChart>();
  auto B = CreateUnique<TVXBarChart>();
  B->SetBarStyle(bsArrow);
  B->SetBarSizePct(33);
  B->SetOrigin(-4);
  B->SetUseOrigin(false);
  B->SetOrientation(boHorizontal);
  B->SetImageList(&Images);
  B->Values().Add(1, "one", -1, 0);
  A->Assign(B.get());
  EXPECT_EQ(A->BarStyle(), bsArrow);
  EXPECT_EQ(A->BarSizePct(), 33);
  EXPECT_EQ(A->Origin(), -4);
  EXPECT_FALSE(A->UseOrigin());
  EXPECT_EQ(A->Orientation(), boHorizontal);
  EXPECT_EQ(A->ImageList(), &Images);
  ASSERT_EQ(A->Values().Count(), 1);
  EXPECT_EQ(A->Values().Items(0)->ImageIndex(), 0);
}

TEST_F(BarScene, OrientationSpreadsOverASnapshotWhenAHandlerDestroysAMember) {
  TRecordedBars& A = Add({1}, 5);
  TRecordedBars& B = Add({1}, 5);
  Add({1}, 5);
  A.SetGroupStyle(gsStacked);
  Add({1}, 6); // another group stays
  B.SetOnValueChange([this](TObject*, TVXChartValue*) { Charts[2].reset(); });
  A.SetOrientation(boHorizontal);
  EXPECT_EQ(Charts[2], nullptr);
  EXPECT_EQ(B.Orientation(), boHorizontal);
  EXPECT_EQ(A.Orientation(), boHorizontal);
  EXPECT_EQ(Charts[3]->Orientation(), boVertical);
  EXPECT_EQ(Panel->Charts().Count(), 3);
  // Handlers that destroy the chart whose setting changed: nothing is touched after.
  for (int K : {0, 1}) {
    Charts[K]->SetOnValueChange([this, K](TObject*, TVXChartValue*) { Charts[K].reset(); });
    if (K == 0)
      Charts[K]->SetOrigin(3);
    else
      Charts[K]->SetOrientation(boVertical);
    EXPECT_EQ(Charts[K], nullptr);
  }
  EXPECT_EQ(Panel->Charts().Count(), 1);
}

} // namespace
} // namespace vx::test
