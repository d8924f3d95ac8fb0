#pragma once
// Axes that belong to no panel, fixed to known ranges, so that tests of a chart kind know
// which pixel each value maps to.

#include "chart/Axis.h"
#include "chart/Chart.h"

#include <algorithm>

namespace vx::test {

/// Fixes Axis to Lo..Hi (no automatic ends) and shows all of it.
inline void FixRange(TVXChartAxis& Axis, double Lo, double Hi) {
  Axis.SetOptions(Axis.Options() - axAutomaticMinimum - axAutomaticMaximum);
  // Raise the maximum first, so that the new minimum never lies above it.
  Axis.SetMaximum(std::max(Hi, Axis.Maximum()));
  Axis.SetMinimum(Lo);
  Axis.SetMaximum(Hi);
  Axis.Unzoom();
}

/// A bottom and a left axis, both 0..100: over the plot (0, 0, 100, 100) a value (x, y) is
/// at pixel (x, 100 - y). Declare it before the chart it is bound to, so that it outlives it.
struct TFreeAxes {
  TVXChartAxis H;
  TVXChartAxis V;
  TFreeAxes() {
    H.SetLocation(caBottom);
    V.SetLocation(caLeft);
  }
  void Bind(TVXCustomChart& Chart) {
    Chart.SetHorizAxisObject(&H);
    Chart.SetVertAxisObject(&V);
    FixRange(H, 0, 100);
    FixRange(V, 0, 100);
  }
};

} // namespace vx::test
