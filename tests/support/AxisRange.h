#pragma once
// Axes with a fixed range for tests: no automatic ends, Lo..Hi, not zoomed; and a pair of
// such free axes bound to a chart.

#include "chart/Axis.h"
#include "chart/Chart.h"

#include <algorithm>

namespace vx::test {

/// Switches the automatic ends off and sets the range Lo..Hi (raising the maximum first,
/// so the minimum never crosses it), then unzooms.
inline void FixRange(TVXChartAxis& Axis, double Lo, double Hi) {
  Axis.SetOptions(Axis.Options() - axAutomaticMinimum - axAutomaticMaximum);
  Axis.SetMaximum(std::max(Hi, Axis.Maximum()));
  Axis.SetMinimum(Lo);
  Axis.SetMaximum(Hi);
  Axis.Unzoom();
}

/// A free bottom and left axis, both fixed to Lo..Hi, bound to Chart (which must not
/// outlive them).
struct TFixedAxes {
  TVXChartAxis H;
  TVXChartAxis V;
  TFixedAxes(TVXCustomChart& Chart, double Lo, double Hi) {
    H.SetLocation(caBottom);
    V.SetLocation(caLeft);
    Chart.SetHorizAxisObject(&H);
    Chart.SetVertAxisObject(&V);
    FixRange(H, Lo, Hi);
    FixRange(V, Lo, Hi);
  }
};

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
