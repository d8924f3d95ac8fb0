#include "graphics/Arrows.h"

#include "graphics/CanvasGuards.h"
#include "platform/core/Canvas.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace vx {

namespace {

// A point as a 64-bit sum of an input coordinate and rounded products; clamped only when
// it goes to the canvas, so intermediate sums near the int limits cannot overflow.
struct TWide {
  std::int64_t X = 0;
  std::int64_t Y = 0;
  TWide operator+(TWide B) const { return {X + B.X, Y + B.Y}; }
  TWide operator-(TWide B) const { return {X - B.X, Y - B.Y}; }
  TPoint Clamped() const { return {ClampToInt(X), ClampToInt(Y)}; }
};

// R(F * V) for both components: each product rounded by itself, halves to even.
TWide Scaled(double F, double VX, double VY) {
  return {RoundClamped(F * VX), RoundClamped(F * VY)};
}

// Each line of Caption (split only at CR LF) one text height below the one before, the
// first with its top-left at (X, Y).
void DrawCaption(TCanvas& Canvas, std::int64_t X, std::int64_t Y, const std::string& Caption) {
  TBrushStyleKeeper Keep(Canvas);
  Canvas.Brush().SetStyle(bsClear);
  const std::int64_t LineHeight = Canvas.TextHeight("A");
  const int Left = ClampToInt(X);
  std::size_t From = 0;
  for (std::int64_t Top = Y;; Top += LineHeight) {
    // Lines below the int range can never be seen; a huge caption stops there.
    if (Top > std::numeric_limits<int>::max()) break;
    const std::size_t Break = Caption.find("\r\n", From);
    const std::size_t End = Break == std::string::npos ? Caption.size() : Break;
    Canvas.TextOut(Left, ClampToInt(Top), Caption.substr(From, End - From));
    if (Break == std::string::npos) break;
    From = Break + 2;
  }
}

void DrawPoints(TCanvas& Canvas, std::span<const TPoint> Points, bool Filled) {
  if (Filled)
    Canvas.Polygon(Points);
  else
    Canvas.Polyline(Points);
}

// The head whose tip is Tip and whose base point is Base, K to either side.
void DrawHead(TCanvas& Canvas, TWide Tip, TWide Base, TWide K, TArrowOptions Options) {
  const std::array<TPoint, 4> Points{(Base + K).Clamped(), Tip.Clamped(), (Base - K).Clamped(),
                                     (Base + K).Clamped()};
  const std::size_t Count = Options.Contains(aoClosedHead) ? 4 : 3;
  DrawPoints(Canvas, std::span<const TPoint>(Points.data(), Count), Options.Contains(aoFillHead));
}

} // namespace

void DrawArrowLine(TCanvas& Canvas, int X1, int Y1, int X2, int Y2, int HeadSize,
                   const std::string& Caption, TArrowOptions Options, int ShaftWidth) {
  const std::int64_t DX = std::int64_t{X2} - X1;
  const std::int64_t DY = std::int64_t{Y2} - Y1;
  if (DX == 0 && DY == 0) return;

  if (!Caption.empty()) DrawCaption(Canvas, X1 + DX / 2, Y1 + DY / 2, Caption);

  // In doubles: dx * dx + dy * dy overflows 32 bits for arrows longer than 46,340 pixels.
  const double L = std::hypot(static_cast<double>(DX), static_cast<double>(DY));
  const double UX = static_cast<double>(DX) / L;
  const double UY = static_cast<double>(DY) / L;
  const double NX = UY;  // the unit normal, pointing up on an arrow running to the right
  const double NY = -UX; // (screen coordinates grow downwards)
  const double H = HeadSize;
  const double W = ShaftWidth;
  const TWide P1{X1, Y1};
  const TWide P2{X2, Y2};

  if (ShaftWidth == 1) {
    Canvas.MoveTo(X1, Y1);
    Canvas.LineTo(X2, Y2);
  } else {
    // The band starts ShaftWidth (not HeadSize) pixels after the start point and ends
    // HeadSize pixels before the end point, whether or not heads are drawn.
    const TWide S = P1 + Scaled(W, UX, UY);
    const TWide E = P2 - Scaled(H, UX, UY);
    const TWide Half = Scaled(W, NX / 2, NY / 2);
    const std::array<TPoint, 5> Band{(S + Half).Clamped(), (S - Half).Clamped(),
                                     (E - Half).Clamped(), (E + Half).Clamped(),
                                     (S + Half).Clamped()};
    DrawPoints(Canvas, Band, Options.Contains(aoFillHead));
  }

  const TWide K = Scaled(H, NX, NY);
  if (Options.Contains(aoArrowAtStart)) DrawHead(Canvas, P1, P1 + Scaled(H, UX, UY), K, Options);
  if (Options.Contains(aoArrowAtEnd)) DrawHead(Canvas, P2, P2 - Scaled(H, UX, UY), K, Options);
}

void DrawArrowPolyline(TCanvas& Canvas, std::span<const TPoint> Points, int HeadSize,
                       const std::string& Caption, TArrowOptions Options, int ShaftWidth,
                       int CaptionIndex) {
  // A repeated point would be a segment of no length, which draws nothing: a repeated last
  // point would lose the end head, a repeated caption segment the caption.
  std::vector<TPoint> Chain;
  Chain.reserve(Points.size());
  for (const TPoint& P : Points)
    if (Chain.empty() || Chain.back() != P) Chain.push_back(P);
  if (Chain.size() < 2) return;

  const std::int64_t Segments = static_cast<std::int64_t>(Chain.size()) - 1;
  std::int64_t CaptionAt = CaptionIndex;
  if (CaptionAt == -1 || CaptionAt >= Segments) CaptionAt = Segments / 2;

  for (std::int64_t I = 0; I < Segments; ++I) {
    TArrowOptions Segment = Options;
    if (I > 0) Segment.Exclude(aoArrowAtStart);
    if (I < Segments - 1) Segment.Exclude(aoArrowAtEnd);
    const bool WithCaption = I == CaptionAt;
    if (!WithCaption) Segment.Exclude(aoDrawCaption);
    const TPoint& A = Chain[static_cast<std::size_t>(I)];
    const TPoint& B = Chain[static_cast<std::size_t>(I) + 1];
    DrawArrowLine(Canvas, A.X, A.Y, B.X, B.Y, HeadSize, WithCaption ? Caption : std::string(),
                  Segment, ShaftWidth);
  }
}

TPoint GetConnectionPoint(const TRect& Rect, TConnectionPoint Point) {
  const TPoint C = RectCenter(Rect);
  switch (Point) {
  case cpTop:
    return {C.X, Rect.Top};
  case cpTopRight:
    return {Rect.Right, Rect.Top};
  case cpRight:
    return {Rect.Right, C.Y};
  case cpBottomRight:
    return {Rect.Right, Rect.Bottom};
  case cpBottom:
    return {C.X, Rect.Bottom};
  case cpBottomLeft:
    return {Rect.Left, Rect.Bottom};
  case cpLeft:
    return {Rect.Left, C.Y};
  case cpTopLeft:
    return {Rect.Left, Rect.Top};
  }
  return C;
}

} // namespace vx
