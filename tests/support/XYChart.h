#pragma once
// A chart of two-dimensional values (X in dimension 0, Y in dimension 1) for tests and
// benchmarks of what reads numbers along an axis.

#include "chart/Chart.h"
#include "chart/ChartValues.h"

#include <memory>

namespace vx::test {

class TXYValues : public TVXChartValues {
public:
  explicit TXYValues(TPersistent* AOwner) : TVXChartValues(AOwner) { SetDimensionCount(2); }
};

class TXYChart : public TVXChart {
  VX_CLASS_NAME(TXYChart)
public:
  using TVXChart::TVXChart;
  std::unique_ptr<TVXChartValues> CreateValues() override {
    return std::make_unique<TXYValues>(this);
  }
};

} // namespace vx::test
