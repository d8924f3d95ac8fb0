// The equalizer chart on real pixels through chart panels: vertical and horizontal meters
// in the three styles, partial segments, high marks above the levels and shadows
// (docs/equalizer.png).

#include "chart/Axis.h"
#include "chart/ChartPanel.h"
#include "chart/Header.h"
#include "chart/Legend.h"
#include "chart/Shadow.h"
#include "chart/ValuePalette.h"
#include "charts/EQChart.h"
#include "tests/qt/DocPictures.h"
#include "tests/qt/QtTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vx::qt::test {
namespace {

// Eight cells in a grid of 4 columns by 2 rows, 300 x 230 pixels each. A cell's index K gives
// column K % Cols and row K / Cols.
constexpr int Cols = 4;
constexpr int Rows = 2;
constexpr int CellW = 300;
constexpr int CellH = 230;

struct TCellContent {
  std::string Caption;
  TEQChartStyle Style;
  TBarOrientation Orientation;
  TEQOptions Options;
  bool EachColour;
};

TEST(EQChartPicture, StylesOrientationsPartialSegmentsAndHighMarks) {
  SetValuePalettePosition(0);
  // Default and Partial differ only by eqoPartial.
  const TEQOptions Default{eqoGradient, eqoDrawHigh};
  const TEQOptions Partial{eqoGradient, eqoDrawHigh, eqoPartial};
  const TCellContent Cells[] = {
      {"eqNormal", eqNormal, boVertical, Default, false},
      {"eqNormal, eqoPartial", eqNormal, boVertical, Partial, false},
      {"eqSmooth", eqSmooth, boVertical, Default, false},
      {"eqValue, own colours", eqValue, boVertical, Default, true},
      {"horizontal eqNormal", eqNormal, boHorizontal, Default, false},
      {"horizontal eqNormal, eqoPartial", eqNormal, boHorizontal, Partial, true},
      {"horizontal eqSmooth", eqSmooth, boHorizontal, Default, true},
      {"horizontal eqValue", eqValue, boHorizontal, Default, false},
  };
  // Each high is at or above its level, index by index: for example level 42 has high 60, and
  // level 95 has high 100.
  const double Levels[] = {42, 77, 13, 95, 58, 30};
  const double Highs[] = {60, 90, 35, 100, 64, 51};
  std::vector<std::unique_ptr<TVXChartPanel>> Panels;
  TImageCanvas S(CellW * Cols, CellH * Rows);
  TCanvas& C = *S.Canvas;
  for (int K = 0; K < int(std::size(Cells)); ++K) {
    const TCellContent& Content = Cells[K];
    const TRect Cell = Rect((K % Cols) * CellW, (K / Cols) * CellH, (K % Cols + 1) * CellW,
                            (K / Cols + 1) * CellH);
    Panels.push_back(CreateUnique<TVXChartPanel>());
    TVXChartPanel& Panel = *Panels.back();
    Panel.SetBounds(0, 0, CellW, CellH);
    Panel.Font().SetName("DejaVu Sans");
    Panel.Font().SetHeight(-10);
    Panel.Header().SetText(Content.Caption);
    Panel.Header().SetVisible(true);
    Panel.Legend().SetVisible(false);
    auto* EQ = Create<TVXEQChart>(&Panel);
    EQ->SetStyle(Content.Style);
    EQ->SetOrientation(Content.Orientation);
    EQ->SetEQOptions(Content.Options);
    EQ->SetValueLabelStyle(ltsValue);
    EQ->Font().SetName("DejaVu Sans");
    EQ->Font().SetHeight(-9);
    // Only the cells with EachColour keep one colour per point.
    if (!Content.EachColour) EQ->SetOptions(EQ->Options() - coColorEachPoint);
    Panel.LeftAxis()->SetFormat("0");
    Panel.BottomAxis()->SetFormat("0");
    for (int I = 0; I < int(std::size(Levels)); ++I)
      EQ->Values().Add(Levels[I], "")->SetHigh(Highs[I]);
    Panel.DrawTo(C, Cell);
  }
  // copy() gives an image of its own, independent of the canvas S.
  const QImage Image = S.Done().copy();

  // The meters start in MinColor; every cell shows shadows.
  auto InkIn = [&Image](int K, TColor Colour) {
    return CountPixels(Image,
                       Rect((K % Cols) * CellW, (K / Cols) * CellH, (K % Cols + 1) * CellW,
                            (K / Cols + 1) * CellH),
                       Colour);
  };
  for (int K = 0; K < int(std::size(Cells)); ++K) {
    // Segments show MinColor whole; a smooth bar only in its base row or column.
    if (Cells[K].Style == eqNormal) {
      EXPECT_GT(InkIn(K, clRed), 100) << K;
    } else if (Cells[K].Style == eqSmooth) {
      EXPECT_GE(InkIn(K, clRed), 6) << K;
    }
    // Every cell, whatever its style, must show more than 40 black pixels.
    EXPECT_GT(InkIn(K, clBlack), 40) << K; // shadows
  }
  if (WriteDocs()) SaveDocPicture(Image, "equalizer.png");
}

} // namespace
} // namespace vx::qt::test
