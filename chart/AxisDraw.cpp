// The axis's layout and painting: from the outer edge of its rectangle inward a title band,
// a label band and a tick band; the axis line along the plot; the grid across the plot.
//
// Pixel sums are formed in 64 bits and clamped to int where a coordinate is stored, so
// lengths and margins up to INT_MAX and rectangles at the int limits overflow nothing.

#include "chart/Axis.h"
#include "graphics/Geometry.h"

#include "chart/Chart.h"
#include "chart/ChartValues.h"
#include "graphics/Text.h"
#include "platform/core/Canvas.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace vx {

namespace {

// A label's rectangle, 64 bits wide: anchors near the int limits plus text extents.
struct TBox {
  std::int64_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Intersects(const TBox& B) const {
    return std::max(Left, B.Left) < std::min(Right, B.Right) &&
           std::max(Top, B.Top) < std::min(Bottom, B.Bottom);
  }
};

// The rectangle of a label of size (Cx, Cy) at the anchor (X, Y) by its alignment.
TBox AlignedBox(TAlignment Alignment, std::int64_t X, std::int64_t Y, std::int64_t Cx,
                std::int64_t Cy) {
  switch (Alignment) {
  case taLeftJustify:
    return {X - Cx, Y - Cy, X, Y};
  case taRightJustify:
    return {X, Y, X + Cx, Y + Cy};
  default:
    return {X - Cx / 2, Y - Cy / 2, X + Cx / 2, Y + Cy / 2};
  }
}

// The caption a label shows with alsCaption: the caption of the last value at or below
// the label's value. The labels come from the top down, so the cursor only moves down.
// Values sorted ascending along the axis are searched by halving, one-dimensional values
// are found by their index; both give what the cursor walk gives.
class TCaptionCursor {
public:
  TCaptionCursor(const TVXChartValues& Values, int Dimension)
      : FValues(Values), FDimension(Dimension), FN(Values.Count() - 1),
        FByIndex(Values.DimensionCount() <= 1),
        FSorted(Values.Sorted() && Values.GetSortByDimension() == Dimension &&
                Values.SortOrder() == soAscending) {}

  const std::string& Caption(double V) {
    if (FByIndex) {
      // The index n itself is compared: n moves to the largest index at or below V.
      if (FN > 0 && FN > V) FN = V <= 0 ? 0 : static_cast<int>(std::floor(V));
    } else if (FSorted) {
      // The first index in 0..n whose number lies above V; the cursor stops just below it.
      int Lo = 0;
      int Hi = FN + 1;
      while (Lo < Hi) {
        const int Mid = Lo + (Hi - Lo) / 2;
        if (Number(Mid) > V)
          Hi = Mid;
        else
          Lo = Mid + 1;
      }
      FN = Lo > 0 ? Lo - 1 : 0;
    } else {
      while (FN > 0 && Number(FN) > V)
        --FN;
    }
    static const std::string Empty;
    return FN >= 0 && FN < FValues.Count() ? FValues.Items(FN)->Caption() : Empty;
  }

private:
  double Number(int I) const { return FValues.Items(I)->Numbers(FDimension); }

  const TVXChartValues& FValues;
  int FDimension;
  int FN;
  bool FByIndex;
  bool FSorted;
};

} // namespace

// ---------------------------------------------------------------- layout

void TVXChartAxis::Draw(TCanvas& Canvas, const TRect& Rect) {
  TVXChartGraphicArea::Draw(Canvas, Rect);
  // Painting is reset also when an exception passes, unless a handler destroyed the axis.
  TLifeGuard Alive(LifeWatch());
  FPainting = true;
  try {
    Render(Canvas, Rect);
  } catch (...) {
    if (Alive) FPainting = false;
    throw;
  }
  if (Alive) FPainting = false;
}

void TVXChartAxis::Measure(TCanvas& Canvas, const TRect& Rect) {
  FPainting = false;
  Render(Canvas, Rect);
}

bool TVXChartAxis::HasTickWindow() const {
  // A window without width, or with an end or a width that is not finite, has no ticks.
  return FZoomMaximum != FZoomMinimum && std::isfinite(FZoomMaximum - FZoomMinimum) &&
         FCharts->FirstVisibleChart() != nullptr;
}

void TVXChartAxis::Render(TCanvas& Canvas, const TRect& Rect) {
  // The title's and the grid's drawing events reach the application, which may destroy
  // the axis: nothing is touched after that.
  TLifeGuard Alive(LifeWatch());
  if (FNeedsRangeUpdate) {
    UpdateRange();
    if (!Alive) return;
  }
  FStepCurrent = false;
  FUsedHeight = ClampToInt(std::int64_t{Rect.Bottom} - Rect.Top);
  FUsedWidth = ClampToInt(std::int64_t{Rect.Right} - Rect.Left);

  TRect R = Rect;
  if (FInwardPosition != 0) {
    // At most (2^32 - 1) * (2^31 - 1) in magnitude: fits 64 bits; truncated toward zero.
    const std::int64_t W = std::int64_t{R.Right} - R.Left;
    const std::int64_t H = std::int64_t{R.Bottom} - R.Top;
    switch (FLocation) {
    case caLeft:
      R.Left = ClampToInt(R.Left + W * FInwardPosition / 100);
      break;
    case caRight:
      R.Right = ClampToInt(R.Right - W * FInwardPosition / 100);
      break;
    case caBottom:
      R.Bottom = ClampToInt(R.Bottom - H * FInwardPosition / 100);
      break;
    case caTop:
      R.Top = ClampToInt(R.Top + H * FInwardPosition / 100);
      break;
    }
  }
  if (FOptions.Contains(axShowTitle)) {
    R = DrawTitle(Canvas, R);
    if (!Alive) return;
  }
  if (FOptions.Contains(axShowLabels)) {
    R = DrawLabels(Canvas, R);
    if (!Alive) return;
  } else if (HasTickWindow()) {
    // Hidden labels still give the ticks and the grid their step; their band takes no room.
    FStepCurrent = UpdateStep(Canvas, R);
  }
  const TRect G = R;
  R = DrawLine(Canvas, R);
  if (!Alive) return;
  // Only a step of this layout: an axis whose charts were all hidden since the last paint
  // shows no grid of the old step.
  if (FGrid->Visible() && FStepCurrent) {
    DrawGrid(Canvas, G);
    if (!Alive) return;
  }
  if (!FPainting) {
    FUsedHeight = ClampToInt(std::int64_t{FUsedHeight} - (std::int64_t{R.Bottom} - R.Top));
    FUsedWidth = ClampToInt(std::int64_t{FUsedWidth} - (std::int64_t{R.Right} - R.Left));
  }
}

// ---------------------------------------------------------------- title

TRect TVXChartAxis::DrawTitle(TCanvas& Canvas, const TRect& Rect) {
  Canvas.Font().Assign(&FTitle->Font());
  TSize Size;
  TPoint Offset;
  GetRotatedTextExtent(Canvas, FTitle->Angle(), FTitle->GetText(), Size, Offset);
  const std::int64_t Cx = Size.cx;
  const std::int64_t Cy = Size.cy;
  const std::int64_t M = FTitleMargin;
  TRect R = Rect;
  TRect T = Rect;
  const TAlignment Alignment = FTitle->Alignment();
  switch (FLocation) {
  case caLeft:
    R.Left = ClampToInt(Rect.Left + Cx + M);
    T.Right = ClampToInt(Rect.Left + Cx);
    // Shortened to the text along the axis: left-justified keeps the lower end, where a
    // text turned by 90 degrees begins.
    if (Alignment == taLeftJustify)
      T.Top = ClampToInt(T.Bottom - Cy);
    else if (Alignment == taRightJustify)
      T.Bottom = ClampToInt(T.Top + Cy);
    break;
  case caRight:
    R.Right = ClampToInt(Rect.Right - Cx - M);
    T.Left = ClampToInt(Rect.Right - Cx);
    if (Alignment == taLeftJustify)
      T.Bottom = ClampToInt(T.Top + Cy);
    else if (Alignment == taRightJustify)
      T.Top = ClampToInt(T.Bottom - Cy);
    break;
  case caBottom:
    R.Bottom = ClampToInt(Rect.Bottom - Cy - 2 * M);
    T.Top = ClampToInt(Rect.Bottom - Cy - M);
    break;
  case caTop:
    R.Top = ClampToInt(Rect.Top + Cy + M);
    T.Bottom = ClampToInt(Rect.Top + Cy);
    break;
  }
  if (FPainting) FTitle->Paint(Canvas, T);
  return R;
}

// ---------------------------------------------------------------- labels

TRect TVXChartAxis::DrawLabels(TCanvas& Canvas, const TRect& Rect) {
  if (!HasTickWindow()) return Rect;
  if (!UpdateStep(Canvas, Rect)) return Rect; // selects the label font
  FStepCurrent = true;
  const double Step = FGrid->Step();
  const TTickStart Start = TickStart(Step, FZoomMinimum, FZoomMaximum, FMaximum, FSnapGrid);
  const TAxisScaleMap Map = ScaleMap(Rect);
  const std::vector<double> Ticks =
      vx::TickValues(Start.Start, Step, FZoomMinimum, FZoomMaximum, TickBudget(Map));

  const bool Captions = GetActualLabelStyle() == alsCaption;
  const TVXCustomChart* Chart = FCharts->FirstVisibleChart();
  TCaptionCursor Cursor(Chart->Values(), FDimension);
  const bool DateTime = !Captions && IsDateTime();
  const int Angle = FLabels->Angle();
  // A turned label is placed by the box of its turned text; upright ones by their extent.
  const bool Turned = Angle != 0;
  const bool Horizontal = IsHorizontal();
  const TAlignment Alignment = FLabels->Alignment();
  const std::int64_t LineHeight = Canvas.TextHeight("A");
  // Upright labels on a horizontal axis fill a band one line high; turned ones a band as
  // tall as the tallest box of the measurement before, as the right axis anchors on the
  // widest label of the measurement before.
  const std::int64_t BandHeight = Turned ? FMaxLabelHeight : LineHeight;

  std::int64_t MaxW = 0;
  std::int64_t MaxH = 0;
  bool Drawn = false;
  TBox Last;
  std::string Text;
  for (const double V : Ticks) {
    if (Captions)
      Text = Cursor.Caption(V);
    else
      Text = FormatScaleValue(V, DateTime);
    TSize Size;
    TPoint Offset;
    if (Turned)
      GetRotatedTextExtent(Canvas, Angle, Text, Size, Offset);
    else
      Size = Canvas.TextExtent(Text);
    const std::int64_t Cx = Size.cx;
    const std::int64_t Cy = Size.cy;
    MaxW = std::max(MaxW, Cx);
    MaxH = std::max(MaxH, Cy);
    if (!FPainting) continue;

    const std::int64_t P = Map.ValueToPixel(V);
    std::int64_t X = P;
    std::int64_t Y = P;
    switch (FLocation) {
    case caLeft:
      X = Rect.Left;
      break;
    case caRight:
      X = std::int64_t{Rect.Right} - FMaxLabelWidth;
      break;
    case caBottom:
      Y = Rect.Bottom - BandHeight;
      break;
    case caTop:
      Y = Rect.Top;
      break;
    }
    const TBox Box = AlignedBox(Alignment, X, Y, Cx, Cy);
    // Only a real overlap with the label drawn last skips: a shared edge is no overlap.
    if (Drawn && Box.Intersects(Last)) continue;
    Drawn = true;
    Last = Box;
    // The text starts at the corner the same rule gives without the extent across the axis.
    const TBox Corner = AlignedBox(Alignment, X, Y, Horizontal ? Cx : 0, Horizontal ? 0 : Cy);
    Canvas.TextOut(ClampToInt(Corner.Left + Offset.X), ClampToInt(Corner.Top + Offset.Y), Text);
  }
  FMaxLabelWidth = ClampToInt(MaxW);
  FMaxLabelHeight = ClampToInt(MaxH);

  TRect R = Rect;
  const std::int64_t Band = Turned ? MaxH : LineHeight;
  switch (FLocation) {
  case caLeft:
    R.Left = ClampToInt(R.Left + MaxW);
    break;
  case caRight:
    R.Right = ClampToInt(R.Right - MaxW - 1); // one pixel more than the widest label
    break;
  case caBottom:
    R.Bottom = ClampToInt(R.Bottom - Band);
    break;
  case caTop:
    R.Top = ClampToInt(R.Top + Band);
    break;
  }
  return R;
}

// ---------------------------------------------------------------- line and grid

TRect TVXChartAxis::DrawLine(TCanvas& Canvas, const TRect& Rect) {
  Canvas.Pen().Assign(&Pen());
  const int T = FGrid->HasMajorTicks() ? FGrid->TickLength() : 0;
  FGrid->SetTickSpace(T);
  TRect R = Rect;
  TPoint From;
  TPoint To;
  switch (FLocation) {
  case caLeft:
    R.Left = ClampToInt(std::int64_t{R.Left} + T);
    From = {R.Left, R.Top};
    To = {R.Left, R.Bottom};
    break;
  case caRight:
    R.Right = ClampToInt(std::int64_t{R.Right} - T);
    From = {R.Right, R.Top};
    To = {R.Right, R.Bottom};
    break;
  case caBottom:
    R.Bottom = ClampToInt(std::int64_t{R.Bottom} - T);
    From = {R.Left, R.Bottom};
    To = {R.Right, R.Bottom};
    break;
  case caTop:
    R.Top = ClampToInt(std::int64_t{R.Top} + T);
    From = {R.Left, R.Top};
    To = {R.Right, R.Top};
    break;
  }
  if (FPainting) {
    Canvas.MoveTo(From.X, From.Y);
    Canvas.LineTo(To.X, To.Y);
  }
  return R;
}

void TVXChartAxis::DrawGrid(TCanvas& Canvas, const TRect& Rect) {
  if (FPainting) FGrid->Paint(Canvas, Rect);
}

} // namespace vx
