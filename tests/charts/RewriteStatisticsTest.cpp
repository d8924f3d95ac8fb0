// Statistics after one number of a value is rewritten: the rewritten dimension is
// recomputed, the others stay valid, and numbers combined with an extent (shape values)
// follow a rewritten extent.

#include "charts/ShapeChart.h"
#include "charts/Values2D.h"

#include <gtest/gtest.h>

namespace vx::test {
namespace {

struct RewriteCase {
  const char* Name;
  int Dimension; // the number rewritten on the value that holds every maximum
  double Number;
  double High[4]; // HighValue of dimensions 0..3 afterwards (2-D values: 0 and 1)
  double Low0;
};

// Values (0, 5, 2, 1) and (10, 20, 4, 3): the second holds every maximum.
class RewriteStatistics : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(RewriteStatistics, OtherDimensionsStayAndCombinedOnesFollow) {
  const RewriteCase& C = GetParam();
  TVXShapeChartValues Shapes(nullptr);
  Shapes.AddShape({0, 5, 2, 1}, ssRectangle, "", -1, -1);
  TVXShapeChartValue* Far = Shapes.AddShape({10, 20, 4, 3}, ssRectangle, "", -1, -1);
  TVX2DChartValues Plain(nullptr);
  Plain.AddXY("", -1, 0, 5);
  TVX2DChartValue* PlainFar = Plain.AddXY("", -1, 10, 20);
  // Read before the write, so that the statistics are valid when it comes.
  for (int D = 0; D < 4; ++D)
    (void)Shapes.HighValue(D);
  (void)Plain.HighValue(0);
  Far->SetNumbers(C.Dimension, C.Number);
  if (C.Dimension < 2) PlainFar->SetNumbers(C.Dimension, C.Number);
  for (int D = 0; D < 4; ++D)
    EXPECT_EQ(Shapes.HighValue(D), C.High[D]) << D;
  EXPECT_EQ(Shapes.LowValue(0), C.Low0);
  if (C.Dimension < 2) {
    // Plain values: the X of the value and its Y without extents.
    EXPECT_EQ(Plain.HighValue(C.Dimension), std::max(C.Number, C.Dimension == 0 ? 0.0 : 5.0));
    EXPECT_EQ(Plain.HighValue(1 - C.Dimension), C.Dimension == 0 ? 20 : 10);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dimensions, RewriteStatistics,
    ::testing::Values(RewriteCase{"X", 0, -10, {2, 23, 4, 3}, -10},
                      RewriteCase{"Y", 1, 0, {14, 6, 4, 3}, 0},
                      RewriteCase{"Width", 2, -20, {10, 23, 2, 3}, -10},
                      RewriteCase{"Height", 3, 0, {14, 20, 4, 1}, 0}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace vx::test
