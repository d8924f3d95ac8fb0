// The shape chart: new values and the default shape, extents in the statistics and in hit
// tests, copying between the default shape and values, shape rectangles on plain and
// inverted axes, label alignment, and shapes that are not finite, far away or enormous.

#include "../chart/ChartTestSupport.h"

#include "chart/Shadow.h"
#include "charts/ShapeChart.h"
#include "platform/core/Exceptions.h"
#include "platform/core/RecordingCanvas.h"
#include "tests/support/AxisRange.h"

#include <gtest/gtest.h>

#include <limits>

namespace vx::test {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A shape chart on a panel whose plot is (0, 0, 200, 100) with the axes 0..200 and
// 0..100: a value (x, y) is at pixel (x, 100 - y). No shadow unless a test shows it.
struct ShapeChart : ChartFixture {
  TRect Plot{0, 0, 200, 100};
  TRecordingCanvas Canvas;
  std::unique_ptr<TVXShapeChart> Owned = CreateUnique<TVXShapeChart>();
  TVXShapeChart* Chart = Owned.get();

  void SetUp() override {
    ChartFixture::SetUp();
    Panel.SetPlotRect(Plot);
    FixRange(*Panel.BottomAxis(), 0, 200);
    FixRange(*Panel.LeftAxis(), 0, 100);
    Panel.ChartShadow().SetVisible(false);
    Chart->SetParent(&Panel);
  }
  TVXShapeChartValue& Add(double X, double Y, double W, double H, const std::string& Caption = "") {
    return *Chart->Values().AddShape({X, Y, W, H}, ssRectangle, Caption, -1, -1);
  }
  void Draw() {
    Canvas.Clear();
    Chart->Draw(Canvas, Plot);
  }
};

TEST_F(ShapeChart, NewValuesTakeTheDefaultShapeAndKeepIt) {
  TVXDefaultShape& D = Chart->DefaultShape();
  D.Font().SetSize(14);
  D.SetAlignment(taTopRight);
  TVXShapeChartValue& V = *Chart->Values().Add();
  EXPECT_EQ(V.Width(), 25);
  EXPECT_EQ(V.Height(), 25);
  EXPECT_EQ(V.Style(), ssRectangle);
  EXPECT_EQ(V.Font().Size(), 14);
  EXPECT_EQ(V.Alignment(), taTopRight);
  EXPECT_EQ(V.Brush().Color(), D.Brush().Color());
  D.Font().SetSize(20);
  D.SetAlignment(taCentered);
  D.SetWidth(3);
  EXPECT_EQ(V.Font().Size(), 14);
  EXPECT_EQ(V.Alignment(), taTopRight);
  EXPECT_EQ(V.Width(), 25);

  TVXShapeChartValue& S = *Chart->Values().AddShape({10, 20, 5, 8}, ssDiamond, "s", clRed, 2);
  EXPECT_EQ(S.X(), 10);
  EXPECT_EQ(S.Y(), 20);
  EXPECT_EQ(S.Width(), 5);
  EXPECT_EQ(S.Height(), 8);
  EXPECT_EQ(S.Style(), ssDiamond);
  EXPECT_EQ(S.ImageIndex(), 2);
  EXPECT_EQ(S.Color(), clRed);
  EXPECT_EQ(S.Font().Size(), 20);

  S.SetWidth(3);
  S.SetHeight(4);
  S.SetRadius(10);
  EXPECT_DOUBLE_EQ(S.Width(), 6);
  EXPECT_DOUBLE_EQ(S.Height(), 8);
  S.SetWidth(0);
  S.SetHeight(0);
  S.SetRadius(10);
  EXPECT_EQ(S.Width(), 0);
}

TEST_F(ShapeChart, StatisticsCoverFarEdgesOfFiniteExtentsOnly) {
  struct TCase {
    std::vector<std::array<double, 4>> Shapes;
    double LowX, HighX, HighY;
  };
  const TCase Cases[] = {
      {{{10, 0, 5, 1}, {40, 0, 20, 1}}, 10, 60, 1},
      {{{10, 0, NaN, 1}, {40, 0, 20, Inf}}, 10, 60, 1}, // the extents stay out
      {{{10, 5, -4, -2}}, 6, 10, 5},                    // negative extents reach back
  };
  for (const TCase& C : Cases) {
    Chart->Values().Clear();
    for (const auto& S : C.Shapes)
      Add(S[0], S[1], S[2], S[3]);
    EXPECT_EQ(Chart->Values().LowValue(0), C.LowX);
    EXPECT_EQ(Chart->Values().HighValue(0), C.HighX);
    EXPECT_EQ(Chart->Values().HighValue(1), C.HighY);
  }
  // The automatic axis reaches the far edge.
  Chart->Values().Clear();
  Add(10, 0, 5, 1);
  Add(40, 0, 20, 1);
  TVXChartAxis& H = *Panel.BottomAxis();
  H.SetOptions(H.Options() + axAutomaticMaximum);
  H.UpdateRange();
  EXPECT_GE(H.Maximum(), 60);
}

TEST_F(ShapeChart, AShapeOverlappingTheSelectionIsSelected) {
  TVXShapeChartValue& Overlaps = Add(10, 10, 20, 20); // corner (10, 10), reaching (30, 30)
  TVXShapeChartValue& Apart = Add(100, 10, 5, 5);
  TVXShapeChartValue& Broken = Add(25, 25, NaN, 5);
  // Pixels (20, 60)..(40, 80): values x 20..40, y 20..40.
  Chart->SelectValuesInRect({20, 60, 40, 80}, 0);
  EXPECT_TRUE(Overlaps.Selected());
  EXPECT_FALSE(Apart.Selected());
  EXPECT_FALSE(Broken.Selected());
  EXPECT_TRUE(Chart->HasValueInRect({20, 60, 40, 80}));
}

TEST(ShapeCharts, DefaultShapeAndShapeValuesCopyBothWays) {
  auto Chart = CreateUnique<TVXShapeChart>();
  TVXShapeChartValue& V = *Chart->Values().AddShape({0, 0, 7.6, 3.2}, ss3DCircle, "", -1, -1);
  V.SetAlignment(taBottomLeft);
  V.Font().SetSize(17);
  V.Brush().SetColor(clTeal);
  TVXDefaultShape D;
  int Changes = 0;
  D.SetOnChange([&Changes](TObject*) { ++Changes; });
  D.Assign(&V);
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(D.Width(), 8);
  EXPECT_EQ(D.Height(), 3);
  EXPECT_EQ(D.Style(), ss3DCircle);
  EXPECT_EQ(D.Alignment(), taBottomLeft);
  EXPECT_EQ(D.Font().Size(), 17);
  EXPECT_EQ(D.Brush().Color(), clTeal);
  // Sizes beyond the int range saturate; NaN and negative sizes give 0.
  const std::pair<double, int> Sizes[] = {{1e20, std::numeric_limits<int>::max()},
                                          {-1e20, 0},
                                          {NaN, 0},
                                          {Inf, std::numeric_limits<int>::max()},
                                          {2.5, 2}};
  for (const auto& [Extent, Expected] : Sizes) {
    V.SetWidth(Extent);
    D.Assign(&V);
    EXPECT_EQ(D.Width(), Expected) << Extent;
  }

  // And back: the default shape assigns itself to a value.
  TVXDefaultShape Other;
  Other.SetWidth(40);
  Other.SetHeight(30);
  Other.SetStyle(ssDiamond);
  Other.SetAlignment(taTopCenter);
  V.Assign(&Other);
  EXPECT_EQ(V.Width(), 40);
  EXPECT_EQ(V.Height(), 30);
  EXPECT_EQ(V.Style(), ssDiamond);
  EXPECT_EQ(V.Alignment(), taTopCenter);
  TBrush Brush;
  EXPECT_THROW(Brush.Assign(&Other), EConvertError);
}

TEST_F(ShapeChart, ShapeRectanglesOnPlainAndInvertedAxes) {
  TVXShapeChartValue& V = Add(10, 20, 60, 40, "label");
  TRect S;
  ASSERT_TRUE(Chart->GetShapeRect(Plot, V, S));
  EXPECT_EQ(S, (TRect{10, 40, 70, 80}));
  Draw();
  ASSERT_EQ(Canvas.Count(copRectangle), 1u);
  EXPECT_EQ(Canvas.CommandsOf(copRectangle)[0]->Rect, S);
  EXPECT_EQ(Canvas.Texts(), std::vector<std::string>{"label"});

  Panel.BottomAxis()->SetOptions(Panel.BottomAxis()->Options() + axInverted);
  ASSERT_TRUE(Chart->GetShapeRect(Plot, V, S));
  EXPECT_EQ(S, (TRect{190, 40, 130, 80})); // mirrored: Left right of Right
  Draw();
  // The label stays, inside the shape.
  ASSERT_EQ(Canvas.Texts(), std::vector<std::string>{"label"}) << Canvas.Dump();
  const TRect Cell = Canvas.CommandsOf(copTextOut)[0]->Rect;
  EXPECT_GE(Cell.Left, 130);
  EXPECT_LE(Cell.Right, 190);

  // Numbers that are not finite draw nothing.
  for (const double Bad : {NaN, Inf}) {
    V.SetWidth(Bad);
    EXPECT_FALSE(Chart->GetShapeRect(Plot, V, S));
    Draw();
    EXPECT_TRUE(Canvas.Commands().empty() ||
                (Canvas.Count(copRectangle) == 0 && Canvas.Count(copTextOut) == 0))
        << Canvas.Dump();
  }
}

TEST_F(ShapeChart, AMirroredShapeIsDrawnAsItsMirrorImage) {
  Add(10, 20, 60, 40).SetStyle(ssLeftTriangle);
  Panel.ChartShadow().SetVisible(true);
  Panel.BottomAxis()->SetOptions(Panel.BottomAxis()->Options() + axInverted);
  Draw();
  // Pixels 130..190 by 40..80, shadow 2 to the bottom right: the apex points right, and the
  // shadow lies below and right of the shape.
  const auto Faces = Canvas.CommandsOf(copPolygon);
  ASSERT_EQ(Faces.size(), 2u) << Canvas.Dump();
  EXPECT_EQ(Faces[0]->Points, (std::vector<TPoint>{{132, 42}, {190, 61}, {132, 80}}));
  EXPECT_EQ(Faces[1]->Points, (std::vector<TPoint>{{130, 40}, {188, 59}, {130, 78}}));
}

TEST(ShapeCharts, LabelAlignmentFlags) {
  const std::pair<T2DTextAlignment, unsigned> Table[] = {
      {taTopLeft, 0},
      {taTopCenter, DT_CENTER},
      {taTopRight, DT_RIGHT},
      {taCenterLeft, DT_VCENTER},
      {taCentered, DT_VCENTER | DT_CENTER},
      {taCenterRight, DT_VCENTER | DT_RIGHT},
      {taBottomLeft, DT_BOTTOM},
      {taBottomCenter, DT_BOTTOM | DT_CENTER},
      {taBottomRight, DT_BOTTOM | DT_RIGHT},
  };
  for (const auto& [Alignment, Flags] : Table)
    EXPECT_EQ(ShapeLabelFlags(Alignment), Flags) << int(Alignment);
}

TEST_F(ShapeChart, ABottomRightLabelEndsAtTheShapesCorner) {
  // 30 pixels hold one word of two letters (7 pixels each), not both: two lines.
  TVXShapeChartValue& V = Add(10, 20, 30, 60, "AA BB");
  V.SetAlignment(taBottomRight);
  Draw();
  const auto Cells = Canvas.CommandsOf(copTextOut);
  ASSERT_EQ(Cells.size(), 2u) << Canvas.Dump();
  EXPECT_EQ(Cells[1]->Text, "BB");
  EXPECT_EQ(Cells[1]->Rect.Right, 40);
  EXPECT_EQ(Cells[1]->Rect.Bottom, 80);
  EXPECT_LT(Cells[0]->Rect.Bottom, Cells[1]->Rect.Bottom);
}

TEST_F(ShapeChart, FarAwayEnormousAndTinyShapes) {
  Panel.ChartShadow().SetVisible(true);
  Add(1e9, 10, 5, 5, "gone");                      // far right: nothing
  Add(-1e12, -1e12, 3e12, 3e12, "huge");           // covers the plot
  Add(100, 50, 0.1, 0.1, std::string(20000, 'w')); // tiny with a long caption
  Add(150, 50, -10, -10, "inverted");              // negative extents
  Draw();
  SCOPED_TRACE(Canvas.Dump());
  constexpr int Reach = 1 << 30;
  for (const TCanvasCommand& C : Canvas.Commands()) {
    EXPECT_LE(std::abs(C.Rect.Left), Reach);
    EXPECT_LE(std::abs(C.Rect.Right), Reach);
  }
  const auto Texts = Canvas.Texts();
  EXPECT_EQ(std::count(Texts.begin(), Texts.end(), "gone"), 0);
  EXPECT_EQ(std::count(Texts.begin(), Texts.end(), "huge"), 1);
  // The huge shape is clamped, not wrapped: its face covers the plot.
  bool Covers = false;
  for (const TCanvasCommand* C : Canvas.CommandsOf(copRectangle))
    Covers = Covers || (C->Rect.Left <= 0 && C->Rect.Right >= 200 && C->Rect.Top <= 0 &&
                        C->Rect.Bottom >= 100);
  EXPECT_TRUE(Covers);
}

TEST_F(ShapeChart, AShapeReachingIntoTheZoomWindowFromOutsideIsDrawn) {
  Add(0, 40, 100, 20, "wide");
  for (int I = 1; I <= 20; ++I)
    Add(100 + I * 5, 10, 1, 1);
  Panel.BottomAxis()->SetZoomMinimum(60);
  Panel.BottomAxis()->SetZoomMaximum(80);
  Draw();
  const auto Texts = Canvas.Texts();
  EXPECT_EQ(std::count(Texts.begin(), Texts.end(), "wide"), 1) << Canvas.Dump();
}

} // namespace
} // namespace vx::test
