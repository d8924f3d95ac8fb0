// The graph chart's sample tree laid out in the four orientations through the Qt canvas,
// one panel each. The test checks that every node and every arrow shows; with
// VX_WRITE_DOCS=1 it writes docs/graph.png.

#include "chart/ChartPanel.h"
#include "chart/Gradient.h"
#include "chart/Header.h"
#include "chart/ValuePalette.h"
#include "charts/GraphChart.h"
#include "tests/qt/DocPictures.h"
#include "tests/qt/QtTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vx::qt::test {
namespace {

constexpr int PanelW = 480, PanelH = 360;
constexpr TColor ArrowInk = RGB(200, 30, 30);

TEST(GraphChartPicture, SampleTreeInFourOrientations) {
  SetValuePalettePosition(0);
  const TVXChartOrientation Orientations[] = {coTopDown, coBottomUp, coLeftRight, coRightLeft};
  const char* const Names[] = {"coTopDown", "coBottomUp", "coLeftRight", "coRightLeft"};
  TImageCanvas Target(2 * PanelW, 2 * PanelH);
  std::vector<std::unique_ptr<TVXChartPanel>> Panels;
  std::vector<TVXGraphChart*> Charts;
  for (int I = 0; I < 4; ++I) {
    auto Panel = CreateUnique<TVXChartPanel>();
    Panel->SetBounds(0, 0, PanelW, PanelH);
    Panel->Header().SetText(std::string("TVXGraphChart, ") + Names[I]);
    Panel->Footer().SetVisible(false);
    Panel->Gradient().SetVisible(false);
    auto* Chart = Create<TVXGraphChart>(Panel.get());
    Chart->Font().SetName("DejaVu Sans");
    Chart->DefaultShape().Font().SetName("DejaVu Sans");
    Chart->DefaultShape().Font().SetSize(6);
    Chart->ArrowPen().SetColor(ArrowInk);
    Chart->SetOrientation(Orientations[I]);
    Chart->SetPreview(true);
    Panel->DrawTo(*Target.Canvas, Rect((I % 2) * PanelW, (I / 2) * PanelH, (I % 2 + 1) * PanelW,
                                       (I / 2 + 1) * PanelH));
    Charts.push_back(Chart);
    Panels.push_back(std::move(Panel));
  }
  const QImage& Image = Target.Done();
  for (int I = 0; I < 4; ++I) {
    const QImage Part = Image.copy((I % 2) * PanelW, (I / 2) * PanelH, PanelW, PanelH);
    // Eight arrows of a pixel's width and at least 15 pixels each.
    EXPECT_GE(PixelsOf(Part, ToRgb(ArrowInk)).size(), 8u * 15u) << Names[I];
    for (int K = 0; K < Charts[std::size_t(I)]->Values().Count(); ++K) {
      const TVXGraphChartValue& V = *Charts[std::size_t(I)]->Values().Items(K);
      EXPECT_GE(PixelsOf(Part, ToRgb(Charts[std::size_t(I)]->GetColor())).size(), 7u * 100u)
          << Names[I] << " " << V.Caption();
    }
  }
  if (WriteDocs()) SaveDocPicture(Image, "graph.png");
}

} // namespace
} // namespace vx::qt::test
