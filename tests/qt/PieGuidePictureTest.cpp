// Pie and guide charts through the Qt backend: docs/pie.png (the preview values with their
// percentages over the panel's shadow, and negative, hidden and selected slices) and
// docs/guide.png (the three kinds of guide over a line chart).

#include "chart/Axis.h"
#include "chart/ChartPanel.h"
#include "chart/Header.h"
#include "chart/Legend.h"
#include "chart/Shadow.h"
#include "chart/ValuePalette.h"
#include "charts/GuideChart.h"
#include "charts/LineChart.h"
#include "charts/PieChart.h"
#include "platform/qt/QtCanvas.h"
#include "tests/qt/DocPictures.h"
#include "tests/qt/QtTestSupport.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vx::qt::test {
namespace {

constexpr int W = 360, H = 280, Gap = 12, CaptionH = 20;

// The panel painted into a W x H image; Plot receives its chart rectangle.
QImage Shot(TVXChartPanel& Panel, TRect& Plot) {
  QImage Image(W, H, QImage::Format_ARGB32);
  Image.fill(Qt::white);
  {
    TQtCanvas Canvas(&Image);
    Panel.PaintTo(Canvas);
  }
  Plot = Panel.ChartRect();
  return Image;
}

// Cells side by side under their captions.
QImage Page(const std::vector<std::pair<std::string, QImage>>& Cells) {
  const int N = int(Cells.size());
  QImage Page(Gap + N * (W + Gap), CaptionH + H + Gap, QImage::Format_ARGB32);
  Page.fill(ToRgb(RGB(236, 236, 230)));
  {
    QPainter P(&Page);
    for (int I = 0; I < N; ++I)
      P.drawImage(Gap + I * (W + Gap), CaptionH, Cells[I].second);
  }
  TQtCanvas Canvas(&Page);
  CaptionFont(Canvas);
  for (int I = 0; I < N; ++I)
    Caption(Canvas, Gap + I * (W + Gap), Gap + I * (W + Gap) + W, 3, Cells[I].first);
  return Page;
}

// A pie needs no axes: they stay hidden once the chart is bound.
void HideAxes(TVXChartPanel& Panel) {
  for (TVXChartAxis* A : {Panel.BottomAxis(), Panel.TopAxis(), Panel.LeftAxis(), Panel.RightAxis()})
    A->SetVisible(false);
}

TEST(PiePicture, PreviewPercentagesOverTheShadowAndSignedHiddenSelectedSlices) {
  SetValuePalettePosition(0);
  std::vector<std::pair<std::string, QImage>> Cells;
  const TColor Shade = RGB(120, 120, 120);
  for (int K = 0; K < 2; ++K) {
    auto Panel = CreateUnique<TVXChartPanel>();
    Panel->SetBounds(0, 0, W, H);
    Panel->Footer().SetVisible(false);
    Panel->ChartShadow().SetSize(6);
    Panel->ChartShadow().Brush().SetColor(Shade);
    Panel->ChartShadow().Pen().SetColor(Shade);
    auto* Pie = Create<TVXPieChart>(Panel.get());
    HideAxes(*Panel);
    if (K == 0) {
      Panel->Header().SetText("Departments");
      Pie->SetPreview(true);
      Pie->SetValueLabelStyle(ltsPercent);
    } else {
      Panel->Header().SetText("Offset 90");
      Pie->SetOffset(90);
      Pie->SetValueLabelStyle(ltsCaptionNPercent);
      Pie->SetSelectionColor(clRed);
      TVXPieChartValues& V = Pie->Values();
      V.Add(-1, "loss", RGB(90, 140, 220));
      V.Add(3, "gain", RGB(110, 190, 110));
      V.Add(1, "hidden", RGB(230, 180, 60))->SetVisible(false);
      V.Add(2, "picked", RGB(200, 120, 200))->SetSelected(true);
    }
    TRect Plot;
    const QImage Image = Shot(*Panel, Plot);
    SCOPED_TRACE(K);
    ASSERT_GT(Plot.Right - Plot.Left, 100);
    // The shadow shows at the pie's lower right edge, each painted slice in its colour.
    EXPECT_GT(CountPixels(Image, Plot, Shade), 50);
    for (int I = 0; I < Pie->Values().Count(); ++I) {
      const TVXPieChartValue& V = *Pie->Values().Items(I);
      const TColor C = V.Selected() ? clRed : V.Color();
      if (V.Visible())
        EXPECT_GT(CountPixels(Image, Plot, C), 300) << I;
      else
        EXPECT_EQ(CountPixels(Image, Plot, C), 0) << I;
    }
    Cells.emplace_back(K == 0 ? "preview values, ltsPercent, panel shadow"
                              : "-1, 3, a hidden 1 and a selected 2",
                       Image);
  }
  const QImage P = Page(Cells);
  if (WriteDocs()) SaveDocPicture(P, "pie.png");
}

TEST(GuidePicture, ThreeKindsOfGuideOverALineChart) {
  SetValuePalettePosition(0);
  auto Panel = CreateUnique<TVXChartPanel>();
  Panel->SetBounds(0, 0, W, H);
  Panel->Footer().SetVisible(false);
  Panel->Header().SetText("Guides over a line chart");
  Panel->Legend().SetVisible(false);
  // Without the grid the guides stand out; the bottom axis shows numbers, not captions.
  for (TVXChartAxis* A : {Panel->BottomAxis(), Panel->LeftAxis()})
    A->SetOptions(A->Options() - axShowGrid);
  Panel->BottomAxis()->SetLabelStyle(alsValue);
  auto* Line = Create<TVXLineChart>(Panel.get());
  Line->SetPreview(true);
  Line->SetOptions({});
  Line->SetColor(RGB(20, 60, 160));
  auto* Guides = Create<TVXGuideChart>(Panel.get());
  const TColor Ink = RGB(200, 30, 30);
  Guides->Pen().SetColor(Ink);
  Guides->Values().Add(0, 300, "threshold", -1, {lnHorizontal});
  Guides->Values().Add(200, 0, "mark", -1, {lnVertical});
  Guides->Values().Add(350, 100, "target", -1, {lnHorizontal, lnVertical});
  TRect Plot;
  const QImage Image = Shot(*Panel, Plot);
  ASSERT_GT(Plot.Right - Plot.Left, 100);
  // Each line runs across the plot, dash-dot: a good part of its row or column is inked.
  TVXChartAxis& HA = *Panel->BottomAxis();
  TVXChartAxis& VA = *Panel->LeftAxis();
  for (double Y : {300.0, 100.0}) {
    const int Row = VA.ValueToPixel(Plot, Y);
    EXPECT_GT(CountPixels(Image, {Plot.Left, Row, Plot.Right, Row + 1}, Ink),
              (Plot.Right - Plot.Left) / 3)
        << Y;
  }
  for (double X : {200.0, 350.0}) {
    const int Column = HA.ValueToPixel(Plot, X);
    EXPECT_GT(CountPixels(Image, {Column, Plot.Top, Column + 1, Plot.Bottom}, Ink),
              (Plot.Bottom - Plot.Top) / 3)
        << X;
  }
  // Nothing of the guides outside the plot.
  EXPECT_EQ(CountPixels(Image, {0, 0, W, Plot.Top}, Ink) +
                CountPixels(Image, {0, Plot.Bottom, W, H}, Ink),
            0);
  const QImage P = Page({{"horizontal, vertical and two-way guides", Image}});
  if (WriteDocs()) SaveDocPicture(P, "guide.png");
}

} // namespace
} // namespace vx::qt::test
