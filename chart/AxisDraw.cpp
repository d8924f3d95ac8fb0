// The axis's layout and painting: title band, label band, tick band and axis line, grid.

#include "chart/Axis.h"

#include "platform/core/Canvas.h"

namespace vx {

void TVXChartAxis::Draw(TCanvas& Canvas, const TRect& Rect) {
  TVXChartGraphicArea::Draw(Canvas, Rect);
  FPainting = true;
  Render(Canvas, Rect);
  FPainting = false;
}

void TVXChartAxis::Measure(TCanvas& Canvas, const TRect& Rect) {
  FPainting = false;
  Render(Canvas, Rect);
}

void TVXChartAxis::Render(TCanvas& Canvas, const TRect& Rect) {
  if (FNeedsRangeUpdate) UpdateRange();
  FUsedWidth = Rect.Right - Rect.Left;
  FUsedHeight = Rect.Bottom - Rect.Top;
  TRect R = DrawTitle(Canvas, Rect);
  R = DrawLabels(Canvas, R);
  R = DrawLine(Canvas, R);
  if (!FPainting) {
    FUsedWidth -= R.Right - R.Left;
    FUsedHeight -= R.Bottom - R.Top;
  }
}

TRect TVXChartAxis::DrawTitle(TCanvas&, const TRect& Rect) { return Rect; }
TRect TVXChartAxis::DrawLabels(TCanvas&, const TRect& Rect) { return Rect; }
TRect TVXChartAxis::DrawLine(TCanvas&, const TRect& Rect) { return Rect; }
void TVXChartAxis::DrawGrid(TCanvas&, const TRect&) {}

} // namespace vx
