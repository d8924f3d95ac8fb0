#pragma once
// Lookups over the charts of one Group of a panel, for charts that stack their values on
// those of the charts before them (stacked and 100 % bar groups).
//
// The group of a chart is every chart of its panel's chart list with the same Group. A
// chart without a panel is a group of its own: it has no previous chart and its total is
// its own value. Kind filters the charts whose values count (descendants count too); a
// chart of another class still links the chain. NaN numbers count as 0.

#include "chart/Chart.h"

#include <type_traits>
#include <vector>

namespace vx {

/// Tells whether a chart's values count for a group lookup; nullptr counts every chart.
using TChartKindTest = bool (*)(const TVXCustomChart&);

/// The kind test of class Kind (a TVXCustomChart descendant).
template <class Kind> bool IsChartKind(const TVXCustomChart& Chart) {
  return dynamic_cast<const Kind*>(&Chart) != nullptr;
}
/// The kind test of Kind; nullptr (every chart) for the chart base itself.
template <class Kind> constexpr TChartKindTest ChartKindTest() {
  if constexpr (std::is_same_v<Kind, TVXCustomChart>)
    return nullptr;
  else
    return &IsChartKind<Kind>;
}

/// The previous chart of Chart's group in its panel's list (the panel's
/// TVXChartList::GetPreviousGroupChart); nullptr without a panel.
TVXCustomChart* GetPreviousGroupChart(const TVXCustomChart& Chart);

/// Every chart of Chart's group in its panel's list order, Chart and hidden charts included;
/// empty without a panel.
std::vector<TVXCustomChart*> GroupMembers(const TVXCustomChart& Chart);

/// The visible charts of Chart's group before it in the panel's list, in list order: the
/// chain GetPreviousGroupChart walks, found in one pass. Empty without a panel.
std::vector<TVXCustomChart*> GroupChainBefore(const TVXCustomChart& Chart);

/// Number Dimension of item Index of Chart when Kind accepts the chart and the item and
/// dimension exist (NaN as 0), else 0. Hidden items count.
double GroupItemValue(const TVXCustomChart& Chart, int Index, int Dimension, TChartKindTest Kind);

/// The item's value in Chart plus the same in every chart of the chain before it.
double GetGroupStackedValue(const TVXCustomChart& Chart, int Index, int Dimension,
                            TChartKindTest Kind);
/// The item's value summed over every chart of Chart's group, itself and hidden charts
/// included.
double GetGroupTotalValue(const TVXCustomChart& Chart, int Index, int Dimension,
                          TChartKindTest Kind);

template <class Kind = TVXCustomChart>
double GetGroupStackedValue(const TVXCustomChart& Chart, int Index, int Dimension) {
  return GetGroupStackedValue(Chart, Index, Dimension, ChartKindTest<Kind>());
}
template <class Kind = TVXCustomChart>
double GetGroupTotalValue(const TVXCustomChart& Chart, int Index, int Dimension) {
  return GetGroupTotalValue(Chart, Index, Dimension, ChartKindTest<Kind>());
}

} // namespace vx
