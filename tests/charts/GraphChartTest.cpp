// The graph chart: the sample tree laid out in every orientation, links drawn through the
// recording canvas, level changes and deleted nodes, stored links, copies, and layouts and
// drawings of bad input.

#include "../chart/ChartTestSupport.h"

#include "charts/GraphChart.h"
#include "platform/core/Exceptions.h"
#include "platform/core/RecordingCanvas.h"
#include "platform/core/Streaming.h"
#include "tests/support/AxisRange.h"
#include "tests/support/RecordedCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace vx::test {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

TVXGraphChartValue* Named(const TVXGraphChart& Chart, const std::string& Caption) {
  for (int I = 0; I < Chart.Values().Count(); ++I)
    if (Chart.Values().Items(I)->Caption() == Caption) return Chart.Values().Items(I);
  return nullptr;
}

// ---------------------------------------------------------------- the sample tree

struct PreviewCase {
  TVXChartOrientation Orientation;
  // Row r (level r) has its cell corner at Row0 + r * RowStep along the rows' axis.
  double Row0, RowStep;
  bool RowsAlongY; // rows follow each other along Y (the nodes of a row spread along X)
  TConnectionPoint Source, Target;
};

class GraphPreview : public ::testing::TestWithParam<PreviewCase> {};

// A = B = 37.5 (25 x 25 nodes, gap 50 %); levels 0 to 4 hold 1, 1, 1, 3, 1 nodes, so a
// row spreads over 3 cells of 37.5; a lone node sits in the middle one.
TEST_P(GraphPreview, TreeIsLaidOutInRowsOfCells) {
  const PreviewCase& C = GetParam();
  auto Chart = CreateUnique<TVXGraphChart>();
  EXPECT_TRUE(Chart->Values().Sorted());
  EXPECT_EQ(Chart->Values().SortByDimension(), 4);
  Chart->SetOrientation(C.Orientation);
  Chart->SetPreview(true);
  ASSERT_EQ(Chart->Values().Count(), 7);
  EXPECT_TRUE(Chart->Preview());
  std::map<int, std::set<double>> Across; // level -> positions across the rows
  for (int I = 0; I < 7; ++I) {
    const TVXGraphChartValue& V = *Chart->Values().Items(I);
    SCOPED_TRACE(V.Caption());
    const double Row = C.Row0 + C.RowStep * V.Level() + 6.25;
    EXPECT_DOUBLE_EQ(C.RowsAlongY ? V.Y() : V.X(), Row);
    Across[V.Level()].insert(C.RowsAlongY ? V.X() : V.Y());
    for (int K = 0; K < V.Links().Count(); ++K) {
      EXPECT_EQ(V.Links().Items(K)->ConnectionPoint(), C.Source);
      EXPECT_EQ(V.Links().Items(K)->ValueConnectionPoint(), C.Target);
    }
  }
  EXPECT_EQ(Named(*Chart, "Startup")->Level(), 0);
  EXPECT_EQ(Named(*Chart, "Purchases")->Level(), 4);
  const std::set<double> Middle{62.5}, Three{25, 62.5, 100};
  for (int L : {0, 1, 2, 4})
    EXPECT_EQ(Across[L], Middle) << L;
  EXPECT_EQ(Across[3], Three);
}

INSTANTIATE_TEST_SUITE_P(
    Orientations, GraphPreview,
    ::testing::Values(PreviewCase{coTopDown, 146, -37.5, true, cpBottom, cpTop},
                      PreviewCase{coBottomUp, 0, 37.5, true, cpTop, cpBottom},
                      PreviewCase{coLeftRight, 0, 37.5, false, cpRight, cpLeft},
                      PreviewCase{coRightLeft, 146, -37.5, false, cpLeft, cpRight}));

TEST(GraphChart, SampleTreeHasItsLinksAndStartsWithTheArrowPen) {
  auto Chart = CreateUnique<TVXGraphChart>();
  Chart->ArrowPen().SetColor(clTeal);
  Chart->SetPreview(true);
  std::multiset<std::string> Links;
  for (int I = 0; I < Chart->Values().Count(); ++I) {
    const TVXGraphChartValue& V = *Chart->Values().Items(I);
    for (int K = 0; K < V.Links().Count(); ++K) {
      const TVXGraphChartLink& L = *V.Links().Items(K);
      ASSERT_NE(L.Value(), nullptr);
      Links.insert(V.Caption() + ">" + L.Value()->Caption() + ":" + L.Caption());
      EXPECT_EQ(L.Pen().Color(), clTeal);
    }
  }
  const std::multiset<std::string> Expected{"Startup>Research:Research",
                                            "Startup>Development:Development",
                                            "Research>Development:",
                                            "Development>Manufacturing:Manufacturing",
                                            "Development>Marketing:Marketing",
                                            "Development>Testing:Testing",
                                            "Manufacturing>Purchases:Purchases",
                                            "Marketing>Purchases:"};
  EXPECT_EQ(Links, Expected);
  // Without Sorted the layout leaves every position as it was.
  Chart->Values().SetSorted(false);
  const double X = Named(*Chart, "Testing")->X();
  Chart->SetOrientation(coLeftRight);
  EXPECT_EQ(Named(*Chart, "Testing")->X(), X);
  EXPECT_EQ(Named(*Chart, "Startup")->Links().Items(0)->ConnectionPoint(), cpBottom);
}

} // namespace
} // namespace vx::test
