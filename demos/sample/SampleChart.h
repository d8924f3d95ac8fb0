#pragma once
// The chart of the sample window: a panel with a small line chart of two-dimensional
// values, mapped through the panel's axes (the library's chart kinds come later).

#include "chart/ChartPanel.h"

namespace sample {

/// Fills Panel with a line chart of Count values and the sample's settings; the panel owns
/// the chart.
void FillSampleChart(vx::TVXCustomChartPanel& Panel, int Count = 40);

} // namespace sample
