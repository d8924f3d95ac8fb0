// Point and shape charts on real pixels: stamping equal markers once sets the pixels of
// drawing each, and the picture of the family (docs/points-and-shapes.png).

#include "chart/Axis.h"
#include "chart/ChartPanel.h"
#include "chart/Header.h"
#include "chart/Layer.h"
#include "chart/Legend.h"
#include "chart/Shadow.h"
#include "chart/ValuePalette.h"
#include "charts/PointChart.h"
#include "charts/ShapeChart.h"
#include "platform/core/ImageList.h"
#include "tests/qt/DocPictures.h"
#include "tests/qt/QtTestSupport.h"
#include "tests/support/AxisRange.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vx::qt::test {
namespace {

constexpr int W = 480, H = 330;

// Renders the panel onto a white W x H ARGB32 image. Canvas.End() is called before the return,
// while the canvas still refers to Image, so painting has finished when the image is returned.
QImage Shot(TVXChartPanel& Panel) {
  QImage Image(W, H, QImage::Format_ARGB32);
  Image.fill(Qt::white);
  TQtCanvas Canvas(&Image);
  Panel.PaintTo(Canvas);
  Canvas.End();
  return Image;
}

// Each panel is the same size as Shot's image and has no footer and no legend. The bottom axis
// shows numbers (alsValue) because these charts place their values by X.
std::unique_ptr<TVXChartPanel> NewPanel(const std::string& Title) {
  auto Panel = CreateUnique<TVXChartPanel>();
  Panel->SetBounds(0, 0, W, H);
  Panel->Header().SetText(Title);
  Panel->Footer().SetVisible(false);
  Panel->Legend().SetVisible(false);
  Panel->BottomAxis()->SetLabelStyle(alsValue);
  return Panel;
}

// Every marker style, and a picture marker from an image list, each a chart of one value.
void MarkerStyles(TVXChartPanel& Panel, TCustomImageList& Images,
                  std::vector<std::unique_ptr<TVXPointChart>>& Charts) {
  // The fixed ranges fit a grid of markers, six to a row at X = 0.5 .. 5.5, with rows at Y = 3.9 -
  // S / 6. For example, style 7 lands at X 1.5, Y 2.9.
  vx::test::FixRange(*Panel.BottomAxis(), 0, 6);
  vx::test::FixRange(*Panel.LeftAxis(), 0, 4.4);
  // Creates one chart per style, each of one value, parented to the panel and kept alive by
  // Charts.
  for (int S = 0; S < ShapeStyleCount; ++S) {
    auto Chart = CreateUnique<TVXPointChart>();
    Chart->SetParent(&Panel);
    Chart->Font().SetName("DejaVu Sans");
    Chart->Font().SetHeight(-8);
    Chart->PointsInfo().SetStyle(TVXShapeStyle(S));
    Chart->PointsInfo().SetWidth(26);
    Chart->PointsInfo().SetHeight(20);
    // Only the two image styles get the image list, and only their values pass image index 1;
    // every other value passes -1.
    if (S == ssImage || S == ss3DImage) Chart->SetImageList(&Images);
    // Colours go by style index modulo 10, so style 13 takes palette entry 3.
    Chart->SetColor(ValuePaletteColors[std::size_t(S) % 10]);
    // The caption is the style's name without its first two characters.
    TVX2DImageChartValue* V =
        Chart->Values().AddImage(std::string(ShapeStyleName(TVXShapeStyle(S))).substr(2), -1,
                                 3.9 - (S / 6), S == ssImage || S == ss3DImage ? 1 : -1);
    V->SetX(0.5 + S % 6);
    Charts.push_back(std::move(Chart));
  }
}

// A point chart with lines and markers, another with an area and stair steps.
void LinesAndShadows(TVXChartPanel& Panel, std::vector<std::unique_ptr<TVXPointChart>>& Charts) {
  // The first chart plots Ys[I] + 10; the second plots Ys backwards and halved. At I = 0 these
  // give 30 and Ys[8] / 2 = 32.5. X runs from 0 to 80 in steps of 10, inside the fixed range -5 ..
  // 85.
  const double Ys[] = {20, 55, 35, 80, 60, 30, 70, 45, 65};
  for (int K = 0; K < 2; ++K) {
    auto Chart = CreateUnique<TVXPointChart>();
    Chart->SetParent(&Panel);
    Chart->Font().SetName("DejaVu Sans");
    Chart->Font().SetHeight(-9);
    // K = 0 gives a curved line with a label and its own colour at each point; K = 1 gives a
    // stair-stepped area with no options.
    Chart->SetEnabled(K == 0 ? TBasicCharts{bcLine} : TBasicCharts{bcArea});
    Chart->SetLineStyle(K == 0 ? lsCurveInterpolation : lsStairStep);
    Chart->SetOptions(K == 0 ? TChartOptions{coLabelEachPoint, coColorEachPoint} : TChartOptions{});
    Chart->SetColor(K == 0 ? RGB(20, 60, 160) : RGB(120, 170, 230));
    Chart->Brush().SetColor(Chart->Color()); // the area's colour
    Chart->PointsInfo().SetStyle(K == 0 ? ss3DCircle : ssDiamond);
    Chart->PointsInfo().SetWidth(14);
    Chart->PointsInfo().SetHeight(14);
    for (int I = 0; I < 9; ++I)
      Chart->Values().AddXY(std::string(1, char('A' + I)), -1, I * 10,
                            K == 0 ? Ys[I] + 10 : Ys[8 - I] / 2);
    Charts.push_back(std::move(Chart));
  }
  vx::test::FixRange(*Panel.BottomAxis(), -5, 85);
  vx::test::FixRange(*Panel.LeftAxis(), 0, 100);
  Panel.ChartShadow().SetSize(3);
}

// Shapes with captions in several alignments and styles, on a plain or inverted X axis.
void Shapes(TVXChartPanel& Panel, bool Inverted, std::unique_ptr<TVXShapeChart>& Chart) {
  // Resetting the palette before each call gives P3 and P4 the same per-shape colours. The mirror
  // check relies on this when it searches both pictures for the colour taken from Plain.
  SetValuePalettePosition(3); // the same colours in both pictures
  Chart = CreateUnique<TVXShapeChart>();
  Chart->SetParent(&Panel);
  Chart->DefaultShape().Font().SetName("DejaVu Sans");
  Chart->DefaultShape().Font().SetHeight(-10);
  Chart->SetOptions(Chart->Options() + coColorEachPoint);
  struct TShape {
    TVXRealRect Bounds;
    TVXShapeStyle Style;
    T2DTextAlignment Alignment;
    const char* Caption;
  };
  // Bounds are in axis units within the fixed 0 .. 100 ranges; the last caption is longer than its
  // shape can hold.
  const TShape List[] = {
      {{2, 62, 30, 30}, ssRectangle, taTopLeft, "top left"},
      {{36, 62, 30, 30}, ss3DRectangle, taCentered, "centred, three-dimensional"},
      {{70, 62, 28, 30}, ssRoundRect, taBottomRight, "bottom right"},
      {{2, 8, 30, 44}, ssEllipse, taCenterLeft, "ellipse, centre left"},
      {{36, 8, 30, 44}, ss3DDiamond, taBottomCenter, "diamond"},
      {{70, 30, 28, 22}, ss3DLeftTriangle, taCenterRight, "left triangle"},
      {{70, 4, 28, 20},
       ss3DRoundSquare,
       taTopCenter,
       "a long caption that does not fit into its shape and ends in an ellipsis"},
  };
  for (const TShape& S : List) {
    TVXShapeChartValue* V = Chart->Values().AddShape(S.Bounds, S.Style, S.Caption, -1, -1);
    V->SetAlignment(S.Alignment);
  }
  vx::test::FixRange(*Panel.BottomAxis(), 0, 100);
  vx::test::FixRange(*Panel.LeftAxis(), 0, 100);
  // Only the panel asked for Inverted gets axInverted, which mirrors X alone.
  if (Inverted) Panel.BottomAxis()->SetOptions(Panel.BottomAxis()->Options() + axInverted);
}

// Consecutive equal markers are drawn once: the picture equals that of the distinct values.
TEST(PointChartPixels, RepeatedMarkersAreDrawnOnceWithTheSamePixels) {
  // Runs without and with the panel shadow. Each run compares 400 distinct points against the same
  // points each repeated five times in a row.
  for (const bool Shadow : {false, true}) {
    QImage Pictures[2];
    int Drawn[2] = {0, 0};
    for (const int Repeat : {1, 5}) {
      auto Panel = NewPanel("");
      Panel->ChartShadow().SetVisible(Shadow);
      // K indexes Pictures and Drawn: 0 for the single copies, 1 for the repeats.
      const int K = Repeat == 1 ? 0 : 1;
      // The shadow's drawing event fires once per drawn marker.
      Panel->ChartShadow().SetOnDrawing(
          [&Drawn, K](TObject*, TCanvas*, TRect, bool&) { ++Drawn[K]; });
      auto Chart = CreateUnique<TVXPointChart>();
      Chart->SetParent(Panel.get());
      Chart->SetOptions({});
      Chart->SetColor(clTeal);
      Chart->PointsInfo().SetStyle(ss3DCircle);
      // I / Repeat turns each point into a run of Repeat equal values; with Repeat 5, I = 0 .. 4
      // all give P = 0, the point (2, 10). X spans 2 .. 81.8, and Y cycles through 10, 25, 40, 55,
      // 70.
      for (int I = 0; I < 400 * Repeat; ++I) {
        const int P = I / Repeat;
        Chart->Values().AddXY("", -1, P * 0.2 + 2, (P % 5) * 15 + 10);
      }
      vx::test::FixRange(*Panel->BottomAxis(), 0, 100);
      vx::test::FixRange(*Panel->LeftAxis(), 0, 100);
      Pictures[K] = Shot(*Panel);
    }
    EXPECT_TRUE(Pictures[0] == Pictures[1]) << Shadow;
    EXPECT_GT(PixelsNot(Pictures[0]).size(), 1000u);
    // Drawn is checked only when the shadow is visible. 400 in both runs means the repeated values
    // drew no extra markers.
    if (Shadow) {
      EXPECT_EQ(Drawn[0], 400);
      EXPECT_EQ(Drawn[1], 400);
    }
  }
}

TEST(PointChartPicture, MarkersLinesShadowsAndShapes) {
  SetValuePalettePosition(0);
  // Image index 1, used by the image markers, is the second sample picture.
  TImageList Images(16, 16);
  Images.Add(*SamplePicture(16, 16, 6));
  Images.Add(*SamplePicture(16, 16, 12));
  std::vector<std::unique_ptr<TVXPointChart>> Points;
  std::unique_ptr<TVXShapeChart> Plain, Mirrored;
  auto P1 = NewPanel("Every marker style and an image marker");
  MarkerStyles(*P1, Images, Points);
  auto P2 = NewPanel("Lines, an area and markers with shadows");
  LinesAndShadows(*P2, Points);
  auto P3 = NewPanel("Shapes with captions in several alignments");
  Shapes(*P3, false, Plain);
  auto P4 = NewPanel("The same shapes on an inverted horizontal axis");
  Shapes(*P4, true, Mirrored);

  QImage Page(2 * W, 2 * H, QImage::Format_ARGB32);
  Page.fill(Qt::white);
  {
    QPainter Painter(&Page);
    int K = 0;
    for (TVXChartPanel* P : {P1.get(), P2.get(), P3.get(), P4.get()}) {
      const QImage Part = Shot(*P);
      // Each picture has ink of its charts inside the plot.
      const TRect Plot = P->ChartRect();
      // Ink counts plot pixels that differ from the chart background's brush colour.
      int Ink = 0;
      for (int Y = Plot.Top; Y < Plot.Bottom; ++Y)
        for (int X = Plot.Left; X < Plot.Right; ++X)
          Ink += Part.pixel(X, Y) != ToRgb(P->ChartBackground().Brush().Color());
      EXPECT_GT(Ink, 2000) << K;
      // K picks the quadrant: 0 and 1 fill the top row, and 2 and 3 start at y = H.
      Painter.drawImage((K % 2) * W, (K / 2) * H, Part);
      ++K;
    }
  }
  // The inverted picture mirrors the shapes: the round rectangle's colour sits right in the
  // plain picture and left in the inverted one.
  TColor Round = clBlack;
  // Round takes the colour of the "bottom right" round rectangle, which spans X 70 .. 98, and
  // stays clBlack if no such caption exists.
  for (int I = 0; I < Plain->Values().Count(); ++I)
    if (Plain->Values().Items(I)->Caption() == "bottom right")
      Round = Plain->Values().Items(I)->Color();
  // Averages the X of the pixels that exactly match Round, or returns -1 when there are none.
  const auto MeanX = [&Round](const QImage& I) {
    long Sum = 0, N = 0;
    for (int Y = 0; Y < I.height(); ++Y)
      for (int X = 0; X < I.width(); ++X)
        if (I.pixel(X, Y) == ToRgb(Round)) Sum += X, ++N;
    return N ? Sum / N : -1;
  };
  // P3 and P4 are painted again. The shape lies in the right half of the plain picture and the
  // left half of the inverted one; B >= 0 confirms the colour was found at all.
  const long A = MeanX(Shot(*P3)), B = MeanX(Shot(*P4));
  EXPECT_GT(A, W / 2);
  EXPECT_LT(B, W / 2);
  EXPECT_GE(B, 0);
  if (WriteDocs()) SaveDocPicture(Page, "points-and-shapes.png");
}

} // namespace
} // namespace vx::qt::test
