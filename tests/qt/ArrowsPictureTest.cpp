// Arrows through the Qt canvas: the four head kinds at shaft widths 1, 2 and 9, a caption
// of two lines, a chain with its caption, arrows to the eight connection points of a
// rectangle, and the arrow chart's preview values in a panel. The test checks heads, tips
// and colours on the pixels; with VX_WRITE_DOCS=1 it writes docs/arrows.png.

#include "chart/ChartPanel.h"
#include "chart/Gradient.h"
#include "chart/Header.h"
#include "chart/ValuePalette.h"
#include "charts/ArrowChart.h"
#include "graphics/Arrows.h"
#include "tests/qt/DocPictures.h"
#include "tests/qt/QtTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace vx::qt::test {
namespace {

constexpr int PageW = 960, PageH = 650;
constexpr TColor Ink = RGB(20, 60, 160);
constexpr TColor Fill = RGB(120, 190, 240);
constexpr int HeadColumns = 4;
const TArrowOptions Heads[HeadColumns] = {{aoArrowAtEnd},
                                          {aoArrowAtEnd, aoClosedHead},
                                          {aoArrowAtEnd, aoFillHead},
                                          {aoArrowAtEnd, aoFillHead, aoClosedHead}};
const char* const HeadNames[HeadColumns] = {"open", "aoClosedHead", "aoFillHead",
                                            "aoFillHead + aoClosedHead"};
constexpr int Widths[] = {1, 2, 9};

// The arrow of head kind C at shaft width row R: from (Left, Y) to (Left + 100, Y).
int HeadLeft(int C) {
  return 90 + C * 125;
}
int RowY(int R) {
  return 70 + R * 75;
}

const TRect Box = Rect(150, 440, 270, 530);
constexpr std::array<TPoint, 8> Outward{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

void SetInk(TCanvas& C) {
  C.Pen().SetColor(Ink);
  C.Pen().SetWidth(1);
  C.Pen().SetStyle(psSolid);
  C.Brush().SetColor(Fill);
  C.Brush().SetStyle(bsSolid);
  C.Font().SetName("DejaVu Sans");
  C.Font().SetHeight(-12);
  C.Font().SetColor(RGB(120, 30, 30));
}

void DrawPage(TCanvas& C, TVXChartPanel& Panel) {
  C.Brush().SetColor(RGB(248, 248, 244));
  C.FillRect(Rect(0, 0, PageW, PageH));

  // The head kinds and shaft widths.
  CaptionFont(C);
  for (int K = 0; K < HeadColumns; ++K)
    Caption(C, HeadLeft(K) - 10, HeadLeft(K) + 110, 30, HeadNames[K]);
  for (int R = 0; R < 3; ++R)
    C.TextOut(10, RowY(R) - 8, "width " + std::to_string(Widths[R]));
  for (int R = 0; R < 3; ++R)
    for (int K = 0; K < HeadColumns; ++K) {
      SetInk(C);
      DrawArrowLine(C, HeadLeft(K), RowY(R), HeadLeft(K) + 100, RowY(R), 14, "", Heads[K],
                    Widths[R]);
    }

  // A caption of two lines on an arrow with heads at both ends, and a chain.
  CaptionFont(C);
  C.TextOut(610, 30, "caption \"North\", CR LF, \"East\"");
  SetInk(C);
  DrawArrowLine(C, 620, 70, 900, 150, 10, "North\r\nEast",
                {aoArrowAtStart, aoArrowAtEnd, aoClosedHead}, 1);
  CaptionFont(C);
  C.TextOut(610, 190, "chain, caption on the middle segment");
  SetInk(C);
  const std::vector<TPoint> Chain{{620, 290}, {710, 220}, {800, 290}, {900, 220}, {900, 220}};
  DrawArrowPolyline(C, Chain, 10, "chain", {aoArrowAtStart, aoArrowAtEnd, aoFillHead}, 3, -1);

  // The eight connection points of a rectangle.
  CaptionFont(C);
  C.TextOut(20, 330, "GetConnectionPoint of the rectangle, clockwise from cpTop");
  SetInk(C);
  C.Brush().SetColor(RGB(230, 230, 210));
  C.Rectangle(Box);
  for (int P = cpTop; P <= cpTopLeft; ++P) {
    const TPoint To = GetConnectionPoint(Box, static_cast<TConnectionPoint>(P));
    const TPoint From{To.X + Outward[P].X * 60, To.Y + Outward[P].Y * 50};
    SetInk(C);
    DrawArrowLine(C, From.X, From.Y, To.X, To.Y, 8, "", {aoArrowAtEnd, aoFillHead}, 1);
    CaptionFont(C);
    C.Font().SetHeight(-10);
    const std::string Name = EnumInfoOf(static_cast<TConnectionPoint>(P)).Names[P];
    const int W = C.TextWidth(Name);
    C.TextOut(From.X - (Outward[P].X < 0    ? W
                        : Outward[P].X == 0 ? W / 2
                                            : 0),
              From.Y - (Outward[P].Y < 0    ? 14
                        : Outward[P].Y == 0 ? 6
                                            : -2),
              Name);
  }

  // The arrow chart's preview values in a panel.
  Panel.DrawTo(C, Rect(440, 330, 950, 640));
}

TEST(ArrowsPicture, HeadsTipsConnectionPointsAndTheArrowChart) {
  SetValuePalettePosition(0);
  auto Panel = CreateUnique<TVXChartPanel>();
  Panel->SetBounds(0, 0, 510, 310);
  Panel->Header().SetText("TVXArrowChart, preview values");
  Panel->Footer().SetVisible(false);
  // The yellow preview arrow would vanish into the default yellow gradient.
  Panel->Gradient().SetVisible(false);
  auto* Chart = Create<TVXArrowChart>(Panel.get());
  Chart->Font().SetName("DejaVu Sans");
  Chart->SetArrowHeadSize(8);
  Chart->SetPreview(true);

  TImageCanvas Target(PageW, PageH);
  DrawPage(*Target.Canvas, *Panel);
  const QImage& Image = Target.Done();

  // Filled heads show the brush inside, open and outlined ones do not; a band of width 9
  // is filled only with aoFillHead.
  const auto FillIn = [&Image](int X0, int Y0, int X1, int Y1) {
    int N = 0;
    for (int Y = Y0; Y < Y1; ++Y)
      for (int X = X0; X < X1; ++X)
        N += Image.pixel(X, Y) == ToRgb(Fill);
    return N;
  };
  for (int R = 0; R < 3; ++R)
    for (int K = 0; K < HeadColumns; ++K) {
      const int Head = FillIn(HeadLeft(K) + 87, RowY(R) - 12, HeadLeft(K) + 100, RowY(R) + 13);
      const bool Filled = Heads[K].Contains(aoFillHead);
      EXPECT_EQ(Head > 20, Filled) << HeadNames[K] << " width " << Widths[R] << ": " << Head;
      if (Widths[R] == 9) {
        const int Band = FillIn(HeadLeft(K) + 20, RowY(R) - 3, HeadLeft(K) + 80, RowY(R) + 4);
        EXPECT_EQ(Band > 200, Filled) << HeadNames[K] << ": " << Band;
      }
    }
  // Every connection arrow ends at its point of the rectangle.
  for (int P = cpTop; P <= cpTopLeft; ++P) {
    const TPoint To = GetConnectionPoint(Box, static_cast<TConnectionPoint>(P));
    int N = 0;
    for (int Y = To.Y - 1; Y <= To.Y + 1; ++Y)
      for (int X = To.X - 1; X <= To.X + 1; ++X)
        N += Image.pixel(X, Y) == ToRgb(Ink);
    EXPECT_GT(N, 0) << "connection point " << P;
  }
  // Every preview arrow shows its colour in the panel.
  const QImage PanelPart = Image.copy(440, 330, 510, 310);
  for (int I = 0; I < Chart->Values().Count(); ++I)
    EXPECT_GE(PixelsOf(PanelPart, ToRgb(Chart->Values().Items(I)->Color())).size(), 20u)
        << Chart->Values().Items(I)->Caption();

  if (WriteDocs()) SaveDocPicture(Image, "arrows.png");
}

// Arrows with ends and sizes at the int limits reach the device clipped: no crash, and a
// shaft across the whole image still sets its row.
TEST(ArrowsPicture, ArrowsAtTheIntLimitsAreClippedToTheDevice) {
  constexpr int Max = std::numeric_limits<int>::max();
  constexpr int Min = std::numeric_limits<int>::min();
  const TArrowOptions Every{aoArrowAtStart, aoArrowAtEnd, aoFillHead, aoClosedHead};
  for (const int Width : {1, 9, Max, -Max})
    for (const int Head : {10, Max, -Max}) {
      TImageCanvas Target(40, 30);
      SetInk(*Target.Canvas);
      DrawArrowLine(*Target.Canvas, Min, 15, Max, 15, Head, "far\r\naway", Every, Width);
      DrawArrowLine(*Target.Canvas, Min, Min, Max, Max, Head, "", Every, Width);
      const QImage& Image = Target.Done();
      if (Width == 1) {
        int Row = 0;
        for (int X = 0; X < 40; ++X)
          Row += Image.pixel(X, 15) != White;
        EXPECT_EQ(Row, 40) << "head " << Head;
      }
    }
}

} // namespace
} // namespace vx::qt::test
