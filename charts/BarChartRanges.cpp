// The bar chart: the value range it reports to its axes, the baseline and offset it takes
// from its group, and the visible index range along the category axis.

#include "chart/Axis.h"
#include "chart/ChartGroups.h"
#include "chart/ChartList.h"
#include "chart/ChartPanel.h"
#include "charts/BarChart.h"
#include "charts/CategoryLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vx {

// ---------------------------------------------------------------- value range

// The value dimension is dimension 0 of the collection; for vertical bars the axis asks
// for dimension 1, which lies beyond DimensionCount, so neither dimension may reach the
// base, which would answer with the index range.
double TVXBarChartValues::ValueBound(int Dimension, bool Max) const {
  const TVXBarChart* C = Chart();
  const int Category = C->Orientation() == boVertical ? 0 : 1;
  if (Dimension == Category) return Max ? (Count() - 1) + 0.5 : -0.5;
  if (Dimension != C->GetValueDimension())
    return Max ? TVXChartValues::GetMaximum(Dimension) : TVXChartValues::GetMinimum(Dimension);
  double B = Max ? TVXChartValues::GetMaximum(0) : TVXChartValues::GetMinimum(0);
  if (std::isinf(B)) {
    // The statistics count infinities: the range takes the finite extreme.
    B = std::numeric_limits<double>::quiet_NaN();
    for (int I = 0; I < Count(); ++I) {
      const double X = Items(I)->Numbers(0);
      if (std::isfinite(X) && (std::isnan(B) || (Max ? X > B : X < B))) B = X;
    }
  }
  if (C->GroupStyle() != gsStacked100) {
    // The value axis always shows the baseline; a baseline that is no number stays out.
    const double O = C->GetBarOrigin();
    if (std::isfinite(O)) B = std::isnan(B) ? O : (Max ? std::max(B, O) : std::min(B, O));
  }
  return B;
}

double TVXBarChartValues::GetMaximum(int Dimension) const {
  if (!Chart()) return TVXChartValues::GetMaximum(Dimension);
  return ValueBound(Dimension, true);
}

double TVXBarChartValues::GetMinimum(int Dimension) const {
  if (!Chart()) return TVXChartValues::GetMinimum(Dimension);
  return ValueBound(Dimension, false);
}

// ---------------------------------------------------------------- group baseline

const TVXBarChart& TVXBarChart::ChainBase(bool& AtFront) const {
  // The previous chart of the chain before Chain[k] is Chain[k - 1]: one pass over the
  // panel's list finds the whole chain.
  const std::vector<TVXCustomChart*> Chain = GroupChainBefore(*this);
  const TVXBarChart* Base = this;
  std::size_t K = Chain.size();
  while (K > 0 && Base->GroupStyle() != gsNone) {
    const auto* Previous = dynamic_cast<const TVXBarChart*>(Chain[K - 1]);
    if (!Previous) break;
    Base = Previous;
    --K;
  }
  AtFront = K == 0;
  return *Base;
}

double TVXBarChart::GetBarOrigin() const {
  bool AtFront = false;
  const TVXBarChart& Base = ChainBase(AtFront);
  return Base.FUseOrigin ? Base.FOrigin : 0.0;
}

double TVXBarChart::GetVerticalOffset() const {
  bool AtFront = false;
  const TVXBarChart& Base = ChainBase(AtFront);
  // A chart that leads its group only because the charts before it are hidden may still
  // hold the offset an earlier stacking gave it: the group's first chart's counts.
  if (AtFront && Base.GroupStyle() != gsNone) {
    const std::vector<TVXCustomChart*> Members = GroupMembers(Base);
    if (!Members.empty() && Members.front() != &Base)
      return Members.front()->TVXCustomChart::GetVerticalOffset();
  }
  return Base.TVXCustomChart::GetVerticalOffset();
}

// ---------------------------------------------------------------- visible range

TVXChartAxis* TVXBarChart::CategoryAxis() const {
  return FOrientation == boVertical ? HorizAxisObject() : VertAxisObject();
}

void TVXBarChart::UpdateVisibleRange(TVXChartAxis* Axis) {
  if (!Axis || Axis != CategoryAxis()) return;
  int First = 0, Last = -1;
  CategoryVisibleRange(*Axis, Values().Count(), First, Last);
  SetVisibleRange(First, Last);
}

} // namespace vx
