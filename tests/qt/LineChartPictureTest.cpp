// Line and area charts on real pixels: the reduced drawing of dense lines sets exactly the
// pixels of drawing every segment, and the picture of the family (docs/line-charts.png).

#include "chart/Axis.h"
#include "chart/ValuePalette.h"
#include "charts/LineChart.h"
#include "platform/core/UpdateGuard.h"
#include "tests/qt/DocPictures.h"
#include "tests/qt/QtTestSupport.h"
#include "tests/support/AxisLayout.h"
#include "tests/support/AxisRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace vx::qt::test {
namespace {

using vx::test::FixRange;

// A line chart on free axes, drawn into a plot clipped as the panel clips it.
struct TDenseScene {
  TVXChartAxis H;
  TVXChartAxis V;
  std::unique_ptr<TVXCustomLineChart> Chart;
  // The plot is 360 x 240 pixels inside the 400 x 280 surface that Render draws on.
  TRect Plot = Rect(20, 20, 380, 260);

  explicit TDenseScene(bool Area = false) {
    if (Area)
      Chart = CreateUnique<TVXAreaChart>();
    else
      Chart = CreateUnique<TVXLineChart>();
    H.SetLocation(caBottom);
    V.SetLocation(caLeft);
    Chart->SetHorizAxisObject(&H);
    Chart->SetVertAxisObject(&V);
    // Clearing the options means no colour per point and no labels. Cases that need them set them
    // again.
    Chart->SetOptions({});
    Chart->SetColor(Area ? clSkyBlue : clNavy);
  }
  // A random walk of N values over X 0..1000 (several hundred per pixel column).
  void Walk(int N, unsigned Seed) {
    // Every call with the same seed gives the same walk. X goes up evenly from 0 to just under
    // 1000; for example, N = 3000 gives steps of 1/3.
    std::mt19937 Gen(Seed);
    std::uniform_real_distribution<double> Step(-1, 1);
    double Y = 0;
    TUpdateGuard Guard(Chart->Values());
    for (int I = 0; I < N; ++I) {
      Y += Step(Gen);
      Chart->Values().AddXY("", -1, 1000.0 * I / N, Y);
    }
  }
  void Fit() {
    // Dimension 0 is X and dimension 1 is Y. Zooms set later by a case work within these fitted
    // ranges.
    FixRange(H, Chart->Values().LowValue(0), Chart->Values().HighValue(0));
    FixRange(V, Chart->Values().LowValue(1), Chart->Values().HighValue(1));
  }
  // Both renders start from a fresh surface clipped to Plot, so the only difference between them
  // is the reduced-drawing switch. The copy is needed because the image belongs to S, which ends
  // when the method returns.
  QImage Render(bool Reduced) {
    TImageCanvas S(400, 280);
    S.Canvas->SetClipRect(Plot);
    Chart->SetReducedDrawing(Reduced);
    Chart->Draw(*S.Canvas, Plot);
    return S.Done().copy();
  }
};

// Both images come from Render, so they always have the same size.
int Differences(const QImage& A, const QImage& B) {
  int N = 0;
  for (int Y = 0; Y < A.height(); ++Y)
    for (int X = 0; X < A.width(); ++X)
      N += A.pixel(X, Y) != B.pixel(X, Y);
  return N;
}

TEST(LineChartPixels, ReducedDrawingSetsThePixelsOfEverySegment) {
  struct TCase {
    const char* What;
    std::function<void(TDenseScene&)> Set;
    bool Area = false;
    int Count = 60000; // every area segment is a polygon, every curve span some samples
  };
  // A case with no Count uses 60000 values; the area and curve cases use 20000 so that each
  // segment's polygon or samples stay affordable.
  const TCase Cases[] = {
      {"interpolated curve, pen 1",
       [](TDenseScene& S) {
         S.Chart->Pen().SetWidth(1);
         S.Chart->SetLineStyle(lsCurveInterpolation);
       },
       false, 20000},
      {"approximated curve, pen 1, zoomed",
       [](TDenseScene& S) {
         S.Chart->Pen().SetWidth(1);
         S.Chart->SetLineStyle(lsCurveApproximation);
         S.H.SetZoomMinimum(100);
         S.H.SetZoomMaximum(700);
       },
       false, 20000},
      {"area, pen 1", [](TDenseScene& S) { S.Chart->Pen().SetWidth(1); }, true, 20000},
      {"area, pen 2, stair steps", [](TDenseScene& S) { S.Chart->SetLineStyle(lsStairStep); }, true,
       20000},
      {"area, selected values and a zoom",
       [](TDenseScene& S) {
         S.Chart->Pen().SetWidth(1);
         // Every 2477th item from 1000 to below 20000 is selected: 8 values in all.
         for (int I = 1000; I < 20000; I += 2477)
           S.Chart->Values().Items(I)->SetSelected(true);
         S.H.SetZoomMinimum(200);
         S.H.SetZoomMaximum(500);
       },
       true, 20000},
      {"dense, pen 1", [](TDenseScene& S) { S.Chart->Pen().SetWidth(1); }},
      {"dense, pen 2", [](TDenseScene&) {}},
      {"stair steps, pen 1",
       [](TDenseScene& S) {
         S.Chart->Pen().SetWidth(1);
         S.Chart->SetLineStyle(lsStairStep);
       }},
      {"inverted stair steps, pen 2",
       [](TDenseScene& S) { S.Chart->SetLineStyle(lsStairStepInverted); }},
      {"hidden and selected values",
       [](TDenseScene& S) {
         S.Chart->Pen().SetWidth(1);
         S.Chart->SetSelectionColor(clRed);
         // This selects 8 values (1000 to 56433 in steps of 7919) and hides 10 (3000 to 57063 in
         // steps of 6007), so both kinds of break fall inside the dense run.
         for (int I = 1000; I < 60000; I += 7919)
           S.Chart->Values().Items(I)->SetSelected(true);
         for (int I = 3000; I < 60000; I += 6007)
           S.Chart->Values().Items(I)->SetVisible(false);
       }},
      {"a NaN gap",
       [](TDenseScene& S) {
         S.Chart->Values().SetSorted(false);
         S.Chart->Values().Items(30000)->SetY(std::numeric_limits<double>::quiet_NaN());
       }},
      {"a few values per column and a gap",
       [](TDenseScene& S) {
         S.Chart->Pen().SetWidth(1);
         // With 3000 values over 360 columns, each column gets about 8 values. An infinite Y at
         // item 1500 breaks the line in the middle.
         S.Chart->Values().Items(1500)->SetY(std::numeric_limits<double>::infinity());
       },
       false, 3000},
      {"each value in its colour", [](TDenseScene& S) { S.Chart->SetOptions({coColorEachPoint}); }},
      {"zoomed",
       [](TDenseScene& S) {
         S.H.SetZoomMinimum(300);
         S.H.SetZoomMaximum(420);
         // This relies on Fit having run, because it narrows the fitted Y maximum by 10.
         S.V.SetZoomMaximum(S.V.ZoomMaximum() - 10);
       }},
      {"inverted axis", [](TDenseScene& S) { S.H.SetOptions(S.H.Options() + axInverted); }},
  };
  for (const TCase& C : Cases) {
    TDenseScene S(C.Area);
    S.Walk(C.Count, 17);
    S.Fit();
    // Set runs after Walk and Fit, so the Items it changes exist and its zooms apply on top of the
    // fitted ranges.
    C.Set(S);
    const QImage Full = S.Render(false);
    const QImage Reduced = S.Render(true);
    // Without this check, two empty images would pass the equality test below.
    EXPECT_GT(PixelsNot(Full).size(), 500u) << C.What;
    EXPECT_EQ(Differences(Full, Reduced), 0) << C.What;
  }
}

// In the last column the path goes up and comes back to the pixel where it ends: a line
// leaves out its end pixel, so only keeping every point of that column keeps that pixel.
TEST(LineChartPixels, ARunEndingInAColumnThatReturnsToItsLastPixel) {
  for (const int Width : {1, 2}) {
    TDenseScene S;
    S.Chart->Pen().SetWidth(Width);
    // The pattern ends on 50, so both the first run and the column run finish at Y = 50.
    const double Ys[] = {10, 50, 20, 60, 30, 50, 50, 90, 10, 50};
    // The first 200 values cover X 0 to 1.99 in steps of 0.01.
    for (int I = 0; I < 200; ++I)
      S.Chart->Values().AddXY("", -1, I * 0.01, Ys[I % 10]);
    for (int I = 0; I < 40; ++I) // the last column: up, down and back to 50
      S.Chart->Values().AddXY("", -1, 2.0 + I * 1e-6, Ys[I % 10]);
    FixRange(S.H, 0, 10);
    FixRange(S.V, 0, 100);
    EXPECT_EQ(Differences(S.Render(false), S.Render(true)), 0) << Width;
  }
}

// ---------------------------------------------------------------- the picture

constexpr int CellW = 330, CellH = 250, Cols = 3, Rows = 3;

// Each chart keeps pointers to its cell's axes. Holding cells through unique_ptr keeps those axes
// in place while the vector grows.
struct TCell {
  TVXChartAxis H;
  TVXChartAxis V;
  std::unique_ptr<TVXCustomLineChart> Chart;
};

void StyleAxis(TVXChartAxis& A, TVXChartAxisLocation L) {
  A.SetLocation(L);
  A.Title().SetVisible(false);
  A.Labels().Font().SetName("DejaVu Sans");
  A.Labels().Font().SetHeight(-10);
}

QImage LineChartsPicture() {
  SetValuePalettePosition(0); // the same colours whatever ran before
  TImageCanvas S(CellW * Cols, CellH * Rows);
  TCanvas& C = *S.Canvas;
  const double Ys[] = {20, 55, 35, 80, 60, 30, 70, 45};
  struct TKind {
    const char* Caption;
    bool Area;
    TLineChartStyle Style;
  };
  // The special cases below refer to this order by index: 0 labelled, 3 coloured, 6 gap and
  // selection, 7 a million values, 8 the far value.
  const TKind Kinds[] = {{"lsStraight, labelled", false, lsStraight},
                         {"lsStairStep", false, lsStairStep},
                         {"lsStairStepInverted", false, lsStairStepInverted},
                         {"lsCurveInterpolation, coColorEachPoint", false, lsCurveInterpolation},
                         {"lsCurveApproximation", false, lsCurveApproximation},
                         {"TVXAreaChart", true, lsStraight},
                         {"a gap (NaN) and a selected value", false, lsStraight},
                         {"1,000,000 values, pen 1", false, lsStraight},
                         {"zoomed: a value 10^12 away", false, lsStraight}};
  std::vector<std::unique_ptr<TCell>> Cells;
  for (int K = 0; K < Cols * Rows; ++K) {
    const TKind& Kind = Kinds[K];
    const TRect Cell = Rect((K % Cols) * CellW, (K / Cols) * CellH, (K % Cols + 1) * CellW,
                            (K / Cols + 1) * CellH);
    Cells.push_back(std::make_unique<TCell>());
    TCell& T = *Cells.back();
    StyleAxis(T.H, caBottom);
    StyleAxis(T.V, caLeft);
    if (Kind.Area)
      T.Chart = CreateUnique<TVXAreaChart>();
    else
      T.Chart = CreateUnique<TVXLineChart>();
    TVXCustomLineChart& Ch = *T.Chart;
    Ch.SetHorizAxisObject(&T.H);
    Ch.SetVertAxisObject(&T.V);
    Ch.SetLineStyle(Kind.Style);
    Ch.SetOptions(K == 0   ? TChartOptions{coLabelEachPoint}
                  : K == 3 ? TChartOptions{coColorEachPoint}
                           : TChartOptions{});
    Ch.SetColor(Kind.Area ? RGB(120, 170, 230) : RGB(20, 60, 160));
    Ch.Font().SetName("DejaVu Sans");
    Ch.Font().SetHeight(-10);
    Ch.SetSelectionColor(clRed);
    Ch.Values().SetSorted(false);
    if (K == 7) {
      Ch.Pen().SetWidth(1);
      std::mt19937 Gen(3);
      std::uniform_real_distribution<double> Step(-1, 1);
      double Y = 0;
      TUpdateGuard Guard(Ch.Values());
      // X is the index itself, so there are about 3000 values per pixel column of a roughly
      // 330-pixel plot.
      for (int I = 0; I < 1000000; ++I) {
        Y += Step(Gen);
        Ch.Values().AddXY("", -1, I, Y);
      }
    } else {
      for (int I = 0; I < 8; ++I) {
        double Y = Ys[I];
        // Cell 6 gets a NaN in place of the fifth Y, and its third value is selected below.
        if (K == 6 && I == 4) Y = std::numeric_limits<double>::quiet_NaN();
        // The captions run 'A'..'H' and X runs 0, 10, ..., 70.
        Ch.Values().AddXY(std::string(1, char('A' + I)), -1, I * 10, Y);
      }
      if (K == 6) Ch.Values().Items(2)->SetSelected(true);
      // Cell 8 adds a ninth value at (1e12, -1e12). The zoom below shows only X 0..80, and the
      // fixed Y range puts that value far off the scale.
      if (K == 8) Ch.Values().AddXY("far", -1, 1e12, -1e12);
    }
    // Ranges are taken from the data first. Cells below 7 and cell 8 then get a fixed Y of 0..100,
    // while cell 7 keeps its data ranges.
    T.H.UpdateRange();
    T.V.UpdateRange();
    if (K < 7) {
      FixRange(T.V, 0, 100);
    } else if (K == 8) {
      FixRange(T.V, 0, 100);
      T.H.SetZoomMinimum(0);
      T.H.SetZoomMaximum(80);
    }
    CaptionFont(C);
    C.TextOut(Cell.Left + 12, Cell.Top + 6, Kind.Caption);
    // The cell is inset for the caption and margins. LayOutAxes returns the rectangle left for the
    // plot after placing the vertical and horizontal axes.
    const TRect Plot =
        vx::test::LayOutAxes(C, Rect(Cell.Left + 4, Cell.Top + 26, Cell.Right - 8, Cell.Bottom - 4),
                             {&T.V, nullptr, nullptr, &T.H});
    // The clip matches how the panel clips a chart. It is removed again so the next cell's caption
    // is not cut off.
    C.SetClipRect(Plot);
    Ch.Paint(C, Plot);
    C.RemoveClip();
  }
  return S.Done().copy();
}

TEST(LineChartPicture, FiveStylesAnAreaAndAMillionValues) {
  const QImage I = LineChartsPicture();
  // Every cell has ink of its chart's colour inside its plot region.
  const QRgb Line = ToRgb(RGB(20, 60, 160)), Area = ToRgb(RGB(120, 170, 230));
  // Only pixels of exactly the chart colour count, inside each cell inset by 30 at top and bottom,
  // 40 at left and 10 at right. For example, K = 4 checks Y 280..469 and X 370..649.
  for (int K = 0; K < Cols * Rows; ++K) {
    // Cell 5 is the area chart, so it is checked for the area colour instead of the line colour.
    if (K == 3) continue; // drawn in the values' own colours
    const QRgb Want = K == 5 ? Area : Line;
    int Ink = 0;
    for (int Y = (K / Cols) * CellH + 30; Y < (K / Cols + 1) * CellH - 30; ++Y)
      for (int X = (K % Cols) * CellW + 40; X < (K % Cols + 1) * CellW - 10; ++X)
        Ink += I.pixel(X, Y) == Want;
    EXPECT_GT(Ink, 100) << K;
  }
  // The picture is saved only after the ink of every cell has been counted.
  if (WriteDocs()) SaveDocPicture(I, "line-charts.png");
}

} // namespace
} // namespace vx::qt::test
