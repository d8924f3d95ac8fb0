// Painting the legend: shadow, frame and the entries row by row inside the frame.

#include "chart/Legend.h"
#include "graphics/CanvasGuards.h"
#include "graphics/Geometry.h"

#include <cstdint>

namespace vx {

void TVXChartLegend::Draw(TCanvas& Canvas, const TRect& Area) {
  TLifeGuard Alive(LifeWatch());
  Canvas.Font().Assign(&Font());
  int ColumnWidth = 0;
  const TRect L = GetLegendRect(Canvas, Area, ColumnWidth);
  if (!Alive) return;
  const TVXObjectRect& M = *FMargins;
  const auto Rect = [](std::int64_t Left, std::int64_t T, std::int64_t R, std::int64_t B) {
    return TRect{ClampToInt(Left), ClampToInt(T), ClampToInt(R), ClampToInt(B)};
  };
  TRect R = Rect(std::int64_t{L.Left} + M.Left(), std::int64_t{L.Top} + M.Top(),
                 std::int64_t{L.Right} - M.Right(), std::int64_t{L.Bottom} - M.Bottom());
  if (FShadow->Visible()) {
    FShadow->Paint(Canvas, R); // its drawing events may destroy the panel
    if (!Alive) return;
    R = FShadow->GetObjectRect(R);
  }

  Canvas.Brush().Assign(FBrush.get());
  Canvas.Pen().Assign(FPen.get());
  if (FRectStyle == rsRoundedRect)
    Canvas.RoundRect(R.Left, R.Top, R.Right, R.Bottom,
                     ClampToInt((std::int64_t{R.Right} - R.Left) / 5),
                     ClampToInt((std::int64_t{R.Bottom} - R.Top) / 5));
  else
    Canvas.Rectangle(R);

  const std::int64_t Left = std::int64_t{R.Left} + M.Left();
  const std::int64_t Right = std::int64_t{R.Right} - M.Right();
  const std::int64_t Bottom = std::int64_t{R.Bottom} - M.Bottom();
  std::int64_t X = Left;
  std::int64_t Y = std::int64_t{R.Top} + M.Top();
  // Inside the frame and inside the clip in force, on every canvas; the canvas gets its
  // own clip back.
  TClipGuard Clip(Canvas, Rect(Left, Y, Right, Bottom));
  const TRect Visible = Canvas.ClipRect();
  if (Visible.Right <= Visible.Left || Visible.Bottom <= Visible.Top) return;
  const std::int64_t H = Canvas.TextHeight("A");
  const std::int64_t Step = 2 * std::int64_t{FBoxSize} + ColumnWidth;
  const int Count = Lines().Count();
  std::int64_t Rows = 0;
  for (int I = 0; I < Count; ++I) {
    if (Y >= Visible.Bottom) break; // this row and all below lie outside the clip
    if (Y + H > Visible.Top) DrawEntry(Canvas, I, ClampToInt(X), ClampToInt(Y), ColumnWidth);
    X += Step;
    if (X >= Right) {
      ++Rows;
      Y += H;
      X = Left;
      if (Rows >= FMaxRows || Y >= Bottom) break;
    }
  }
}

void TVXChartLegend::DrawEntry(TCanvas& Canvas, int Index, int X, int Y, int ColumnWidth) {
  const std::int64_t H = Canvas.TextHeight("A");
  std::int64_t TextX = X;
  if (const std::optional<TColor> Color = FLines->Colors(Index)) {
    // A solid box in the line's colour whatever the legend's brush; the brush comes back.
    TBrushColorKeeper KeepColor(Canvas);
    TBrushStyleKeeper KeepStyle(Canvas);
    Canvas.Brush().SetColor(*Color);
    Canvas.Brush().SetStyle(bsSolid);
    Canvas.Rectangle(X, ClampToInt(std::int64_t{Y} + 1), ClampToInt(std::int64_t{X} + FBoxSize),
                     ClampToInt(Y + H - 2));
    TextX += 2 * std::int64_t{FBoxSize};
  }
  const std::string Text = FLines->Strings(Index);
  switch (Alignment()) {
  case taRightJustify:
    TextX += std::int64_t{ColumnWidth} - Canvas.TextWidth(Text);
    break;
  case taCenter:
    TextX += (std::int64_t{ColumnWidth} - Canvas.TextWidth(Text)) / 2;
    break;
  default:
    break;
  }
  Canvas.TextOut(ClampToInt(TextX), Y, Text);
}

} // namespace vx
