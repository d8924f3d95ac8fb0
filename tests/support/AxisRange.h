#pragma once
// A fixed axis range for tests: automatic ends off, Lo..Hi set in an order that any former
// range accepts, zoom window back to the whole range.

#include "chart/Axis.h"

#include <algorithm>

namespace vx::test {

inline void FixAxisRange(TVXChartAxis& Axis, double Lo, double Hi) {
  Axis.SetOptions(Axis.Options() - axAutomaticMinimum - axAutomaticMaximum);
  Axis.SetMaximum(std::max(Hi, Axis.Maximum()));
  Axis.SetMinimum(Lo);
  Axis.SetMaximum(Hi);
  Axis.Unzoom();
}

} // namespace vx::test
