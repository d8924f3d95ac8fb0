// The legend through the Qt backend (docs/legend.png): the four placements, a rounded
// frame, a black entry on a clear legend, and a legend larger than its panel. Each colour
// box shows its colour inside the legend's rectangle.

#include "chart/ChartPanel.h"
#include "chart/ChartValues.h"
#include "chart/Header.h"
#include "chart/Legend.h"
#include "charts/LineChart.h"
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

// W and H are each panel's size in pixels; Gap separates the cells of the page and CaptionH leaves
// room above each shot for its title.
constexpr int W = 300, H = 210, Gap = 12, CaptionH = 20;
// The box check looks for exact pixel values, so each of these colours has to reach the image
// unchanged. Scenes use the first three for chart names and all five for values.
const TColor Colours[] = {RGB(0, 90, 200), RGB(220, 60, 40), RGB(40, 160, 70), RGB(150, 80, 190),
                          RGB(230, 150, 20)};

// Title is used both as the panel's header and as the caption on the page. Setup fills the panel
// before it is painted.
struct TScene {
  const char* Title;
  std::function<void(TVXChartPanel&)> Setup;
  std::vector<TColor> Boxes; // colours that must show inside the legend
};

// Three line charts listed by name, each with a box in its colour.
void Names(TVXChartPanel& P) {
  const char* Captions[] = {"North", "South", "West"};
  for (int C = 0; C < 3; ++C) {
    auto* Chart = Create<TVXLineChart>(&P);
    Chart->SetCaption(Captions[C]);
    // Without coColorEachPoint the whole chart is drawn in Colours[C], so its legend box has that
    // colour.
    Chart->SetOptions(Chart->Options() - coColorEachPoint);
    Chart->SetColor(Colours[C]);
    Chart->Pen().SetColor(Colours[C]);
    // The Y values stay in 0..39. For example, C = 0 gives 0, 17, 34, 11, 28, 5, 22 for X = 0..6.
    for (int X = 0; X <= 6; ++X)
      Chart->Values().AddValues({double(X), double((X * (17 + 11 * C) + 9 * C) % 40)});
  }
}

// One area chart whose coloured values are listed by caption.
void Values(TVXChartPanel& P) {
  auto* Chart = Create<TVXAreaChart>(&P);
  const char* Captions[] = {"Jan", "Feb", "Mar", "Apr", "May"};
  for (int X = 0; X < 5; ++X)
    Chart->Values().AddValues({double(X), double(10 + (X * 13) % 30)}, Colours[X], Captions[X]);
  // With ltsCaption the legend lists each value's caption, Jan..May, next to a box in that value's
  // own colour.
  P.Legend().SetTextStyle(ltsCaption);
}

TEST(LegendPicture, PlacementsFramesColoursAndALegendLargerThanItsPanel) {
  const std::vector<TScene> Scenes{
      {"laLeft, chart names",
       [](TVXChartPanel& P) { Names(P), P.Legend().SetAlign(laLeft); },
       {Colours[0], Colours[1], Colours[2]}},
      {"laRight, chart names",
       [](TVXChartPanel& P) { Names(P); },
       {Colours[0], Colours[1], Colours[2]}},
      {"laTop, values",
       [](TVXChartPanel& P) { Values(P), P.Legend().SetAlign(laTop); },
       {Colours[0], Colours[1], Colours[2], Colours[3], Colours[4]}},
      {"laBottom, values",
       [](TVXChartPanel& P) { Values(P), P.Legend().SetAlign(laBottom); },
       {Colours[0], Colours[1], Colours[2], Colours[3], Colours[4]}},
      {"rsRoundedRect",
       [](TVXChartPanel& P) {
         Names(P);
         P.Legend().SetRectStyle(rsRoundedRect);
         P.Legend().Brush().SetColor(RGB(255, 250, 220));
       },
       {Colours[0], Colours[1], Colours[2]}},
      {"clBlack line, bsClear brush",
       [](TVXChartPanel& P) {
         Names(P);
         P.Legend().Brush().SetStyle(bsClear);
         P.Legend().Shadow().SetVisible(false);
         // The handler appends one more line in clBlack. On a clear brush without a shadow, the
         // black box must still show up as clBlack pixels.
         P.SetOnGetLegendStrings([](TObject*, TStrings* S) {
           static_cast<TVXLegendLines*>(S)->AddColored("Black", clBlack);
         });
       },
       {clBlack, Colours[0]}},
      {"larger than the panel",
       [](TVXChartPanel& P) {
         Names(P);
         // A 40-pixel box, 72-pixel text and up to the full width push the legend past the panel's
         // edges. Only its visible part is checked.
         P.Legend().SetBoxSize(40);
         P.Legend().Font().SetHeight(-72);
         P.Legend().SetMaxWidthPct(100);
       },
       {Colours[0]}},
  };
  const int Cols = 4;
  // Rounded-up division: 7 scenes in 4 columns need 2 rows.
  const int Rows = (int(Scenes.size()) + Cols - 1) / Cols;
  // For example, 12 + 4 * 312 = 1260 pixels wide and 2 * 242 + 12 = 496 pixels high.
  QImage Page(Gap + Cols * (W + Gap), Rows * (CaptionH + H + Gap) + Gap, QImage::Format_ARGB32);
  Page.fill(ToRgb(RGB(236, 236, 230)));
  for (std::size_t I = 0; I < Scenes.size(); ++I) {
    const TScene& S = Scenes[I];
    auto Panel = CreateUnique<TVXChartPanel>();
    Panel->SetBounds(0, 0, W, H);
    Panel->Header().SetText(S.Title);
    Panel->Footer().SetVisible(false);
    S.Setup(*Panel);
    TRect Area;
    // The handler is set after Setup and fires while PaintTo runs, storing the rectangle the
    // legend is drawn in. If it never fires, Area stays empty and the assert below stops this
    // scene.
    Panel->Legend().SetOnDrawing([&](TObject*, TCanvas*, TRect R, bool&) { Area = R; });
    QImage Shot(W, H, QImage::Format_ARGB32);
    Shot.fill(Qt::white);
    TRect L;
    {
      // The canvas lives only in this block, so it is gone before Shot is copied and drawn onto
      // the page.
      TQtCanvas Canvas(&Shot);
      Panel->PaintTo(Canvas);
      int Column = 0;
      // GetLegendRect gets the same Area that painting used, so L is the rectangle the legend
      // actually occupies.
      L = Panel->Legend().GetLegendRect(Canvas, Area, Column);
    }
    ASSERT_GT(Area.Right, Area.Left) << S.Title;
    // The legend's part of the panel.
    TRect Seen;
    // The legend can be larger than the panel, so its rectangle is cut to the shot's 300 x 210
    // before copying.
    IntersectRect(Seen, L, {0, 0, W, H});
    const QImage Part =
        Shot.copy(Seen.Left, Seen.Top, Seen.Right - Seen.Left, Seen.Bottom - Seen.Top);
    for (TColor C : S.Boxes)
      EXPECT_GE(PixelsOf(Part, ToRgb(C)).size(), 20u) << S.Title << " colour " << C;
    QPainter P(&Page);
    const int Col = int(I) % Cols, Row = int(I) / Cols;
    // Each shot goes CaptionH - Gap / 2 = 14 pixels below its cell's top edge plus Gap, which
    // leaves room for the caption written at Row * 242 + 3.
    P.drawImage(Gap + Col * (W + Gap), Gap + Row * (CaptionH + H + Gap) + CaptionH - Gap / 2, Shot);
  }
  {
    // Captions are written after every shot has been placed, through one canvas on the whole page.
    TQtCanvas Canvas(&Page);
    CaptionFont(Canvas);
    for (std::size_t I = 0; I < Scenes.size(); ++I) {
      const int Col = int(I) % Cols, Row = int(I) / Cols;
      Caption(Canvas, Gap + Col * (W + Gap), Gap + Col * (W + Gap) + W,
              Row * (CaptionH + H + Gap) + 3, Scenes[I].Title);
    }
  }
  // The checks above run even when the picture is not written.
  if (WriteDocs()) SaveDocPicture(Page, "legend.png");
}

} // namespace
} // namespace vx::qt::test
