#pragma once
// Four axes laid out around a plot as a chart panel lays them out: each measures itself
// in the chart rectangle (left, top, right, bottom); a visible axis that is not moved into
// the plot reserves the room it needs on its side (10 pixels otherwise); then each visible
// axis paints in the plot extended to its own outer edge (bottom, top, left, right).
// Any axis may be nullptr.

#include "chart/Axis.h"
#include "tests/support/AxisRange.h"
#include "platform/core/Canvas.h"

#include <algorithm>

namespace vx::test {

struct TAxisLayout {
  TVXChartAxis* Left = nullptr;
  TVXChartAxis* Top = nullptr;
  TVXChartAxis* Right = nullptr;
  TVXChartAxis* Bottom = nullptr;
};

/// Measures and paints the axes around ChartRect; returns the plot rectangle.
inline TRect LayOutAxes(TCanvas& Canvas, const TRect& C, const TAxisLayout& Axes) {
  int SL = 10, ST = 10, SR = 10, SB = 10;
  const auto Reserve = [&Canvas, &C](TVXChartAxis* A, int& Space, bool Across) {
    if (!A) return;
    A->Measure(Canvas, C);
    if (A->Visible() && A->InwardPosition() == 0) Space = Across ? A->UsedWidth() : A->UsedHeight();
  };
  Reserve(Axes.Left, SL, true);
  Reserve(Axes.Top, ST, false);
  Reserve(Axes.Right, SR, true);
  Reserve(Axes.Bottom, SB, false);
  const auto Paint = [&Canvas](TVXChartAxis* A, const TRect& R) {
    if (A && A->Visible()) A->Paint(Canvas, R);
  };
  Paint(Axes.Bottom, Rect(C.Left + SL, C.Top + ST, C.Right - SR, C.Bottom));
  Paint(Axes.Top, Rect(C.Left + SL, C.Top, C.Right - SR, C.Bottom - SB));
  Paint(Axes.Left, Rect(C.Left, C.Top + ST, C.Right - SR, C.Bottom - SB));
  Paint(Axes.Right, Rect(C.Left + SL, C.Top + ST, C.Right, C.Bottom - SB));
  return Rect(C.Left + SL, C.Top + ST, C.Right - SR, C.Bottom - SB);
}

} // namespace vx::test
