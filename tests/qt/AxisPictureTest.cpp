// The axis scales on real pixels, and their picture (docs/axis-scales.png): the values 0,
// 10, ..., 100 marked along a linear, both logarithmic, a fisheye and an inverted horizontal
// scale and a vertical fisheye, each tick placed by the axis's ValueToPixel (axes do not
// draw themselves yet).

#include "chart/Axis.h"
#include "tests/qt/DocPictures.h"
#include "tests/qt/QtTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

namespace vx::qt::test {
namespace {

constexpr int Width = 780, Height = 470;
constexpr int ScaleLeft = 40, ScaleRight = 560; // the horizontal scales' rectangle
constexpr int RowTop = 56, RowH = 78;
constexpr int VertX = 670, VertTop = 56, VertBottom = 436; // the vertical fisheye
constexpr int TickH = 7;
const TColor Tick = RGB(200, 30, 30);
const TColor Line = RGB(40, 40, 40);

struct TScale {
  const char* Caption;
  TAxisOptions Options;
  TVXLogarithmicType Type;
};
const std::array<TScale, 5> Scales = {{
    {"linear", {}, ltCompressRight},
    {"logarithmic, ltCompressRight", {axLogarithmic}, ltCompressRight},
    {"logarithmic, ltCompressLeft", {axLogarithmic}, ltCompressLeft},
    {"logarithmic, ltFishEye", {axLogarithmic}, ltFishEye},
    {"linear, axInverted", {axInverted}, ltCompressRight},
}};

std::unique_ptr<TVXChartAxis> MakeAxis(TVXChartAxisLocation Location, TAxisOptions Options,
                                       TVXLogarithmicType Type) {
  auto A = std::make_unique<TVXChartAxis>();
  A->SetLocation(Location);
  A->SetMaximum(100);
  A->SetOptions(Options);
  A->SetLogarithmicType(Type);
  return A;
}

int LineY(int Row) {
  return RowTop + Row * RowH + 24;
}
TRect RowRect(int Row) {
  return Rect(ScaleLeft, LineY(Row), ScaleRight, LineY(Row) + 1);
}
const TRect VertRect = Rect(VertX, VertTop, VertX + 1, VertBottom);

void Pen(TCanvas& C, TColor Color) {
  C.Pen().SetStyle(psSolid);
  C.Pen().SetWidth(1);
  C.Pen().SetColor(Color);
}

QImage ScalesPicture() {
  TImageCanvas S(Width, Height);
  TCanvas& C = *S.Canvas;
  CaptionFont(C);
  C.Font().SetStyle({fsBold});
  C.TextOut(12, 10, "Values 0, 10, ..., 100 placed by ValueToPixel (window 0..100)");
  for (int Row = 0; Row < int(Scales.size()); ++Row) {
    const TScale& Sc = Scales[static_cast<std::size_t>(Row)];
    const auto A = MakeAxis(caBottom, Sc.Options, Sc.Type);
    const TRect R = RowRect(Row);
    const int Y = LineY(Row);
    CaptionFont(C);
    C.TextOut(ScaleLeft, Y - 24, Sc.Caption);
    Pen(C, Line);
    C.MoveTo(ScaleLeft, Y);
    C.LineTo(ScaleRight + 1, Y);
    C.Font().SetHeight(-10);
    int LastRight = INT_MIN;
    for (int V = 0; V <= 100; V += 10) {
      const int P = A->ValueToPixel(R, V);
      Pen(C, Tick);
      C.MoveTo(P, Y - TickH);
      C.LineTo(P, Y);
      // Labels below the line; where the scale squeezes them, every other one goes lower.
      const std::string Text = std::to_string(V);
      const int W = C.TextWidth(Text);
      const bool Crowded = std::min(P, LastRight) + W / 2 + 2 > std::max(P, LastRight) - W / 2;
      const bool Low = LastRight != INT_MIN && Crowded && (V / 10) % 2 == 1;
      C.TextOut(P - W / 2, Y + 3 + (Low ? 13 : 0), Text);
      if (!Low) LastRight = P;
    }
  }
  // The vertical fisheye: larger values upward, the most room at the middle.
  const auto V = MakeAxis(caLeft, {axLogarithmic}, ltFishEye);
  CaptionFont(C);
  C.TextOut(VertX - 60, VertTop - 34, "vertical, ltFishEye");
  Pen(C, Line);
  C.MoveTo(VertX, VertTop);
  C.LineTo(VertX, VertBottom + 1);
  C.Font().SetHeight(-10);
  for (int Value = 0; Value <= 100; Value += 10) {
    const int P = V->ValueToPixel(VertRect, Value);
    Pen(C, Tick);
    C.MoveTo(VertX - TickH, P);
    C.LineTo(VertX, P);
    const std::string Text = std::to_string(Value);
    C.TextOut(VertX + 5 + ((Value / 10) % 2 == 1 && (Value < 30 || Value > 70) ? 22 : 0),
              P - C.TextHeight(Text) / 2, Text);
  }
  CaptionFont(C);
  C.Font().SetHeight(-11);
  C.TextOut(12, Height - 22,
            "ltCompressRight gives the low values the room, ltCompressLeft the high ones; the "
            "fisheye the middle.");
  return S.Done().copy();
}

// The columns (or rows) of the tick colour along a line just beside the axis line.
std::vector<int> TickPositions(const QImage& I, bool Horizontal, int At, int From, int To) {
  std::vector<int> Found;
  for (int K = From; K <= To; ++K)
    if ((Horizontal ? I.pixel(K, At) : I.pixel(At, K)) == ToRgb(Tick)) Found.push_back(K);
  return Found;
}

std::vector<int> Gaps(const std::vector<int>& P) {
  std::vector<int> G;
  for (std::size_t K = 1; K < P.size(); ++K)
    G.push_back(P[K] - P[K - 1]);
  return G;
}

TEST(AxisPicture, TicksLieWhereEachScaleSpreadsTheValues) {
  const QImage I = ScalesPicture();
  for (int Row = 0; Row < int(Scales.size()); ++Row) {
    const TScale& Sc = Scales[static_cast<std::size_t>(Row)];
    const auto A = MakeAxis(caBottom, Sc.Options, Sc.Type);
    std::vector<int> Want;
    for (int V = 0; V <= 100; V += 10)
      Want.push_back(A->ValueToPixel(RowRect(Row), V));
    std::sort(Want.begin(), Want.end());
    const std::vector<int> Got = TickPositions(I, true, LineY(Row) - 3, 0, Width - 1);
    ASSERT_EQ(Got, Want) << Sc.Caption;
    const std::vector<int> G = Gaps(Got);
    switch (Row) {
    case 0:
    case 4: // linear: even, 52 pixels apart; inverted: 0 at the right end
      for (int Gap : G)
        EXPECT_EQ(Gap, 52) << Sc.Caption;
      break;
    case 1: // the gaps shrink toward the high end
      EXPECT_TRUE(std::is_sorted(G.rbegin(), G.rend())) << Sc.Caption;
      EXPECT_GT(G.front(), 3 * G.back()) << Sc.Caption;
      break;
    case 2: // and grow toward it
      EXPECT_TRUE(std::is_sorted(G.begin(), G.end())) << Sc.Caption;
      break;
    case 3: // widest at the middle, symmetric
      EXPECT_EQ(*std::max_element(G.begin(), G.end()), G[4]) << Sc.Caption;
      EXPECT_EQ(G.front(), G.back()) << Sc.Caption;
      break;
    }
  }
  const auto Inv = MakeAxis(caBottom, {axInverted}, ltCompressRight);
  EXPECT_EQ(Inv->ValueToPixel(RowRect(4), 0), ScaleRight);
  // The vertical fisheye: 100 at the top, 0 at the bottom, the widest gaps at the middle.
  const auto V = MakeAxis(caLeft, {axLogarithmic}, ltFishEye);
  EXPECT_EQ(V->ValueToPixel(VertRect, 100), VertTop);
  EXPECT_EQ(V->ValueToPixel(VertRect, 0), VertBottom);
  EXPECT_LT(V->ValueToPixel(VertRect, 60), V->ValueToPixel(VertRect, 40));
  const std::vector<int> Rows = TickPositions(I, false, VertX - 3, 0, Height - 1);
  ASSERT_EQ(Rows.size(), 11u);
  const std::vector<int> G = Gaps(Rows);
  EXPECT_EQ(*std::max_element(G.begin(), G.end()), G[4]);
  EXPECT_EQ(G.front(), G.back());
  if (WriteDocs()) SaveDocPicture(I, "axis-scales.png");
}

} // namespace
} // namespace vx::qt::test
