// The bar chart on real pixels through chart panels: every style, both orientations,
// stacked and 100 % groups, negative values around an origin and shadows
// (docs/bars.png).

#include "chart/Axis.h"
#include "chart/ChartPanel.h"
#include "chart/Header.h"
#include "chart/Legend.h"
#include "chart/Shadow.h"
#include "chart/ValuePalette.h"
#include "charts/BarChart.h"
#include "platform/core/ImageList.h"
#include "tests/qt/DocPictures.h"
#include "tests/qt/QtTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vx::qt::test {
namespace {

// The cells form a grid of 4 columns by 5 rows, and BuildPicture adds 20 cell contents (11 styles,
// 4 horizontal, 3 grouped, 2 with an origin), so every cell is filled. A cell's rectangle comes
// from its index K as column K % Cols and row K / Cols. For example, K = 13 gives column 1 and row
// 3, which is Rect(300, 630, 600, 840).
constexpr int Cols = 4;
constexpr int Rows = 5;
constexpr int CellW = 300;
constexpr int CellH = 210;

// Group gsNone gives a single chart in the cell. Any other group style gives three bar charts in
// one group, and the last of them is given that style.
struct TCellContent {
  std::string Caption;
  TBarChartStyle Style;
  TBarOrientation Orientation;
  TVXGroupStyle Group; // gsNone: one chart of the five values
  bool Negative;       // values around an origin
};

// The panels and the image list are kept in this struct beside the image. Ink gets one entry per
// cell in cell order, so Ink[K] belongs to cell K. Groups holds (cell, colour) pairs only for the
// grouped cells that are checked.
struct TBarsPicture {
  TImageList Images{24, 24};
  std::vector<std::unique_ptr<TVXChartPanel>> Panels;
  QImage Image;
  std::vector<TColor> Ink;                    // a colour each cell must show
  std::vector<std::pair<int, TColor>> Groups; // cells and the colours of their charts
};

// The names repeat every six values. The fourth argument is -1 for the bars at I = 1, 4, 7, ...
// and 0 for the rest.
void Fill(TVXBarChart& C, std::initializer_list<double> Values) {
  const char* Names[] = {"A", "B", "C", "D", "E", "F"};
  int I = 0;
  for (double V : Values) {
    // Every third bar without image: bsImage draws a rectangle there.
    C.Values().Add(V, Names[I % 6], -1, I % 3 == 1 ? -1 : 0);
    ++I;
  }
}

void BuildPicture(TBarsPicture& P) {
  // The value palette is set to position 0 before any chart of the picture is created.
  SetValuePalettePosition(0);
  P.Images.Add(*SamplePicture(24, 24, 8));
  const char* StyleNames[] = {"bsRectangle",    "bsEllipse",       "bsImage",      "bsDiamond",
                              "bsLeftTriangle", "bsRightTriangle", "bsUpTriangle", "bsDownTriangle",
                              "bsRoundRect",    "bsGradientRect",  "bsArrow"};
  std::vector<TCellContent> Cells;
  // StyleNames has 11 entries, and it is indexed by the loop counter from 0 up to bsArrow.
  for (int S = 0; S <= bsArrow; ++S)
    Cells.push_back({StyleNames[S], TBarChartStyle(S), boVertical, gsNone, false});
  Cells.push_back({"horizontal bsRectangle", bsRectangle, boHorizontal, gsNone, false});
  Cells.push_back({"horizontal bsGradientRect", bsGradientRect, boHorizontal, gsNone, false});
  Cells.push_back({"horizontal bsArrow", bsArrow, boHorizontal, gsNone, false});
  Cells.push_back({"horizontal bsEllipse", bsEllipse, boHorizontal, gsNone, false});
  Cells.push_back({"gsStacked, three charts", bsRectangle, boVertical, gsStacked, false});
  Cells.push_back({"gsStacked100, three charts", bsRectangle, boVertical, gsStacked100, false});
  Cells.push_back({"horizontal gsStacked100", bsGradientRect, boHorizontal, gsStacked100, false});
  Cells.push_back({"origin 15, values -10 .. 40", bsRectangle, boVertical, gsNone, true});
  Cells.push_back({"horizontal, origin 15", bsArrow, boHorizontal, gsNone, true});

  TImageCanvas S(CellW * Cols, CellH * Rows);
  TCanvas& C = *S.Canvas;
  const TColor GroupColors[] = {RGB(40, 90, 180), RGB(230, 140, 40), RGB(70, 160, 80)};
  for (int K = 0; K < int(Cells.size()); ++K) {
    const TCellContent& Content = Cells[K];
    const TRect Cell = Rect((K % Cols) * CellW, (K / Cols) * CellH, (K % Cols + 1) * CellW,
                            (K / Cols + 1) * CellH);
    P.Panels.push_back(CreateUnique<TVXChartPanel>());
    TVXChartPanel& Panel = *P.Panels.back();
    Panel.SetBounds(0, 0, CellW, CellH);
    Panel.Font().SetName("DejaVu Sans");
    Panel.Font().SetHeight(-10);
    Panel.Header().SetText(Content.Caption);
    Panel.Header().SetVisible(true);
    Panel.Legend().SetVisible(false);
    // One chart for a gsNone cell and three for a grouped cell. Every chart is put in group 1 of
    // its own panel.
    const int Charts = Content.Group == gsNone ? 1 : 3;
    for (int N = 0; N < Charts; ++N) {
      auto* Bar = Create<TVXBarChart>(&Panel);
      Bar->SetGroup(1);
      Bar->SetBarStyle(Content.Style);
      Bar->SetOrientation(Content.Orientation);
      Bar->SetImageList(&P.Images);
      Bar->Font().SetName("DejaVu Sans");
      Bar->Font().SetHeight(-9);
      if (Content.Negative) {
        Bar->SetOrigin(15);
        Bar->SetValueLabelStyle(ltsValue);
        Fill(*Bar, {-10, 5, 15, 28, 40});
        Panel.LeftAxis()->SetFormat("0");
        Panel.BottomAxis()->SetFormat("0");
      } else if (Charts == 1) {
        Fill(*Bar, {3, 7, 5, 9, 4});
      } else {
        // Grouped charts drop coColorEachPoint and coLabelEachPoint, so each chart is drawn in its
        // single colour GroupColors[N], which the Groups check looks for.
        Bar->SetOptions(Bar->Options() - coColorEachPoint - coLabelEachPoint);
        Bar->SetColor(GroupColors[N]);
        // N = 0 gives 2, 4, 3, 1; N = 1 gives 3, 3, 3, 3; N = 2 gives 4, 2, 3, 5.
        Fill(*Bar, {2.0 + N, 4.0 - N, 3, 1.0 + 2 * N});
      }
      // Set once the group is complete, so that every member takes the style.
      if (N == Charts - 1 && Charts > 1) Bar->SetGroupStyle(Content.Group);
    }
    // A shadow in every cell; flat groups show each chart's own colour.
    P.Ink.push_back(clBlack);
    // Gradient cells are left out of Groups, because a shaded bar need not show the exact group
    // colour on enough pixels.
    if (Charts > 1 && Content.Style != bsGradientRect)
      for (TColor G : GroupColors)
        P.Groups.push_back({K, G});
    // The panel's bounds stay at 0, 0, 300, 210. DrawTo places that drawing into this cell of the
    // shared canvas.
    Panel.DrawTo(C, Cell);
  }
  // copy() gives an image of its own, which still exists after the canvas S has gone.
  P.Image = S.Done().copy();
}

// Pixels of Colour inside the cell K.
int InkIn(const QImage& I, int K, TColor Colour) {
  return CountPixels(
      I,
      Rect((K % Cols) * CellW, (K / Cols) * CellH, (K % Cols + 1) * CellW, (K / Cols + 1) * CellH),
      Colour);
}

// The checks need more than 40 black shadow pixels in each cell, and more than 400 pixels of each
// group colour in each flat grouped cell. The failure messages name the cell index.
TEST(BarChartPicture, StylesOrientationsGroupsOriginsAndShadows) {
  TBarsPicture P;
  BuildPicture(P);
  for (int K = 0; K < int(P.Ink.size()); ++K)
    EXPECT_GT(InkIn(P.Image, K, P.Ink[K]), 40) << K;
  for (const auto& [K, Colour] : P.Groups)
    EXPECT_GT(InkIn(P.Image, K, Colour), 400) << K;
  if (WriteDocs()) SaveDocPicture(P.Image, "bars.png");
}

} // namespace
} // namespace vx::qt::test
