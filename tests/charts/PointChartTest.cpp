// The point chart on a panel's axes and the recording canvas: defaults and palette, marker
// geometry, bevels, shadows, image markers and the image list's lifetime, colours, lines
// under markers with one label each, values that draw nothing, and stored descriptions.

#include "../chart/ChartTestSupport.h"

#include "chart/Shadow.h"
#include "charts/PointChart.h"
#include "charts/ShapeChart.h"
#include "platform/core/ImageList.h"
#include "platform/core/RecordingCanvas.h"
#include "platform/core/Streaming.h"
#include "tests/support/AxisRange.h"

#include <gtest/gtest.h>

#include <limits>

namespace vx::test {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

class TPointForm : public TComponent {
  VX_CLASS_NAME(TPointForm)
public:
  using TComponent::TComponent;
};
VX_PUBLISHED(TPointForm, TComponent) {}

// A point chart on a panel whose plot is (0, 0, 200, 100) with the axes 0..200 and 0..100:
// a value (x, y) is at pixel (x, 100 - y). The panel's shadow is hidden unless a test
// shows it; labels are off unless a test turns them on.
struct PointChart : ChartFixture {
  // The plot matches the axis ranges, so one value unit is one pixel: value (100, 50) lands at
  // pixel (100, 50), and most expected rectangles below are centred there.
  TRect Plot{0, 0, 200, 100};
  TRecordingCanvas Canvas;
  TVXPointChart* Chart = nullptr;
  // Owned holds the chart so that a test can destroy it mid-draw, as the shadow handler does
  // below; Chart is a plain pointer to the same object.
  std::unique_ptr<TVXPointChart> Owned;

  void SetUp() override {
    ChartFixture::SetUp();
    Panel.SetPlotRect(Plot);
    FixRange(*Panel.BottomAxis(), 0, 200);
    FixRange(*Panel.LeftAxis(), 0, 100);
    Panel.ChartShadow().SetVisible(false);
    // Created without an owner, so, as a later test shows, its markers take the chart's colour
    // rather than each value's colour.
    Owned = CreateUnique<TVXPointChart>();
    Chart = Owned.get();
    Chart->SetParent(&Panel);
    // Labels off here so that Canvas.Texts() stays empty unless a test turns them back on.
    Chart->SetOptions(Chart->Options() - coLabelEachPoint);
  }
  void Draw() {
    // Clearing first means every assertion sees only the commands of the latest draw.
    Canvas.Clear();
    Chart->Draw(Canvas, Plot);
  }
  // Collects the rectangles of one kind of command in the order they were drawn, so tests can
  // compare both geometry and drawing order.
  std::vector<TRect> Rects(TCanvasOp Op = copRectangle) const {
    std::vector<TRect> R;
    for (const TCanvasCommand* C : Canvas.CommandsOf(Op))
      R.push_back(C->Rect);
    return R;
  }
};

TEST(PointCharts, DefaultsTakeTwoPaletteEntriesAndKeepTheSecond) {
  for (const bool Shape : {false, true}) {
    // Starting the shared palette at 0, each new chart must advance it to 2 and take the colour at
    // that position, clGreen.
    SetValuePalettePosition(0);
    std::unique_ptr<TVXCustomPointChart> C;
    if (Shape)
      C = CreateUnique<TVXShapeChart>();
    else
      C = CreateUnique<TVXPointChart>();
    EXPECT_EQ(ValuePalettePosition(), 2);
    EXPECT_EQ(C->Color(), clGreen);
    EXPECT_EQ(C->PointsInfo().Brush().Color(), clGreen);
    EXPECT_EQ(C->Enabled(), TBasicCharts{});
    EXPECT_EQ(C->PointsInfo().Style(), ssRectangle);
    EXPECT_EQ(C->PointsInfo().DefaultStyle(), ssRectangle);
    EXPECT_EQ(C->PointsInfo().Width(), Shape ? 25 : 10);
    EXPECT_EQ(C->PointsInfo().Height(), Shape ? 25 : 10);
    // The two kinds of chart differ only in the lowest option bit (19 against 18).
    EXPECT_EQ(C->Options().ToBits(), Shape ? 18u : 19u);
    EXPECT_EQ(C->ImageList(), nullptr);
    // The chart colour carries through to the marker brush.
    C->SetColor(clNavy);
    EXPECT_EQ(C->PointsInfo().Brush().Color(), clNavy);
  }
}

// Negative sizes clamp to 0, and the image style is refused as a default, leaving ssRectangle.
TEST(PointCharts, MarkerSettersClampAndRefuse) {
  TVXChartPointInfo Info;
  int Changes = 0;
  Info.SetOnChange([&Changes](TObject*) { ++Changes; });
  Info.SetWidth(-4);
  Info.SetHeight(-1);
  EXPECT_EQ(Info.Width(), 0);
  EXPECT_EQ(Info.Height(), 0);
  Info.SetDefaultStyle(ssImage);
  EXPECT_EQ(Info.DefaultStyle(), ssRectangle);
  Info.SetDefaultStyle(ssCircle);
  Info.SetDefaultStyle(ssCircle);
  EXPECT_EQ(Info.DefaultStyle(), ssCircle);
  // Five setter calls are expected to give three change notifications in all.
  EXPECT_EQ(Changes, 3);
  TVXChartPointInfo Copy;
  // Assign copies the clamped size and the accepted default style.
  Copy.Assign(&Info);
  EXPECT_EQ(Copy.Width(), 0);
  EXPECT_EQ(Copy.DefaultStyle(), ssCircle);
}

// The marker extends W / 2 and H / 2 pixels, rounded down, each way from its centre. With the
// centre at (100, 50), W 11 and H 7 give 100 ± 5 and 50 ± 3, that is {95, 47, 105, 53}. A 3-D
// marker insets its face by its bevel: size 40 gives 80..120, and a bevel of 2 leaves 82..118.
TEST_F(PointChart, MarkerRectanglesAndBevels) {
  struct TCase {
    int W, H;
    TVXShapeStyle Style;
    TRect Marker;
    int Polylines; // two per bevel ring
  };
  const TCase Cases[] = {
      {11, 7, ssRectangle, {95, 47, 105, 53}, 0},
      {11, 11, ssRectangle, {95, 45, 105, 55}, 0},
      {10, 10, ss3DRectangle, {96, 46, 104, 54}, 2}, // bevel 1: the face inside it
      {40, 40, ss3DRectangle, {82, 32, 118, 68}, 4}, // bevel 2
  };
  Chart->Values().AddXY("", -1, 100, 50);
  for (const TCase& C : Cases) {
    Chart->PointsInfo().SetWidth(C.W);
    Chart->PointsInfo().SetHeight(C.H);
    Chart->PointsInfo().SetStyle(C.Style);
    Draw();
    // Only the face is a rectangle command; the bevel rings are counted separately as polylines.
    EXPECT_EQ(Rects(), std::vector<TRect>{C.Marker}) << C.W << "\n" << Canvas.Dump();
    EXPECT_EQ(Canvas.Count(copPolyline), std::size_t(C.Polylines)) << C.W;
  }
}

// With a shadow of size 2, the marker and its shadow together fill the 10-pixel point rectangle
// 95..105. The marker keeps the top-left part, 95..103, and the shadow is the same size moved 2 to
// the right and down, 97..105.
TEST_F(PointChart, ShadowThenMarkerFillThePointRectangle) {
  Panel.ChartShadow().SetVisible(true);
  Panel.ChartShadow().SetSize(2);
  Chart->Values().AddXY("", -1, 100, 50);
  Draw();
  const auto Drawn = Canvas.CommandsOf(copRectangle);
  ASSERT_EQ(Drawn.size(), 2u) << Canvas.Dump();
  EXPECT_EQ(Drawn[0]->Rect, (TRect{97, 47, 105, 55}));
  EXPECT_EQ(Drawn[0]->Brush.Color, clBlack);
  EXPECT_EQ(Drawn[1]->Rect, (TRect{95, 45, 103, 53}));
  EXPECT_EQ(Drawn[1]->Brush.Color, Chart->Color()); // no owner: the chart's colour
  // Hiding the shadow gives the marker the full point rectangle back.
  Chart->SetOptions(Chart->Options() + coHideShadow);
  Draw();
  EXPECT_EQ(Rects(), std::vector<TRect>{TRect(95, 45, 105, 55)});
}

TEST_F(PointChart, ImageMarkersAndTheImageListsLifetime) {
  Chart->PointsInfo().SetStyle(ssImage);
  Chart->PointsInfo().SetDefaultStyle(ssDiamond);
  Chart->Values().AddImage("", -1, 50, -1);
  Chart->Values().Items(0)->SetX(100);
  // No list, index -1: the default style.
  Draw();
  // With no image list, the default diamond is drawn as a single polygon.
  EXPECT_EQ(Canvas.Count(copPolygon), 1u) << Canvas.Dump();
  EXPECT_EQ(Canvas.Count(copStretchDraw), 0u);

  // The 32-pixel-wide bitmap adds two 16-pixel images, so indices 0 and 1 exist. Index 2 is out of
  // range and, like -1, falls back to the diamond.
  auto Images = std::make_unique<TImageList>(16, 16);
  TBitmap Bitmap;
  Bitmap.SetSize(32, 16);
  Images->Add(Bitmap);
  // Attaching the list sets the marker size to the list's image size, 16 by 16.
  Chart->SetImageList(Images.get());
  EXPECT_EQ(Chart->PointsInfo().Width(), 16);
  EXPECT_EQ(Chart->PointsInfo().Height(), 16);
  for (const int Index : {-1, 2, 1}) {
    Chart->Values().Items(0)->SetImageIndex(Index);
    Draw();
    const bool Image = Index == 1;
    EXPECT_EQ(Canvas.Count(copStretchDraw), Image ? 1u : 0u) << Index << "\n" << Canvas.Dump();
    EXPECT_EQ(Canvas.Count(copPolygon), Image ? 0u : 1u) << Index;
    if (Image) {
      // A 16-pixel image centred at (100, 50) spans 100 ± 8 by 50 ± 8.
      const TRect Expected{92, 42, 108, 58};
      EXPECT_EQ(Canvas.CommandsOf(copStretchDraw)[0]->Rect, Expected);
    }
  }
  // The list freed elsewhere: the chart forgets it and draws the default style.
  Images.reset();
  EXPECT_EQ(Chart->ImageList(), nullptr);
  Draw();
  EXPECT_EQ(Canvas.Count(copStretchDraw), 0u);
  EXPECT_EQ(Canvas.Count(copPolygon), 1u);
}

TEST_F(PointChart, MarkerColoursNeedAnOwnerForValueColours) {
  TPointForm Form;
  // Owned by the form, so this chart paints each marker in its value's colour.
  auto* WithOwner = Create<TVXPointChart>(&Form);
  WithOwner->SetParent(&Panel);
  for (TVXPointChart* C : {Chart, WithOwner}) {
    C->SetOptions(C->Options() - coLabelEachPoint);
    C->Values().AddXY("", clRed, 20, 20);
    C->Values().AddXY("", clBlue, 60, 20);
    C->Values().Items(1)->SetSelected(true);
    Canvas.Clear();
    C->Draw(Canvas, Plot);
    const auto Drawn = Canvas.CommandsOf(copRectangle);
    ASSERT_EQ(Drawn.size(), 2u);
    // The unowned chart ignores clRed and uses its own colour, but both charts draw the selected
    // value in the selection colour.
    EXPECT_EQ(Drawn[0]->Brush.Color, C == Chart ? C->Color() : clRed);
    EXPECT_EQ(Drawn[1]->Brush.Color, C->SelectionColor());
  }
}

TEST_F(PointChart, LinesFirstThenMarkersWithOneLabelEach) {
  Chart->SetOptions(Chart->Options() + coLabelEachPoint);
  Chart->Values().AddXY("a", -1, 20, 20);
  Draw();
  // A single value draws its marker but no line.
  EXPECT_EQ(Canvas.Count(copRectangle), 1u);
  EXPECT_EQ(Canvas.Count(copPolyline), 0u);
  EXPECT_EQ(Canvas.Texts(), std::vector<std::string>{"a"});

  Chart->Values().AddXY("b", -1, 60, 40);
  // A curve through two values: a span of its own, both markers.
  Chart->SetEnabled({bcLine});
  Chart->SetLineStyle(lsCurveApproximation);
  Draw();
  EXPECT_GT(Canvas.Count(copPolyline), 0u);
  EXPECT_EQ(Canvas.Count(copRectangle), 2u);
  Chart->Values().AddXY("c", -1, 100, 30);
  for (const TLineChartStyle Style : {lsStraight, lsCurveInterpolation}) {
    Chart->SetLineStyle(Style);
    Chart->SetEnabled({bcLine});
    Draw();
    const auto& All = Canvas.Commands();
    // Tracks the index of the last polyline and of the first rectangle; the check below requires
    // every line to come before any marker.
    std::size_t LastLine = 0, FirstMarker = All.size();
    for (std::size_t I = 0; I < All.size(); ++I) {
      if (All[I].Op == copPolyline) LastLine = I;
      if (All[I].Op == copRectangle) FirstMarker = std::min(FirstMarker, I);
    }
    EXPECT_GT(Canvas.Count(copPolyline), 0u);
    EXPECT_LT(LastLine, FirstMarker) << Canvas.Dump();
    EXPECT_EQ(Canvas.Count(copRectangle), 3u);
    // Each label once, by its marker (centre x, one text height above the centre).
    EXPECT_EQ(Canvas.Texts(), (std::vector<std::string>{"a", "b", "c"})) << Canvas.Dump();
  }
  // Hidden markers: the line labels its points.
  Chart->SetLineStyle(lsStraight);
  // With markers hidden, no rectangles are drawn, but the line still draws each label once.
  Chart->PointsInfo().SetVisible(false);
  Draw();
  EXPECT_EQ(Canvas.Count(copRectangle), 0u);
  EXPECT_EQ(Canvas.Texts(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(PointChart, ValuesThatDrawNoMarker) {
  Chart->SetOptions(Chart->Options() + coLabelEachPoint);
  // Each pair except the last has a coordinate that is not finite, or that lies far outside the
  // axes.
  const std::pair<double, double> Points[] = {{NaN, 50},   {10, NaN},    {Inf, 50}, {20, -Inf},
                                              {1e300, 50}, {30, -1e300}, {-5e9, 50}};
  for (const auto& [X, Y] : Points)
    Chart->Values().AddXY("x", -1, X, Y);
  Chart->Values().AddXY("ok", -1, 100, 50);
  Chart->SetEnabled({bcLine});
  Draw();
  // Only "ok" at (100, 50) draws a marker and a label; the line must skip the rest without drawing
  // their labels.
  EXPECT_EQ(Rects(), std::vector<TRect>{TRect(95, 45, 105, 55)}) << Canvas.Dump();
  EXPECT_EQ(Canvas.Texts(), std::vector<std::string>{"ok"});
  // Markers of size 0 draw nothing.
  Chart->PointsInfo().SetWidth(0);
  Draw();
  EXPECT_EQ(Canvas.Count(copRectangle), 0u);
  for (const TCanvasCommand& C : Canvas.Commands())
    EXPECT_TRUE(std::abs(C.Rect.Left) < 1 << 20 && std::abs(C.Rect.Top) < 1 << 20) << C.ToString();
}

TEST_F(PointChart, EqualMarkersAtOnePlaceAreDrawnOnce) {
  for (int I = 0; I < 5; ++I)
    Chart->Values().AddXY("same", clRed, 100, 50);
  // 100.2 maps to the same pixel as 100, so it adds no rectangle, while 104 shifts the marker to
  // 99..109.
  Chart->Values().AddXY("same", clRed, 100.2, 50); // the same pixel
  Chart->Values().AddXY("same", clRed, 104, 50);
  Draw();
  EXPECT_EQ(Rects(), (std::vector<TRect>{{95, 45, 105, 55}, {99, 45, 109, 55}}));
  // Different labels at the same place are each drawn.
  Chart->SetOptions(Chart->Options() + coLabelEachPoint);
  // With one differing caption among the equal markers, the test expects four rectangles instead
  // of two.
  Chart->Values().Items(1)->SetCaption("other");
  Draw();
  EXPECT_EQ(Canvas.Count(copRectangle), 4u);
}

TEST_F(PointChart, AShadowHandlerMayDestroyTheChart) {
  Panel.ChartShadow().SetVisible(true);
  for (int I = 0; I < 5; ++I)
    Chart->Values().AddXY("", -1, 20 + I * 20, 50);
  int Calls = 0;
  // The handler destroys the chart during its own draw, leaving Chart dangling; the draw must stop
  // after this single call.
  Panel.ChartShadow().SetOnDrawing([this, &Calls](TObject*, TCanvas*, TRect, bool&) {
    ++Calls;
    Owned.reset();
  });
  Draw();
  EXPECT_EQ(Calls, 1);
  // Destroying the chart removes it from the panel.
  EXPECT_EQ(Panel.Charts().Count(), 0);
  // The shadow the handler allowed, and nothing after it.
  ASSERT_EQ(Canvas.Count(copRectangle), 1u);
  // Only the black shadow rectangle of the first point is recorded, and no marker follows it.
  EXPECT_EQ(Canvas.CommandsOf(copRectangle)[0]->Brush.Color, clBlack);
}

TEST(PointCharts, StoredDescriptionsNameTheImageListAndKeepTheMarker) {
  TPointForm Form;
  Form.SetName("Form1");
  auto* Images = Create<TImageList>(&Form);
  Images->SetName("Markers");
  Images->SetWidth(24);
  auto* Points = Create<TVXPointChart>(&Form);
  Points->SetName("Points");
  auto* Shapes = Create<TVXShapeChart>(&Form);
  Shapes->SetName("Shapes");
  std::string Text = WriteComponent(Form);
  // In the stored text, Options are absent at their default, while Enabled is written even when
  // empty. Both default marker widths, 10 and 25, appear.
  EXPECT_EQ(Text.find("\"Options\""), std::string::npos) << Text;
  EXPECT_NE(Text.find("\"Enabled\""), std::string::npos) << Text;
  EXPECT_NE(Text.find("\"Width\": 10"), std::string::npos) << Text;
  EXPECT_NE(Text.find("\"Width\": 25"), std::string::npos) << Text;

  Points->SetImageList(Images);
  // Set after the list, so the width stays 30 while the height keeps the list's 16.
  Points->PointsInfo().SetWidth(30); // its own size after the list's
  Points->PointsInfo().SetStyle(ss3DCircle);
  Points->SetEnabled({bcLine, bcArea});
  Points->Values().AddXY("p", -1, 1, 2);
  Shapes->DefaultShape().SetAlignment(taBottomRight);
  Shapes->Values().AddShape({1, 2, 3, 4}, ssEllipse, "s", -1, -1);
  Text = WriteComponent(Form);
  SCOPED_TRACE(Text);
  std::unique_ptr<TComponent> Read = ReadComponent(Text);
  auto* P = dynamic_cast<TVXPointChart*>(Read->FindComponent("Points"));
  auto* S = dynamic_cast<TVXShapeChart*>(Read->FindComponent("Shapes"));
  ASSERT_NE(P, nullptr);
  ASSERT_NE(S, nullptr);
  EXPECT_EQ(P->ImageList(), Read->FindComponent("Markers"));
  EXPECT_EQ(P->PointsInfo().Width(), 30);
  EXPECT_EQ(P->PointsInfo().Height(), 16);
  EXPECT_EQ(P->PointsInfo().Style(), ss3DCircle);
  EXPECT_EQ(P->Enabled(), (TBasicCharts{bcLine, bcArea}));
  ASSERT_EQ(P->Values().Count(), 1);
  EXPECT_EQ(S->DefaultShape().Alignment(), taBottomRight);
  ASSERT_EQ(S->Values().Count(), 1);
  const TVXShapeChartValue& V = *S->Values().Items(0);
  EXPECT_EQ(V.Style(), ssEllipse);
  EXPECT_EQ(V.Width(), 3);
  EXPECT_EQ(V.Height(), 4);
  EXPECT_EQ(V.Alignment(), taBottomRight);
  // Writing what was read must reproduce the same text.
  EXPECT_EQ(WriteComponent(*Read), Text);
}

} // namespace
} // namespace vx::test
