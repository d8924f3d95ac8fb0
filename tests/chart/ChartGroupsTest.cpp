// The group lookups of the chart base: the previous chart of a group, the stacked value
// below a chart and the group total, with kinds filtered, hidden charts and missing items.

#include "chart/ChartGroups.h"
#include "chart/ChartList.h"
#include "chart/ChartPanel.h"
#include "chart/ChartValues.h"
#include "charts/BarChart.h"

#include <gtest/gtest.h>

#include <limits>

namespace vx::test {
namespace {

TEST(ChartGroups, ChainsSkipHiddenChartsAndCountOnlyTheirKind) {
  auto Panel = CreateUnique<TVXChartPanel>();
  auto A = CreateUnique<TVXBarChart>();
  auto X = CreateUnique<TVXChart>(); // another kind links the chain but adds nothing
  auto H = CreateUnique<TVXBarChart>();
  auto B = CreateUnique<TVXBarChart>();
  auto Z = CreateUnique<TVXBarChart>();
  A->Values().Add(1, "");
  X->Values().AddValues({10});
  H->Values().Add(100, "");
  B->Values().Add(1000, "");
  B->Values().Add(std::numeric_limits<double>::quiet_NaN(), "");
  Z->Values().Add(5, "");
  for (TVXCustomChart* C :
       {static_cast<TVXCustomChart*>(A.get()), static_cast<TVXCustomChart*>(X.get()),
        static_cast<TVXCustomChart*>(H.get()), static_cast<TVXCustomChart*>(B.get()),
        static_cast<TVXCustomChart*>(Z.get())}) {
    C->SetParent(Panel.get());
    C->SetGroup(C == Z.get() ? 2 : 1);
  }
  H->SetVisible(false);

  const TVXChartList& List = Panel->Charts();
  EXPECT_EQ(List.GetPreviousGroupChart(B.get()), X.get());
  EXPECT_EQ(List.GetPreviousGroupChart(X.get()), A.get());
  EXPECT_EQ(List.GetPreviousGroupChart(A.get()), nullptr);
  EXPECT_EQ(List.GetPreviousGroupChart(Z.get()), nullptr);
  EXPECT_EQ(GetPreviousGroupChart(*H), X.get()); // a hidden chart still has one

  EXPECT_EQ(GetGroupStackedValue<TVXBarChart>(*B, 0, 0), 1001);
  EXPECT_EQ(GetGroupStackedValue(*B, 0, 0), 1011);
  EXPECT_EQ(GetGroupTotalValue<TVXBarChart>(*A, 0, 0), 1101);
  EXPECT_EQ(GetGroupTotalValue(*Z, 0, 0), 5);
  // Missing items, dimensions beyond the item and NaN count as 0.
  EXPECT_EQ(GetGroupStackedValue<TVXBarChart>(*B, 1, 0), 0);
  EXPECT_EQ(GetGroupTotalValue(*B, 0, 1), 0);
  EXPECT_EQ(GetGroupTotalValue(*B, -1, 0), 0);

  // Without a panel a chart is a group of its own.
  B->SetParent(nullptr);
  EXPECT_EQ(GetPreviousGroupChart(*B), nullptr);
  EXPECT_EQ(GetGroupStackedValue<TVXBarChart>(*B, 0, 0), 1000);
  EXPECT_EQ(GetGroupTotalValue<TVXBarChart>(*B, 0, 0), 1000);
  EXPECT_EQ(GetGroupTotalValue<TVXBarChart>(*X, 0, 0), 101); // A and the hidden H
}

} // namespace
} // namespace vx::test
