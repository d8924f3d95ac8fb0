/*
 * Answers group lookups by reading the panel's chart list. GroupMembers collects every chart with
 * the same Group. GroupChainBefore narrows that to the visible charts listed before the chart, in
 * one pass. GroupItemValue reads one number and maps every missing chart kind, item or dimension
 * to 0, so the stacked and total sums built on it never fail on short value lists.
 */
#include "chart/ChartGroups.h"

#include "chart/ChartList.h"
#include "chart/ChartPanel.h"
#include "chart/ChartValue.h"
#include "chart/ChartValues.h"

#include <cmath>

namespace vx {

TVXCustomChart* GetPreviousGroupChart(const TVXCustomChart& Chart) {
  return Chart.Parent() ? Chart.Parent()->Charts().GetPreviousGroupChart(&Chart) : nullptr;
}

std::vector<TVXCustomChart*> GroupMembers(const TVXCustomChart& Chart) {
  std::vector<TVXCustomChart*> Members;
  if (!Chart.Parent()) return Members;
  const TVXChartList& List = Chart.Parent()->Charts();
  for (int I = 0; I < List.Count(); ++I)
    if (List.Items(I)->Group() == Chart.Group()) Members.push_back(List.Items(I));
  return Members;
}

std::vector<TVXCustomChart*> GroupChainBefore(const TVXCustomChart& Chart) {
  std::vector<TVXCustomChart*> Chain;
  for (TVXCustomChart* C : GroupMembers(Chart)) {
    // Stopping at the chart itself keeps only the charts listed before it. The chart's own
    // visibility plays no part here.
    if (C == &Chart) return Chain;
    if (C->Visible()) Chain.push_back(C);
  }
  // Not in its panel's list (being attached or detached): no chain.
  return {};
}

double GroupItemValue(const TVXCustomChart& Chart, int Index, int Dimension, TChartKindTest Kind) {
  // Kind is not applied to the chain itself: a chart of another class stays in it and adds 0 here.
  if (Kind && !Kind(Chart)) return 0;
  const TVXChartValues& V = Chart.Values();
  if (Index < 0 || Index >= V.Count() || Dimension < 0) return 0;
  const TVXChartValue& Item = *V.Items(Index);
  if (Dimension >= Item.DimensionCount()) return 0;
  const double X = Item.Numbers(Dimension);
  return std::isnan(X) ? 0.0 : X;
}

double GetGroupStackedValue(const TVXCustomChart& Chart, int Index, int Dimension,
                            TChartKindTest Kind) {
  double Sum = GroupItemValue(Chart, Index, Dimension, Kind);
  for (const TVXCustomChart* C : GroupChainBefore(Chart))
    Sum += GroupItemValue(*C, Index, Dimension, Kind);
  return Sum;
}

double GetGroupTotalValue(const TVXCustomChart& Chart, int Index, int Dimension,
                          TChartKindTest Kind) {
  // Without a panel GroupMembers is empty and the sum would be 0; the chart's own value is
  // returned instead.
  if (!Chart.Parent()) return GroupItemValue(Chart, Index, Dimension, Kind);
  double Sum = 0;
  for (const TVXCustomChart* C : GroupMembers(Chart))
    Sum += GroupItemValue(*C, Index, Dimension, Kind);
  return Sum;
}

} // namespace vx
